// The host side of the icon drawer (app/main_icons.cpp), which the web build runs under node: zlib's deflate
// for the PNG files it writes.

mergeInto(LibraryManager.library, {
  icons_deflate__deps: ['malloc'],
  icons_deflate: function(data, size, out) {
    var packed = require('zlib').deflateSync(HEAPU8.subarray(data, data + size), {level: 9});
    var p = _malloc(packed.length);
    if (!p) return 0;
    HEAPU8.set(packed, p);
    HEAP32[out >> 2] = p;
    return packed.length;
  },
});
