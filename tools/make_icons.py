#!/usr/bin/env python3
"""Draws the application icon (a gold coin bearing a small ingot) as PNG files in the sizes the
program carries: resources/icons/<N>/myrtavo.png. Standard library only."""
import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48, 256)
SAMPLES = 4  # supersampling per axis, for smooth edges


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def shade(x, y):
    """Colour (r, g, b, a) at (x, y) in the unit square, centre (0.5, 0.5)."""
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if r > 0.47:
        return (0, 0, 0, 0)
    light = max(0.0, min(1.0, 0.5 - (dx + dy) * 0.9))  # lit from the top left
    if r > 0.42:  # rim
        return mix((150, 100, 20), (250, 205, 90), light) + (255,)
    if r > 0.40:  # groove inside the rim
        return (120, 80, 15, 255)
    face = mix((200, 145, 35), (255, 222, 120), light)
    # The ingot: a trapezoid, narrow on top, in the middle of the face.
    top, bottom = 0.40, 0.62
    if top <= y <= bottom:
        t = (y - top) / (bottom - top)
        half = 0.13 + 0.09 * t
        if abs(dx) <= half:
            if y < top + 0.05:  # upper face of the bar, brighter
                return (255, 240, 170, 255)
            return mix((235, 180, 50), (170, 115, 20), t) + (255,)
    # Three faint sparkles of engraving above the ingot.
    for sx in (-0.1, 0.0, 0.1):
        if math.hypot(dx - sx, y - 0.30) < 0.025:
            return (255, 245, 200, 255)
    return face + (255,)


def render(size):
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    a = c[3] / 255.0
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                rgb = [min(255, round(acc[i] / acc[3])) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row += bytes(rgb + [round(alpha * 255)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for size in SIZES:
        folder = os.path.join(here, "icons", str(size))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "myrtavo.png"), "wb") as out:
            out.write(png(size, render(size)))


if __name__ == "__main__":
    main()
