// The browser side of the web backend: the canvas, text, sound, input and storage that the game's C++ code
// reaches through the functions declared in WebHost.h. Everything the page does for the game lives here.

mergeInto(LibraryManager.library, {
  $SnakeWeb__postset: 'SnakeWeb.init();',
  $SnakeWeb: {
    canvas: null,
    ctx: null,
    height: 0,
    images: [null],  // pictures by id: sprites uploaded once, set texts; id 0 is none
    freeIds: [],
    tinted: null,  // "id:rgb" -> a tinted copy of a sprite, least recently used first
    texts: null,   // text key -> image id, least recently used first
    textPixels: 0,
    measure: null,
    font: '"Noto Sans CJK SC", "Noto Sans SC", "PingFang SC", "Hiragino Sans GB", "Microsoft YaHei", ' +
          '"Source Han Sans SC", "WenQuanYi Micro Hei", "Droid Sans Fallback", sans-serif',
    audio: null,  // the AudioContext, made on the first tap or key
    clips: [null],
    voices: null,
    nextVoice: 1,
    allPaused: false,
    soundsStarted: 0,
    init: function() {
      // Made here: the library's objects are written out as text, which keeps no Map.
      SnakeWeb.tinted = new Map();
      SnakeWeb.texts = new Map();
      SnakeWeb.voices = new Map();
      SnakeWeb.sizedCopies = new Map();
      SnakeWeb.sizedSeen = new Map();
      // Test pages and the console read the game's state here.
      if (typeof window !== 'undefined') {
        window.snakeGame = {
          audioState: function() { return SnakeWeb.audio ? SnakeWeb.audio.state : 'none'; },
          soundsStarted: function() { return SnakeWeb.soundsStarted; },
          status: function() {
            var text = Module.ccall('web_status', 'string', [], []);
            return text ? JSON.parse(text) : null;
          },
          // Where the active object named `name` is, in the page's CSS pixels ({x, y, width, height} with x and
          // y the middle), or null: test pages tap the game's buttons there, as a finger would.
          find: function(name) {
            var n = lengthBytesUTF8(name) + 1;
            var p = _malloc(n + 16);
            stringToUTF8(name, p, n);
            var out = p + ((n + 3) & ~3);
            var found = _web_find(p, out);
            var f = HEAPF32.subarray(out >> 2, (out >> 2) + 4);
            var c = SnakeWeb.canvas, r = c.getBoundingClientRect();
            var sx = r.width / c.width, sy = r.height / c.height;
            var at = found ? {x: r.left + (f[0] + f[2] / 2) * sx, y: r.top + (f[1] + f[3] / 2) * sy,
                              width: f[2] * sx, height: f[3] * sy} : null;
            _free(p);
            return at;
          },
          // A text set as the game sets its texts, read back: its size, how many pixels carry ink, and a
          // digest of those pixels (a font without the characters draws them all as the same empty boxes).
          textImage: function(text, size) {
            var c = SnakeWeb.setText(text, size, false, false, '#fff', '#000', 0, false, 0, 1);
            if (!c) return null;
            var data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            var ink = 0, digest = 0;
            for (var i = 3; i < data.length; i += 4) {
              if (data[i] > 128) ink++;
              digest = (digest * 31 + data[i]) | 0;
            }
            return {width: c.width, height: c.height, ink: ink, digest: digest};
          },
          ready: false,  // the first frame is drawn: the game answers input
          over: false,
          firstFrameAt: 0,  // performance.now() when the first frame was drawn
        };
        SnakeWeb.holdProfile();
      }
    },
    // Two tabs on one profile would each save over the other's progress: the game starts only in the tab that
    // holds the profile, a Web Lock named after its storage key and held as long as the page lives. Another
    // tab says that the game is open elsewhere and starts as soon as that one is closed. A page that is no
    // secure context (a phone on the local network, over http) has no Web Locks: the tabs then ask each other
    // over a BroadcastChannel.
    holdProfile: function() {
      var name = 'snakegame.prefs';
      addRunDependency('snake-profile');
      var started = false;
      var start = function() {
        if (started) return;
        started = true;
        var busy = document.getElementById('busy');
        if (busy) busy.remove();
        removeRunDependency('snake-profile');
      };
      var forever = function() { return new Promise(function() {}); };
      if (navigator.locks && navigator.locks.request) {
        navigator.locks.request(name, {ifAvailable: true}, function(lock) {
          if (lock) {
            start();
            return forever();
          }
          SnakeWeb.showBusy();
          navigator.locks.request(name, function() {
            start();
            return forever();
          });
          return null;
        });
        return;
      }
      if (typeof BroadcastChannel === 'undefined') {
        start();
        return;
      }
      var channel = new BroadcastChannel(name);
      var holding = false, heard = false;
      var ask = function() {
        heard = false;
        channel.postMessage('who');
        setTimeout(function() {
          if (heard) {
            SnakeWeb.showBusy();
            return;
          }
          holding = true;
          start();
        }, 250);
      };
      channel.onmessage = function(e) {
        if (e.data === 'who' && holding) channel.postMessage('here');
        else if (e.data === 'here' && !holding) heard = true;
        else if (e.data === 'gone' && !holding && !started) setTimeout(ask, Math.random() * 200);
      };
      window.addEventListener('pagehide', function() {
        if (!holding) return;
        holding = false;
        channel.postMessage('gone');
      });
      // A page the browser kept and shows again no longer holds the profile: it starts over and asks again.
      window.addEventListener('pageshow', function(e) { if (e.persisted && started) window.location.reload(); });
      ask();
    },
    showBusy: function() {
      if (document.getElementById('busy')) return;
      var asked = /[?&]lang=(cn|en)(&|$)/.exec(window.location.search);
      var cn = asked ? asked[1] === 'cn' : /^zh/i.test(navigator.language || '');
      var card = document.createElement('div');
      card.id = 'busy';
      card.style.cssText = 'position:fixed;inset:0;display:flex;align-items:center;justify-content:center;' +
          'padding:32px;text-align:center;color:#fff;font:600 22px/1.5 "Noto Sans CJK SC","Noto Sans SC",' +
          'sans-serif;background:#141a2e;z-index:2';
      card.textContent = cn ? '\u6e38\u620f\u5df2\u5728\u6b64\u6d4f\u89c8\u5668\u7684\u53e6\u4e00\u4e2a\u6807\u7b7e\u9875' +
                              '\u4e2d\u6253\u5f00\u3002\u5173\u95ed\u90a3\u4e2a\u6807\u7b7e\u9875\u540e\uff0c\u6e38\u620f' +
                              '\u4f1a\u5728\u8fd9\u91cc\u5f00\u59cb\uff0c\u4f60\u7684\u8fdb\u5ea6\u4e0d\u4f1a\u4e22\u5931\u3002'
                           : 'The game is already open in another tab of this browser. It starts here as soon as ' +
                             'that tab is closed; none of your progress is lost.';
      document.body.appendChild(card);
    },
    newId: function(image) {
      var id = SnakeWeb.freeIds.length ? SnakeWeb.freeIds.pop() : SnakeWeb.images.length;
      SnakeWeb.images[id] = image;
      return id;
    },
    freeId: function(id) {
      if (id > 0 && SnakeWeb.images[id]) {
        SnakeWeb.images[id] = null;
        SnakeWeb.freeIds.push(id);
      }
    },
    css: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
    },
    // A sprite multiplied by a colour: drawn once per colour and kept (pictures are tinted white shapes).
    tint: function(id, r, g, b) {
      var key = id + ':' + r + ':' + g + ':' + b;
      var hit = SnakeWeb.tinted.get(key);
      if (hit) {
        SnakeWeb.tinted.delete(key);
        SnakeWeb.tinted.set(key, hit);
        return hit;
      }
      var src = SnakeWeb.images[id];
      var c = document.createElement('canvas');
      c.width = src.width;
      c.height = src.height;
      var x = c.getContext('2d');
      x.drawImage(src, 0, 0);
      x.globalCompositeOperation = 'multiply';
      x.fillStyle = SnakeWeb.css(r, g, b, 1);
      x.fillRect(0, 0, c.width, c.height);
      x.globalCompositeOperation = 'destination-in';
      x.drawImage(src, 0, 0);
      c.owner = id;
      SnakeWeb.tinted.set(key, c);
      while (SnakeWeb.tinted.size > 512) SnakeWeb.tinted.delete(SnakeWeb.tinted.keys().next().value);
      return c;
    },
    // Large pieces (the backdrops, the board's panel) drawn in the same size frame after frame are scaled once
    // and then copied pixel for pixel: a canvas drawn without a graphics processor spends most of a frame
    // filtering them. A piece whose size changes (a panel growing in) is drawn scaled until it keeps a size.
    bigPiece: 250000,
    sizedCopies: null,  // key -> {canvas, owner, pixels}, least recently used first
    sizedSeen: null,    // key -> the frame it was last asked for
    sizedPixels: 0,
    frame: 0,
    serials: 0,
    sized: function(src, owner, sx, sy, sw, sh, w, h) {
      var W = Math.round(w), H = Math.round(h);
      // By the picture itself (an id is used again for another picture once freed; a tint is a picture of its own).
      if (!src.snakeSerial) src.snakeSerial = ++SnakeWeb.serials;
      var key = src.snakeSerial + '|' + sx + ',' + sy + ',' + sw + ',' + sh + '|' + W + 'x' + H;
      var hit = SnakeWeb.sizedCopies.get(key);
      if (hit) {
        SnakeWeb.sizedCopies.delete(key);
        SnakeWeb.sizedCopies.set(key, hit);
        return hit.canvas;
      }
      var last = SnakeWeb.sizedSeen.get(key);
      SnakeWeb.sizedSeen.set(key, SnakeWeb.frame);
      if (last !== SnakeWeb.frame - 1) return null;
      SnakeWeb.sizedSeen.delete(key);
      var c = document.createElement('canvas');
      c.width = W;
      c.height = H;
      var x = c.getContext('2d');
      x.imageSmoothingEnabled = true;
      x.imageSmoothingQuality = 'medium';
      x.drawImage(src, sx, sy, sw, sh, 0, 0, W, H);
      SnakeWeb.sizedCopies.set(key, {canvas: c, owner: owner, pixels: W * H});
      SnakeWeb.sizedPixels += W * H;
      // About forty megabytes of copies at most: the oldest go first.
      while (SnakeWeb.sizedPixels > (10 << 20) && SnakeWeb.sizedCopies.size > 1) {
        var oldKey = SnakeWeb.sizedCopies.keys().next().value;
        SnakeWeb.sizedPixels -= SnakeWeb.sizedCopies.get(oldKey).pixels;
        SnakeWeb.sizedCopies.delete(oldKey);
      }
      return c;
    },
    forgetSized: function(id) {
      SnakeWeb.sizedCopies.forEach(function(v, key) {
        if (v.owner === id) {
          SnakeWeb.sizedPixels -= v.pixels;
          SnakeWeb.sizedCopies.delete(key);
        }
      });
    },
    place: function(ctx, angle, px, py, flip, dx, dy, dw, dh) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      if (angle !== 0) {
        ctx.translate(px, py);
        ctx.rotate(-angle * Math.PI / 180);
        ctx.translate(-px, -py);
      }
      if (flip) {
        ctx.translate(dx + dw / 2, dy + dh / 2);
        ctx.scale(flip & 1 ? -1 : 1, flip & 2 ? -1 : 1);
        ctx.translate(-(dx + dw / 2), -(dy + dh / 2));
      }
    },
    // Text laid out in lines no wider than `wrap` pixels: breaks at spaces, between Chinese characters
    // (never before closing punctuation) and at line feeds.
    isWide: function(cp) {
      return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) || (cp >= 0xf900 && cp <= 0xfaff) ||
             (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x20000 && cp <= 0x2fa1f);
    },
    closes: function(ch) {
      return ',.!?;:)]}%\u3001\u3002\u300b\u300d\u300f\u3011\uff01\uff09\uff0c\uff0e\uff1a\uff1b\uff1f\u2026'.indexOf(ch) >= 0;
    },
    pieces: function(para) {
      var out = [];
      var chars = Array.from(para);
      var i = 0;
      while (i < chars.length) {
        var piece = chars[i];
        var wide = SnakeWeb.isWide(piece.codePointAt(0));
        var j = i + 1;
        if (!wide && piece !== ' ') {
          while (j < chars.length && chars[j] !== ' ' &&
                 !(SnakeWeb.isWide(chars[j].codePointAt(0)) && !SnakeWeb.closes(chars[j]))) piece += chars[j++];
        } else {
          while (j < chars.length && SnakeWeb.closes(chars[j])) piece += chars[j++];
        }
        while (j < chars.length && chars[j] === ' ') piece += chars[j++];
        out.push(piece);
        i = j;
      }
      return out;
    },
    layout: function(ctx, text, wrap) {
      var lines = [];
      text.split('\n').forEach(function(para) {
        para = para.replace(/\r$/, '');
        if (wrap <= 0 || ctx.measureText(para).width <= wrap) {
          lines.push(para);
          return;
        }
        var line = '';
        SnakeWeb.pieces(para).forEach(function(piece) {
          var next = line + piece;
          if (line.length > 0 && ctx.measureText(next.trimEnd()).width > wrap) {
            lines.push(line.trimEnd());
            line = piece.trimStart();
          } else {
            line = next;
          }
        });
        lines.push(line.trimEnd());
      });
      return lines;
    },
    fontOf: function(size, bold) { return (bold ? '700 ' : '400 ') + size + 'px ' + SnakeWeb.font; },
    padOf: function(size, outline) { return (outline ? Math.max(1, Math.round(size / 14)) : 0) + 1; },
    fits: function(ctx, text, size, bold, outline, wrap, box) {
      ctx.font = SnakeWeb.fontOf(size, bold);
      var lines = SnakeWeb.layout(ctx, text, wrap);
      var pad = SnakeWeb.padOf(size, outline);
      var widest = 0;
      lines.forEach(function(l) { widest = Math.max(widest, ctx.measureText(l).width); });
      var tall = lines.length * Math.ceil(size * 1.25) + 2 * pad;
      return (wrap <= 0 || widest + 2 * pad <= wrap) && (box <= 0 || tall <= box);
    },
    setText: function(text, size, bold, outline, fill, edge, wrap, fit, box, align) {
      var m = SnakeWeb.measure;
      if (fit) {
        var hi = Math.max(size, 1), lo = Math.min(6, hi);
        if (!SnakeWeb.fits(m, text, hi, bold, outline, wrap, box)) {
          if (SnakeWeb.fits(m, text, lo, bold, outline, wrap, box)) {
            while (hi - lo > 1) {
              var mid = (lo + hi) >> 1;
              if (SnakeWeb.fits(m, text, mid, bold, outline, wrap, box)) lo = mid; else hi = mid;
            }
          }
          size = lo;
        }
      }
      m.font = SnakeWeb.fontOf(size, bold);
      var lines = SnakeWeb.layout(m, text, wrap);
      var pad = SnakeWeb.padOf(size, outline);
      var step = Math.ceil(size * 1.25);
      var widths = lines.map(function(l) { return m.measureText(l).width; });
      var widest = Math.ceil(Math.max.apply(null, widths.concat([0])));
      if (widest <= 0) return null;
      var c = document.createElement('canvas');
      c.width = widest + 2 * pad;
      c.height = lines.length * step + 2 * pad;
      var x = c.getContext('2d');
      x.font = m.font;
      x.textBaseline = 'middle';
      x.lineJoin = 'round';
      lines.forEach(function(line, i) {
        var left = align === 0 ? pad : align === 1 ? pad + (widest - widths[i]) / 2 : pad + widest - widths[i];
        var mid = pad + i * step + step / 2;
        if (outline) {
          x.strokeStyle = edge;
          x.lineWidth = 2 * (pad - 1);
          x.strokeText(line, left, mid);
        }
        x.fillStyle = fill;
        x.fillText(line, left, mid);
      });
      c.pad = pad;
      return c;
    },
    // Sound: one gain per voice; a paused voice remembers where it was and starts again from there.
    startVoice: function(v) {
      var a = SnakeWeb.audio;
      if (!a || v.paused || v.source) return;
      var src = a.createBufferSource();
      src.buffer = SnakeWeb.clips[v.clip];
      src.loop = v.loop;
      src.connect(v.gain);
      var offset = v.offset % src.buffer.duration;
      src.onended = function() {
        if (v.source !== src) return;
        v.source = null;
        if (!v.loop && !v.paused) SnakeWeb.voices.delete(v.id);
      };
      src.start(0, offset);
      v.source = src;
      v.startedAt = a.currentTime - offset;
      SnakeWeb.soundsStarted++;
    },
    stopVoice: function(v) {
      if (!v.source) return;
      var a = SnakeWeb.audio;
      v.offset = a.currentTime - v.startedAt;
      var src = v.source;
      v.source = null;
      try { src.stop(); } catch (e) {}
      src.disconnect();
    },
    // Browsers start sound only from a tap or a key: the context is made then, and looping sounds asked for
    // before (the music) start with it.
    unlockAudio: function() {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      if (!SnakeWeb.audio) {
        SnakeWeb.audio = new Ctx();
        SnakeWeb.voices.forEach(function(v) {
          v.gain = SnakeWeb.audio.createGain();
          v.gain.gain.value = v.volume;
          v.gain.connect(SnakeWeb.audio.destination);
          SnakeWeb.startVoice(v);
        });
      }
      if (SnakeWeb.audio.state === 'suspended' && !SnakeWeb.allPaused) SnakeWeb.audio.resume();
    },
    // Pointer positions in canvas pixels with y up, as the game counts them.
    toCanvas: function(e) {
      var c = SnakeWeb.canvas, r = c.getBoundingClientRect();
      var x = (e.clientX - r.left) * c.width / Math.max(r.width, 1);
      var y = c.height - (e.clientY - r.top) * c.height / Math.max(r.height, 1);
      return [x, y];
    },
    resize: function() {
      var c = SnakeWeb.canvas;
      var dpr = window.devicePixelRatio || 1;
      var vw = window.innerWidth, vh = window.innerHeight;
      // The canvas fills the page whatever its shape: the game's layout keeps its panels in the middle of a
      // wide screen (landscape, a tablet, a computer) and its backdrops fill the rest.
      var cw = vw;
      c.style.width = cw + 'px';
      c.style.height = vh + 'px';
      var w = Math.max(1, Math.round(cw * dpr)), h = Math.max(1, Math.round(vh * dpr));
      if (c.width !== w) c.width = w;
      if (c.height !== h) c.height = h;
      // Phones count about 160 CSS pixels to the inch, desktop screens 96.
      var coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
      _web_on_resize(w, h, (coarse ? 160 : 96) * dpr);
    },
    key: function(down, e) {
      if (e.repeat) return false;
      var code = e.code || e.key || '';
      var n = lengthBytesUTF8(code) + 1;
      var p = _malloc(n);
      stringToUTF8(code, p, n);
      var known = _web_on_key(down ? 1 : 0, p);
      _free(p);
      return known;
    },
  },

  web_start__deps: ['$SnakeWeb', 'malloc', 'free'],
  web_start: function() {
    var c = Module['canvas'] || document.getElementById('canvas');
    SnakeWeb.canvas = c;
    SnakeWeb.ctx = c.getContext('2d', {alpha: false});
    SnakeWeb.measure = document.createElement('canvas').getContext('2d');
    SnakeWeb.resize();
    window.addEventListener('resize', SnakeWeb.resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', SnakeWeb.resize);

    var pointer = function(kind) {
      return function(e) {
        if (kind === 0 && e.pointerType === 'mouse' && e.button !== 0) return;
        if (kind === 1 && e.pointerType === 'mouse' && !(e.buttons & 1)) return;
        var p = SnakeWeb.toCanvas(e);
        _web_on_pointer(kind, e.pointerId, p[0], p[1]);
        if (kind === 0) {
          try { c.setPointerCapture(e.pointerId); } catch (err) {}
        }
        if (kind === 0 || kind === 2) SnakeWeb.unlockAudio();
        e.preventDefault();
      };
    };
    c.addEventListener('pointerdown', pointer(0));
    c.addEventListener('pointermove', pointer(1));
    c.addEventListener('pointerup', pointer(2));
    c.addEventListener('pointercancel', pointer(3));
    // The mouse wheel scrolls the game's lists, in notches (a page counts about 100 pixels or 3 lines a
    // notch; the game's notches turn away from the player when positive, the page's deltas towards).
    c.addEventListener('wheel', function(e) {
      var unit = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 0.3 : 100;
      var p = SnakeWeb.toCanvas(e);
      _web_on_wheel(p[0], p[1], e.deltaX / unit, -e.deltaY / unit);
      e.preventDefault();
    }, {passive: false});
    // No scrolling, zooming or long-press menus over the game.
    c.addEventListener('touchstart', function(e) { e.preventDefault(); }, {passive: false});
    c.addEventListener('contextmenu', function(e) { e.preventDefault(); });

    window.addEventListener('keydown', function(e) {
      SnakeWeb.unlockAudio();
      if (SnakeWeb.key(true, e)) e.preventDefault();
    });
    window.addEventListener('keyup', function(e) { SnakeWeb.key(false, e); });

    // The browser's back gesture is the game's back key: the page keeps one step of history of its own and
    // puts it back each time the back gesture takes it.
    if (window.history && history.pushState) {
      history.replaceState({snake: 'base'}, '');
      history.pushState({snake: 'game'}, '');
      window.addEventListener('popstate', function() {
        _web_on_back();
        history.pushState({snake: 'game'}, '');
      });
    }

    var hidden = function() { _web_on_hidden(document.visibilityState === 'hidden' ? 1 : 0); };
    document.addEventListener('visibilitychange', hidden);
    window.addEventListener('pagehide', function() { _web_on_hidden(1); });
    window.addEventListener('pageshow', hidden);
  },

  web_game_over__deps: ['$SnakeWeb'],
  web_game_over: function() {
    if (SnakeWeb.audio) SnakeWeb.audio.suspend();
    // In the game's own language at its end (the run's report says it), else as the page can tell it.
    var run = null;
    try { run = window.snakeGame.status(); } catch (e) {}
    var asked = /[?&]lang=(cn|en)(&|$)/.exec(window.location.search);
    var cn = run && run.language ? run.language === 'cn' :
             asked ? asked[1] === 'cn' : /^zh/i.test(navigator.language || '');
    var card = document.createElement('div');
    card.id = 'over';
    card.textContent = cn ? '\u611f\u8c22\u6e38\u73a9\uff01\u8f7b\u89e6\u5373\u53ef\u518d\u73a9\u4e00\u6b21\u3002'
                          : 'Thanks for playing! Tap to play again.';
    card.addEventListener('click', function() { window.location.reload(); });
    document.body.appendChild(card);
    window.snakeGame.over = true;
  },

  web_prepare_progress: function(done, total) {
    if (Module['onPrepare']) Module['onPrepare'](done, total);
  },

  web_first_frame__deps: ['$SnakeWeb'],
  web_first_frame: function() {
    window.snakeGame.firstFrameAt = performance.now();
    window.snakeGame.ready = true;
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },

  web_canvas_begin__deps: ['$SnakeWeb'],
  web_canvas_begin: function() {
    var ctx = SnakeWeb.ctx, c = SnakeWeb.canvas;
    SnakeWeb.frame++;
    if (SnakeWeb.sizedSeen.size > 256) SnakeWeb.sizedSeen.clear();
    SnakeWeb.height = c.height;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.imageSmoothingEnabled = true;
    // 'high' filters every scaled picture bicubically: a canvas drawn without a graphics processor then takes
    // about 70 ms a frame at a phone's pixel density, and the pictures (mostly drawn larger than painted) look
    // no better for it.
    ctx.imageSmoothingQuality = 'medium';
    ctx.fillStyle = '#000';
    ctx.fillRect(0, 0, c.width, c.height);
  },

  web_sprite_upload__deps: ['$SnakeWeb'],
  web_sprite_upload: function(rgba, width, height) {
    var c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    var x = c.getContext('2d');
    var img = x.createImageData(width, height);
    img.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    x.putImageData(img, 0, 0);
    return SnakeWeb.newId(c);
  },

  web_image_free__deps: ['$SnakeWeb'],
  web_image_free: function(id) {
    SnakeWeb.tinted.forEach(function(c, key) {
      if (c.owner === id) SnakeWeb.tinted.delete(key);
    });
    SnakeWeb.forgetSized(id);
    SnakeWeb.freeId(id);
  },

  web_fill__deps: ['$SnakeWeb'],
  web_fill: function(x, y, w, h, r, g, b, a, angle, px, py) {
    var ctx = SnakeWeb.ctx;
    SnakeWeb.place(ctx, angle, px, py, 0, x, y, w, h);
    ctx.globalAlpha = 1;
    ctx.fillStyle = SnakeWeb.css(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  },

  web_draw__deps: ['$SnakeWeb'],
  web_draw: function(id, sx, sy, sw, sh, x, y, w, h, r, g, b, a, angle, px, py, flip) {
    var src = SnakeWeb.images[id];
    if (!src) return;
    if (r < 1 || g < 1 || b < 1) src = SnakeWeb.tint(id, r, g, b);
    var ctx = SnakeWeb.ctx;
    ctx.globalAlpha = a;
    if (angle === 0 && !flip && w * h >= SnakeWeb.bigPiece) {
      var copy = SnakeWeb.sized(src, id, sx, sy, sw, sh, w, h);
      if (copy) {
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.drawImage(copy, Math.round(x), Math.round(y));
        return;
      }
    }
    SnakeWeb.place(ctx, angle, px, py, flip, x, y, w, h);
    ctx.drawImage(src, sx, sy, sw, sh, x, y, w, h);
  },

  // After a drawn frame (a frame's texts are all set before any is drawn): old texts go first when there are
  // many or they are big; the newest stays.
  web_texts_trim__deps: ['$SnakeWeb'],
  web_texts_trim: function() {
    while (SnakeWeb.texts.size > 1 && (SnakeWeb.texts.size > 256 || SnakeWeb.textPixels > (8 << 20))) {
      var oldKey = SnakeWeb.texts.keys().next().value;
      var oldId = SnakeWeb.texts.get(oldKey);
      SnakeWeb.texts.delete(oldKey);
      if (oldId > 0) {
        SnakeWeb.textPixels -= SnakeWeb.images[oldId].width * SnakeWeb.images[oldId].height;
        SnakeWeb.freeId(oldId);
      }
    }
  },

  web_text__deps: ['$SnakeWeb'],
  web_text: function(textPtr, size, bold, outline, r, g, b, er, eg, eb, wrap, fit, box, align, out) {
    var text = UTF8ToString(textPtr);
    var fill = SnakeWeb.css(r, g, b, 1), edge = SnakeWeb.css(er, eg, eb, 1);
    var key = [text, size, bold, outline, fill, outline ? edge : '', wrap, fit ? box : 0, align].join('\u0001');
    var id = SnakeWeb.texts.get(key);
    if (id === undefined) {
      var img = SnakeWeb.setText(text, size, bold, outline, fill, edge, wrap, fit, box, align);
      id = img ? SnakeWeb.newId(img) : 0;
      if (img) SnakeWeb.textPixels += img.width * img.height;
      SnakeWeb.texts.set(key, id);
    } else {
      SnakeWeb.texts.delete(key);
      SnakeWeb.texts.set(key, id);
    }
    if (id > 0) {
      var c = SnakeWeb.images[id];
      HEAP32[out >> 2] = c.width;
      HEAP32[(out >> 2) + 1] = c.height;
      HEAP32[(out >> 2) + 2] = c.pad;
    }
    return id;
  },

  web_audio_clip__deps: ['$SnakeWeb'],
  web_audio_clip: function(samples, count, rate) {
    if (typeof AudioBuffer === 'undefined') return 0;
    var buf = new AudioBuffer({length: Math.max(count, 1), numberOfChannels: 1, sampleRate: rate});
    buf.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    var id = SnakeWeb.clips.length;
    SnakeWeb.clips.push(buf);
    return id;
  },

  web_audio_clip_free__deps: ['$SnakeWeb'],
  web_audio_clip_free: function(id) {
    SnakeWeb.voices.forEach(function(v) {
      if (v.clip === id) {
        SnakeWeb.stopVoice(v);
        SnakeWeb.voices.delete(v.id);
      }
    });
    SnakeWeb.clips[id] = null;
  },

  web_audio_play__deps: ['$SnakeWeb'],
  web_audio_play: function(clip, volume, loop) {
    if (!SnakeWeb.clips[clip]) return 0;
    // A short sound asked for before sound may start is gone by the time it could play.
    if (!SnakeWeb.audio && !loop) return 0;
    var v = {id: SnakeWeb.nextVoice++, clip: clip, volume: volume, loop: !!loop, paused: false, offset: 0,
             source: null, gain: null, startedAt: 0};
    if (SnakeWeb.audio) {
      v.gain = SnakeWeb.audio.createGain();
      v.gain.gain.value = volume;
      v.gain.connect(SnakeWeb.audio.destination);
    }
    SnakeWeb.voices.set(v.id, v);
    SnakeWeb.startVoice(v);
    return v.id;
  },

  web_audio_stop__deps: ['$SnakeWeb'],
  web_audio_stop: function(id) {
    var v = SnakeWeb.voices.get(id);
    if (!v) return;
    SnakeWeb.stopVoice(v);
    if (v.gain) v.gain.disconnect();
    SnakeWeb.voices.delete(id);
  },

  web_audio_volume__deps: ['$SnakeWeb'],
  web_audio_volume: function(id, volume) {
    var v = SnakeWeb.voices.get(id);
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
  },

  web_audio_pause__deps: ['$SnakeWeb'],
  web_audio_pause: function(id, paused) {
    var v = SnakeWeb.voices.get(id);
    if (!v || v.paused === !!paused) return;
    if (paused) {
      if (SnakeWeb.audio) SnakeWeb.stopVoice(v);
      v.paused = true;
    } else {
      v.paused = false;
      SnakeWeb.startVoice(v);
    }
  },

  web_audio_playing__deps: ['$SnakeWeb'],
  web_audio_playing: function(id) {
    var v = SnakeWeb.voices.get(id);
    return v && !v.paused ? 1 : 0;
  },

  web_audio_pause_all__deps: ['$SnakeWeb'],
  web_audio_pause_all: function(paused) {
    SnakeWeb.allPaused = !!paused;
    if (!SnakeWeb.audio) return;
    if (paused) SnakeWeb.audio.suspend(); else SnakeWeb.audio.resume();
  },

  web_storage_read__deps: ['$SnakeWeb', 'malloc'],
  web_storage_read: function(keyPtr, errorOut) {
    // Answers the stored text (the caller frees it), or 0; errorOut is set to 1 when the storage cannot be
    // read at all.
    HEAP32[errorOut >> 2] = 0;
    var text;
    try {
      text = window.localStorage.getItem(UTF8ToString(keyPtr));
    } catch (e) {
      HEAP32[errorOut >> 2] = 1;
      return 0;
    }
    if (text === null) return 0;
    var n = lengthBytesUTF8(text) + 1;
    var p = _malloc(n);
    stringToUTF8(text, p, n);
    return p;
  },

  web_storage_write: function(keyPtr, textPtr) {
    try {
      window.localStorage.setItem(UTF8ToString(keyPtr), UTF8ToString(textPtr));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  web_storage_remove: function(keyPtr) {
    try {
      window.localStorage.removeItem(UTF8ToString(keyPtr));
    } catch (e) {}
  },

  // Links open in a new tab; only web addresses, so that no text of the game can run script in the page.
  web_open_url: function(urlPtr) {
    var url = UTF8ToString(urlPtr);
    if (!/^https?:\/\//i.test(url)) return 0;
    window.open(url, '_blank', 'noopener,noreferrer');
    return 1;  // a blocked pop-up is the browser's choice, not a fault
  },

  web_language__deps: ['malloc'],
  web_language: function() {
    var lang = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    var n = lengthBytesUTF8(lang) + 1;
    var p = _malloc(n);
    stringToUTF8(lang, p, n);
    return p;
  },

  web_query__deps: ['malloc'],
  web_query: function() {
    var q = window.location.search || '';
    var n = lengthBytesUTF8(q) + 1;
    var p = _malloc(n);
    stringToUTF8(q, p, n);
    return p;
  },
});
