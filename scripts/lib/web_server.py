#!/usr/bin/env python3
"""Serves the web game's folder (build/web) as a phone wants it: each file compressed when the browser accepts
it (the build writes NAME.br and NAME.gz beside NAME), with the right Content-Type, Content-Encoding and Vary
headers, and validators so that a second visit checks its copy instead of downloading it again.

    web_server.py --root DIR [--host ADDRESS] [--port N]

Port 0 takes a free port. The first line on standard output is "serving http://HOST:PORT/".
"""

import argparse
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
}
# The encodings the build writes, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one; '*' allows the others)."""
    allowed, refused, star = set(), set(), False
    for part in (header or "").split(","):
        fields = part.strip().split(";")
        name = fields[0].strip().lower()
        if not name:
            continue
        q = 1.0
        for param in fields[1:]:
            key, _, value = param.strip().partition("=")
            if key.strip().lower() == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        if name == "*":
            star = q > 0
        elif q > 0:
            allowed.add(name)
        else:
            refused.add(name)
    if star:
        allowed |= {name for name, _ in ENCODINGS if name not in refused}
    return allowed


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "snakegame-web"
    protocol_version = "HTTP/1.1"
    root = "."

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        if os.environ.get("SNAKE_WEB_LOG"):
            super().log_message(format, *args)

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def fail(self, code, text):
        data = (text + "\n").encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)

    def answer(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        file = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        # Only the folder's own files; the compressed copies are answered for their originals.
        if not file.startswith(self.root + os.sep) or not os.path.isfile(file) or file.endswith((".br", ".gz")):
            self.fail(404, "not found")
            return
        ext = os.path.splitext(file)[1]
        sent, coding = file, None
        variants = [(name, file + suffix) for name, suffix in ENCODINGS if os.path.isfile(file + suffix)]
        allowed = accepted(self.headers.get("Accept-Encoding"))
        for name, candidate in variants:
            if name in allowed:
                sent, coding = candidate, name
                break
        stat = os.stat(sent)
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + coding if coding else "")
        headers = [("Content-Type", TYPES.get(ext, "application/octet-stream")), ("ETag", tag),
                   ("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True)),
                   # Every visit asks whether its copy is still this build's (the service worker keeps the
                   # game for offline play; this is for the browser's own cache).
                   ("Cache-Control", "no-cache")]
        if variants:
            headers.append(("Vary", "Accept-Encoding"))
        if coding:
            headers.append(("Content-Encoding", coding))
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            for key, value in headers:
                if key not in ("Content-Type",):
                    self.send_header(key, value)
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers:
            self.send_header(key, value)
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if body:
            with open(sent, "rb") as f:
                while True:
                    chunk = f.read(64 * 1024)
                    if not chunk:
                        break
                    try:
                        self.wfile.write(chunk)
                    except (BrokenPipeError, ConnectionResetError):
                        return


def main():
    parser = argparse.ArgumentParser(description="Serves the web game's folder, compressed where accepted.")
    parser.add_argument("--root", required=True, help="the folder to serve (build/web)")
    parser.add_argument("--host", default="0.0.0.0", help="the address to listen on (all by default)")
    parser.add_argument("--port", type=int, default=8080, help="the port (0: a free one)")
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    if not os.path.isfile(os.path.join(root, "index.html")):
        print(f"web_server: no index.html in {root} (build it first: scripts/web --build)", file=sys.stderr)
        return 2
    Handler.root = root
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), Handler)
    except OSError as e:
        print(f"web_server: cannot listen on {args.host}:{args.port}: {e.strerror}", file=sys.stderr)
        return 1
    host, port = server.server_address[:2]
    print(f"serving http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
