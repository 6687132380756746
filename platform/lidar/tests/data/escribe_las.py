#!/usr/bin/python3
"""An independent LAS writer after the public ASPRS layout (1.2 and 1.4).

usage: escribe_las.py OUT MINOR FORMAT SX,SY,SZ OX,OY,OZ [--anuncia N]
                      [--firma XXXX] [--corta BYTES]
Points come on standard input, one "x y z class r g b" line each (real
coordinates, 16-bit colours); each is stored as round((v - offset) / scale).
A line may go on with "intensity return returns flags channel user angle
source time [nir]": the flags as the bits 0-3 classification flags (of LAS
1.4; bits 0-2 before it), 4 scan direction, 5 edge of flight line; the
scanner channel (LAS 1.4 formats), the user data, the scan angle as stored
(0.006 degree steps in LAS 1.4 formats, whole degrees before), the point
source, the GPS time (formats that hold one) and the near infrared (formats
8 and 10). Without them a point is return 1 of 1 of intensity 100, the rest
zero.
One variable-length record sits between header and points. --anuncia writes
another point count in the header, --firma another signature and --corta
drops bytes from the end, --desp X,Y,Z writes other offsets,
--extra N gives each record N bytes more after its format's, point i's byte
j (7 i + 13 j + i // 50) mod 256, as another writer's extra bytes; --wkt TEXT adds the coordinate system record of LAS 1.4 (user "LASF_Projection",
record 2112, the OGC WKT ending in a zero byte) and sets the WKT bit of the
global encoding, and --laz 1 writes the twin LAZ (point formats 0 to 3): the LASzip record of
its items, chunks of one point each, whose first point LASzip stores whole
(followed by the four bytes its decoder starts from), and the chunk table, so that the reader's refusals can be checked.
"""
import struct
import sys

RGB = {2: 20, 3: 28, 5: 28, 7: 30, 8: 30, 10: 30}
LONG = {0: 20, 1: 28, 2: 26, 3: 34, 4: 57, 5: 63, 6: 30, 7: 36, 8: 38, 9: 59, 10: 67}


