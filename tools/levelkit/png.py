"""Just enough PNG for the thumbnail sheet: read the game's 8-bit screenshots, write an RGB picture."""

from __future__ import annotations

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Image:
    """RGB pixels, row by row from the top, three bytes each."""

    def __init__(self, width: int, height: int, pixels: bytearray | None = None, fill=(255, 255, 255)):
        self.width, self.height = width, height
        self.pixels = pixels if pixels is not None else bytearray(bytes(fill) * (width * height))

    def blit(self, other: "Image", x0: int, y0: int) -> None:
        for y in range(other.height):
            if not 0 <= y0 + y < self.height:
                continue
            src = other.pixels[y * other.width * 3 : (y + 1) * other.width * 3]
            start = ((y0 + y) * self.width + x0) * 3
            self.pixels[start : start + len(src)] = src

    def fill_rect(self, x0, y0, w, h, colour) -> None:
        row = bytes(colour) * w
        for y in range(y0, y0 + h):
            start = (y * self.width + x0) * 3
            self.pixels[start : start + w * 3] = row


def _chunks(data: bytes):
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG file")
    pos = 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        yield kind, data[pos + 8 : pos + 8 + length]
        pos += 12 + length


def read(path: str) -> Image:
    with open(path, "rb") as f:
        data = f.read()
    header, idat = None, bytearray()
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if header is None:
        raise ValueError(f"{path}: no image header")
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    prev = bytearray(stride)
    out = bytearray(width * height * 3)
    pos = 0
    for y in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1 : pos + 1 + stride])
        pos += 1 + stride
        c = channels
        if kind == 1:
            for i in range(c, stride):
                line[i] = (line[i] + line[i - c]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - c] if i >= c else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - c] if i >= c else 0
                b = prev[i]
                cc = prev[i - c] if i >= c else 0
                p = a + b - cc
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - cc)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else cc)
                line[i] = (line[i] + pred) & 255
        elif kind != 0:
            raise ValueError(f"{path}: unknown row filter {kind}")
        prev = line
        rgb = line if channels == 3 else bytearray(line[i] for i in range(stride) if i % 4 != 3)
        out[y * width * 3 : (y + 1) * width * 3] = rgb
    return Image(width, height, out)


def shrink(img: Image, factor: int) -> Image:
    """Each factor x factor block of pixels becomes their average."""
    w, h = img.width // factor, img.height // factor
    out = bytearray(w * h * 3)
    src, sw = img.pixels, img.width
    area = factor * factor
    for y in range(h):
        sums = [0] * (w * 3)
        for dy in range(factor):
            row = (y * factor + dy) * sw * 3
            for x in range(w):
                base = row + x * factor * 3
                for dx in range(factor):
                    p = base + dx * 3
                    sums[x * 3] += src[p]
                    sums[x * 3 + 1] += src[p + 1]
                    sums[x * 3 + 2] += src[p + 2]
        out[y * w * 3 : (y + 1) * w * 3] = bytes(s // area for s in sums)
    return Image(w, h, out)


def write(img: Image, path: str) -> None:
    raw = bytearray()
    row = img.width * 3
    for y in range(img.height):
        raw.append(0)
        raw += img.pixels[y * row : (y + 1) * row]

    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = SIGNATURE
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", img.width, img.height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
