// scripts/web's server: each file as the copy the browser's Accept-Encoding takes, with its own type, the
// encoding and Vary headers, validators, and nothing from outside the folder.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { serve } from './browser.mjs';

function get(url, headers = {}, method = 'GET') {
  return new Promise((ok, fail) => {
    const req = request(url, { method, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts).toString() }));
    });
    req.on('error', fail);
    req.end();
  });
}

describe('the web server', () => {
  let dir, server;
  before(async () => {
    dir = mkdtempSync(join(tmpdir(), 'snake-serve-'));
    // Each copy says which it is.
    for (const [name, text] of [['index.html', 'page'], ['game.wasm', 'plain'], ['game.wasm.gz', 'gzip copy'],
      ['game.wasm.br', 'brotli copy'], ['only.js', 'script'], ['.hidden.gz', 'x']]) writeFileSync(join(dir, name), text);
    server = await serve(dir);
  });
  after(async () => {
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test('answers with the copy the browser accepts', async () => {
    const cases = [
      ['gzip, deflate, br, zstd', 'brotli copy', 'br'],
      ['gzip, deflate', 'gzip copy', 'gzip'],
      ['br;q=0, gzip', 'gzip copy', 'gzip'],
      ['BR', 'brotli copy', 'br'],
      ['gzip;q=0.5, br;q=0.0', 'gzip copy', 'gzip'],
      ['*', 'brotli copy', 'br'],
      ['br;q=0, *', 'gzip copy', 'gzip'],
      ['identity', 'plain', undefined],
      ['', 'plain', undefined],
      [null, 'plain', undefined],
    ];
    for (const [accept, body, encoding] of cases) {
      const res = await get(server.url + 'game.wasm', accept === null ? {} : { 'Accept-Encoding': accept });
      assert.equal(res.status, 200, `${accept}`);
      assert.equal(res.body, body, `Accept-Encoding: ${accept}`);
      assert.equal(res.headers['content-encoding'], encoding, `Accept-Encoding: ${accept}`);
      assert.equal(res.headers['content-type'], 'application/wasm');
      assert.equal(res.headers.vary, 'Accept-Encoding', 'a cache keeps the copies apart');
      assert.equal(Number(res.headers['content-length']), body.length);
    }
    const plain = await get(server.url + 'only.js', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(plain.body, 'script');
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.equal(plain.headers.vary, undefined, 'a file without copies does not vary');
    assert.equal((await get(server.url + '?lang=cn')).body, 'page', 'the folder answers with its page');
  });

  test('a copy the browser has is checked, not sent again; HEAD sends no body', async () => {
    const first = await get(server.url + 'game.wasm', { 'Accept-Encoding': 'gzip' });
    assert.ok(first.headers.etag);
    const again = await get(server.url + 'game.wasm', { 'Accept-Encoding': 'gzip', 'If-None-Match': first.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body, '');
    const other = await get(server.url + 'game.wasm', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.etag });
    assert.equal(other.status, 200, 'the gzip copy\'s tag does not stand for the brotli copy');
    const head = await get(server.url + 'game.wasm', { 'Accept-Encoding': 'br' }, 'HEAD');
    assert.equal(head.status, 200);
    assert.equal(head.body, '');
    assert.equal(head.headers['content-encoding'], 'br');
  });

  test('nothing outside the folder, and no copy by its own name', async () => {
    for (const path of ['../etc/passwd', '%2e%2e/%2e%2e/etc/passwd', 'game.wasm.gz', 'game.wasm.br', 'missing.js',
      '.hidden.gz', 'sub/']) {
      const res = await get(server.url + path);
      assert.equal(res.status, 404, path);
    }
  });
});