def main():
    a = sys.argv[1:]
    out, minor, fmt = a[0], int(a[1]), int(a[2])
    esc = [float(v) for v in a[3].split(',')]
    des = [float(v) for v in a[4].split(',')]
    opc = dict(zip(a[5::2], a[6::2]))
    # A scale the header must not hold (0, negative, NaN) is written as given;
    # the points are stored at 0.01.
    cal = [e if 0 < e < float('inf') else 0.01 for e in esc]
    pts = [l.split() for l in sys.stdin if l.strip()]
    extra = int(opc.get('--extra', 0))
    L = LONG[fmt] + extra
    recs = []
    lo = [float('inf')] * 3
    hi = [float('-inf')] * 3
    for p in pts:
        v = [float(p[0]), float(p[1]), float(p[2])]
        c, r, g, b = (int(p[3]), int(p[4]), int(p[5]), int(p[6]))
        q = [round((v[k] - des[k]) / cal[k]) for k in range(3)]
        for k in range(3):
            w = q[k] * cal[k] + des[k]
            lo[k], hi[k] = min(lo[k], w), max(hi[k], w)
        rec = bytearray(L)
        mas = [float(v) for v in p[7:16]] if len(p) > 7 else [100, 1, 1, 0, 0, 0, 0, 0, 0]
        it, ret, rets, ban, can, usu, ang, fue = (int(v) for v in mas[:8])
        struct.pack_into('<iiiH', rec, 0, q[0], q[1], q[2], it)
        if fmt >= 6:
            rec[14] = ret | rets << 4
            rec[15] = (ban & 15) | can << 4 | (ban >> 4 & 1) << 6 | (ban >> 5 & 1) << 7
            rec[16] = c             # full class byte
            rec[17] = usu
            struct.pack_into('<hH', rec, 18, ang, fue)
            struct.pack_into('<d', rec, 22, mas[8])
        else:
            rec[14] = ret | rets << 3 | (ban >> 4 & 1) << 6 | (ban >> 5 & 1) << 7
            rec[15] = (c & 31) | (ban & 7) << 5  # class in bits 0-4, flags above
            struct.pack_into('<bBH', rec, 16, ang, usu, fue)
            if fmt in (1, 3, 4, 5):
                struct.pack_into('<d', rec, 20, mas[8])
        if fmt in RGB:
            struct.pack_into('<HHH', rec, RGB[fmt], r, g, b)
        if fmt in (8, 10) and len(p) > 16:
            struct.pack_into('<H', rec, 36, int(p[16]))
        for j in range(extra):
            rec[LONG[fmt] + j] = (7 * len(recs) + 13 * j + len(recs) // 50) % 256
        recs.append(bytes(rec))
    vlr = struct.pack('<H16sHH32s', 0, b'Velmora prueba', 1, 4, b'registro de prueba') + b'\0\0\0\0'
    nvlr = 1
    if '--wkt' in opc:
        wkt = opc['--wkt'].encode('utf-8') + b'\0'
        vlr += struct.pack('<H16sHH32s', 0, b'LASF_Projection', 2112, len(wkt), b'OGC WKT') + wkt
        nvlr += 1
    laz = opc.get('--laz') == '1'
    if laz:
        # POINT10, GPSTIME11 and RGB12 as their formats hold them, version 2.
        items = [(6, 20, 2)] + ([(7, 8, 2)] if fmt in (1, 3) else []) + ([(8, 6, 2)] if fmt in (2, 3) else [])
        cuerpo = struct.pack('<HHBBHIIqqH', 2, 0, 2, 2, 0, 0, 1, -1, -1, len(items))
        cuerpo += b''.join(struct.pack('<HHH', *i) for i in items)
        vlr += struct.pack('<H16sHH32s', 0, b'laszip encoded', 22204, len(cuerpo), b'laszip') + cuerpo
        nvlr += 1
    hsize = 375 if minor >= 4 else 227
    offset = hsize + len(vlr)
    n = int(opc.get('--anuncia', len(recs)))
    h = bytearray(hsize)
    h[0:4] = opc.get('--firma', 'LASF').encode('latin1')[:4].ljust(4, b' ')
    h[24], h[25] = 1, minor
    h[26:58] = b'velmora'.ljust(32, b'\0')
    h[58:90] = b'escribe_las.py'.ljust(32, b'\0')
    struct.pack_into('<HHHIIBHI', h, 90, 1, 2026, hsize, offset, nvlr, fmt | (0x80 if laz else 0), L,
                     n if fmt < 6 else 0)
    if '--wkt' in opc:
        struct.pack_into('<H', h, 6, 0x10)
    # --desp writes other offsets in the header than those the points were stored with.
    cab = [float(v) for v in opc['--desp'].split(',')] if '--desp' in opc else des
    struct.pack_into('<3d3d', h, 131, *esc, *cab)
    if not recs:
        lo = hi = [0.0, 0.0, 0.0]
    struct.pack_into('<6d', h, 179, hi[0], lo[0], hi[1], lo[1], hi[2], lo[2])
    # The counts by return, of the points as they are (all return 1 unless told).
    por = [0] * 15
    for r in recs:
        k = (r[14] & 15) if fmt >= 6 else (r[14] & 7)
        if 1 <= k <= 15:
            por[k - 1] += 1
    primeros = n if por[0] == len(recs) else por[0]
    if fmt < 6:
        struct.pack_into('<I', h, 111, primeros)
        struct.pack_into('<4I', h, 115, *por[1:5])
    if minor >= 4:
        struct.pack_into('<QQIQQ', h, 227, 0, 0, 0, n, primeros)
        struct.pack_into('<14Q', h, 263, *por[1:])
    if laz:
        trozos = b''.join(r + b'\0\0\0\0' for r in recs)
        tabla = struct.pack('<II', 0, len(recs)) + b'\0' * (4 * len(recs) + 4)
        puntos = struct.pack('<q', offset + 8 + len(trozos)) + trozos + tabla
    else:
        puntos = b''.join(recs)
    datos = bytes(h) + vlr + puntos
    corta = int(opc.get('--corta', 0))
    if corta:
        datos = datos[:-corta]
    with open(out, 'wb') as f:
        f.write(datos)


main()
