#!/usr/bin/env python3
"""The browser build's app icon in fewer bytes (app/ninesquare-web/site.cmake).

Rewrites an 8-bit RGB or RGBA PNG as a palette PNG of at most 256 colours, deflated at the
highest level with the best filter per row. A picture of more colours keeps the most used ones
and takes the nearest of them for the rest (anti-aliased edges of flat shapes change by a few
steps of one shade). Usage: palette_png.py IN.png OUT.png
"""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        n, = struct.unpack('>I', data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + n]
        at += 12 + n


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows


def filtered(rows):
    """Each row with the filter (none, sub, up) whose bytes sum smallest as signed values."""
    out, prev = bytearray(), bytes(len(rows[0]))
    for row in rows:
        options = [bytes(row),
                   bytes((row[x] - (row[x - 1] if x else 0)) & 255 for x in range(len(row))),
                   bytes((row[x] - prev[x]) & 255 for x in range(len(row)))]
        kind = min(range(3), key=lambda k: sum(v if v < 128 else 256 - v for v in options[k]))
        out.append(kind)
        out += options[kind]
        prev = row
    return bytes(out)


def main(source, target):
    data = open(source, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{source}: not a PNG')
    header, idat = None, b''
    for kind, body in chunks(data):
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f'{source}: only 8-bit RGB or RGBA without interlacing')
    bpp = 3 if colour == 2 else 4
    rows = unfilter(zlib.decompress(idat), width, height, bpp)
    pixels = [[row[x:x + bpp] for x in range(0, len(row), bpp)] for row in rows]
    counts = {}
    for line in pixels:
        for p in line:
            counts[p] = counts.get(p, 0) + 1
    palette = sorted(counts, key=lambda p: -counts[p])[:256]
    index = {p: i for i, p in enumerate(palette)}
    for p in counts:
        if p not in index:
            index[p] = min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(p, palette[i])))
    indexed = [bytes(index[p] for p in line) for line in pixels]

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    out = b'\x89PNG\r\n\x1a\n'
    out += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 3, 0, 0, 0))
    out += chunk(b'PLTE', b''.join(p[:3] for p in palette))
    if bpp == 4 and any(p[3] != 255 for p in palette):
        out += chunk(b'tRNS', bytes(p[3] for p in palette))
    out += chunk(b'IDAT', zlib.compress(filtered(indexed), 9))
    out += chunk(b'IEND', b'')
    open(target, 'wb').write(out)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
