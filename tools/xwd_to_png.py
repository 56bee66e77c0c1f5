"""Turns a 24- or 32-bit TrueColor XWD picture (what Xvfb -fbdir keeps of its screen) into a PNG."""

import struct
import sys
import zlib


def read_xwd(data):
    fields = struct.unpack('>25I', data[:100])
    header_size, width, height, bits_per_pixel, bytes_per_line, colours = (
        fields[0], fields[4], fields[5], fields[11], fields[12], fields[19])
    if bits_per_pixel != 32:
        sys.exit(f'xwd_to_png: {bits_per_pixel} bits a pixel is not handled')
    start = header_size + colours * 12
    rows = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        rows.append(b'\x00' + bytes(rgb))
    return width, height, b''.join(rows)


def png(width, height, rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')


if __name__ == '__main__':
    with open(sys.argv[1], 'rb') as source:
        picture = png(*read_xwd(source.read()))
    with open(sys.argv[2], 'wb') as target:
        target.write(picture)
