#!/usr/bin/python3
"""An independent LAS reader after the public ASPRS layout (1.2 to 1.4):
prints the points as the import's text lines, "x y z class r g b", the
coordinates with the decimals given (Python's own correctly rounded
formatting), the colours to 8 bits.

usage: lee_las.py FILE DX,DY,DZ
"""
import struct
import sys

RGB = {2: 20, 3: 28, 5: 28, 7: 30, 8: 30, 10: 30}


def main():
    ruta, dec = sys.argv[1], [int(v) for v in sys.argv[2].split(',')]
    with open(ruta, 'rb') as f:
        b = f.read()
    minor = b[25]
    inicio, = struct.unpack_from('<I', b, 96)
    fmt = b[104] & 0x3F
    largo, = struct.unpack_from('<H', b, 105)
    n, = struct.unpack_from('<I', b, 107)
    if minor >= 4 and (n == 0 or struct.unpack_from('<Q', b, 247)[0]):
        n, = struct.unpack_from('<Q', b, 247)
    esc = struct.unpack_from('<3d', b, 131)
    des = struct.unpack_from('<3d', b, 155)
    out = []
    for i in range(n):
        o = inicio + i * largo
        q = struct.unpack_from('<3i', b, o)
        c = b[o + 16] if fmt >= 6 else b[o + 15] & 31
        r = g = bl = 0
        if fmt in RGB:
            r, g, bl = (v >> 8 for v in struct.unpack_from('<3H', b, o + RGB[fmt]))
        v = ['%.*f' % (dec[k], q[k] * esc[k] + des[k]) for k in range(3)]
        out.append(' '.join(v + [str(c), str(r), str(g), str(bl)]))
    sys.stdout.write(''.join(l + '\n' for l in out))


main()
