#!/usr/bin/python3
"""The shipped LiDAR flight (resources/Ejemplos/LIDAR_Vuelo.las) read by a
reader of its own after the public ASPRS LAS 1.4 layout, not the program's:
a LAS 1.4 file of point format 7 must set the WKT bit of its global encoding
and hold its coordinate system as an OGC WKT record (user "LASF_Projection",
record 2112) and no GeoTIFF records; that system is the examples' (ETRS89 /
UTM zone 30N, as projinfo writes it); offsets, counts and bounds agree with
the records."""
import os
import struct
import subprocess
import sys

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
RUTA = os.path.join(RAIZ, 'resources', 'Ejemplos', 'LIDAR_Vuelo.las')


def main():
    fallos = []

    def comprueba(cond, texto):
        if not cond:
            fallos.append(texto)

    d = open(RUTA, 'rb').read()
    comprueba(d[:4] == b'LASF', 'signature')
    codificacion, = struct.unpack_from('<H', d, 6)
    version = (d[24], d[25])
    cabecera, inicio, nvlr = struct.unpack_from('<HII', d, 94)
    formato, largo, legado = struct.unpack_from('<BHI', d, 104)
    escala = struct.unpack_from('<3d', d, 131)
    desp = struct.unpack_from('<3d', d, 155)
    caja = struct.unpack_from('<6d', d, 179)  # max x, min x, max y, min y, max z, min z
    evlr, n_evlr, n64 = struct.unpack_from('<QIQ', d, 235)
    por_retorno = struct.unpack_from('<15Q', d, 255)
    comprueba(version == (1, 4), 'version %r' % (version,))
    comprueba(cabecera == 375, 'header size %d' % cabecera)
    comprueba(formato == 7 and largo >= 36, 'point format %d of %d bytes' % (formato, largo))
    comprueba(codificacion & 0x10, 'global encoding %#x without the WKT bit' % codificacion)
    comprueba(legado == 0, 'legacy point count %d for point format 7' % legado)

    # The records between the header and the points, each walked by its own length.
    o, wkt, geotiff = cabecera, [], 0
    for _ in range(nvlr):
        usuario = d[o + 2:o + 18].rstrip(b'\0')
        registro, n = struct.unpack_from('<HH', d, o + 18)
        cuerpo = d[o + 54:o + 54 + n]
        if usuario == b'LASF_Projection' and registro == 2112:
            wkt.append(cuerpo)
        if usuario == b'LASF_Projection' and registro in (34735, 34736, 34737):
            geotiff += 1
        o += 54 + n
    comprueba(o == inicio, 'the records end at %d, the points start at %d' % (o, inicio))
    comprueba(len(wkt) == 1, '%d OGC WKT records' % len(wkt))
    comprueba(geotiff == 0, 'GeoTIFF records beside the WKT one')
    if wkt:
        texto = wkt[0].rstrip(b'\0').decode('utf-8')
        esperado = subprocess.run(['projinfo', 'EPSG:25830', '-o', 'WKT1_GDAL', '--single-line', '-q'],
                                  capture_output=True, text=True, check=True).stdout.strip()
        comprueba(texto == esperado, 'the WKT is not ETRS89 / UTM zone 30N: %s' % texto)

    # Counts and bounds from the records themselves.
    comprueba(evlr == 0 and n_evlr == 0, 'extended records')
    registros = (len(d) - inicio) // largo
    comprueba((len(d) - inicio) % largo == 0, 'a record cut short')
    comprueba(n64 == registros and n64 > 0, 'the header counts %d points, the file holds %d' % (n64, registros))
    comprueba(sum(por_retorno) == n64, 'the counts by return add up to %d' % sum(por_retorno))
    lo, hi = [float('inf')] * 3, [float('-inf')] * 3
    for i in range(registros):
        q = struct.unpack_from('<3i', d, inicio + i * largo)
        for k in range(3):
            v = q[k] * escala[k] + desp[k]
            lo[k], hi[k] = min(lo[k], v), max(hi[k], v)
    for k in range(3):
        comprueba(abs(caja[2 * k + 1] - lo[k]) < escala[k] / 2 and abs(caja[2 * k] - hi[k]) < escala[k] / 2,
                  'bounds of %s: header %r, points %r' % ('xyz'[k], (caja[2 * k + 1], caja[2 * k]), (lo[k], hi[k])))
    for f in fallos:
        print(RUTA + ': ' + f)
    print('%d passed, %d failed' % (0 if fallos else 1, 1 if fallos else 0))
    return 1 if fallos else 0


sys.exit(main())
