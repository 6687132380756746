#!/usr/bin/python3
"""An independent E57 writer after the public ASTM E2807 layout.

usage: escribe_e57.py OUT [--paquete N] [--escala S] [--esfericas 1]
                      [--pose W,X,Y,Z,TX,TY,TZ] [--sin-tipo COLOUR]
                      [--tipo COLOUR:TYPE] [--maximo COLOUR:MAXIMUM] < points
(one "x y z r g b" line a point; "range azimuth elevation r g b" with
--esfericas, angles in radians)
One scan of Cartesian coordinates and 8-bit colours: the 48-byte file header,
the compressed-vector section with its data packets, then the XML section,
all in 1024-byte pages that end in the CRC-32C of their first 1020 bytes.
The coordinates are doubles, or with --escala scaled integers of that scale,
bit-packed at the fewest bits their spread needs (the colours then
bit-packed too); --paquete cuts each field's bytestream into packets of
about N points each, so that a value may straddle two packets. --pose gives
the scan a pose: its rotation quaternion and its translation. --sin-tipo,
--tipo and --maximo change what the XML says of one colour field (Red,
Green or Blue), its bytes left as they are.
"""
import struct
import sys

PAGINA, UTIL = 1024, 1020


def _tabla():
    t = []
    for i in range(256):
        c = i
        for _ in range(8):
            c = (c >> 1) ^ (0x82F63B78 if c & 1 else 0)
        t.append(c)
    return t


TABLA = _tabla()


def crc32c(b):
    crc = 0xFFFFFFFF
    for x in b:
        crc = TABLA[(crc ^ x) & 0xFF] ^ (crc >> 8)
    return crc ^ 0xFFFFFFFF


def empaqueta(valores, bits):
    """Bits packed from the lowest one up, value after value."""
    out, acc, n = bytearray(), 0, 0
    for v in valores:
        acc |= v << n
        n += bits
        while n >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            n -= 8
    if n:
        out.append(acc & 0xFF)
    return bytes(out)


def fisico(logico):
    return logico // UTIL * PAGINA + logico % UTIL


def main():
    args = sys.argv[2:]
    opc = dict(zip(args[::2], args[1::2]))
    pts = [l.split() for l in sys.stdin if l.strip()]
    n = len(pts)
    if '--escala' in opc:
        esc = float(opc['--escala'])
        enteros = [[round(float(p[k]) / esc) for p in pts] for k in range(3)]
        lim = [(min(e), max(e)) for e in enteros]
        anchos = [max(1, (hi - lo).bit_length()) for lo, hi in lim] + [8, 8, 8]
        flujos = [empaqueta([v - lo for v in e], b) for e, (lo, _), b in zip(enteros, lim, anchos)]
        proto = ''.join('<cartesian%s type="ScaledInteger" minimum="%d" maximum="%d" scale="%r" offset="0"/>'
                        % (e, lo, hi, esc) for e, (lo, hi) in zip('XYZ', lim))
    else:
        anchos = [64, 64, 64, 8, 8, 8]
        flujos = [b''.join(struct.pack('<d', float(p[k])) for p in pts) for k in range(3)]
        proto = ''.join('<cartesian%s type="Float"/>' % e for e in 'XYZ')
    flujos[3:] = [bytes(int(p[k]) for p in pts) for k in range(3, 6)]
    proto += ''.join('<color%s type="Integer" minimum="0" maximum="255"/>' % c for c in ('Red', 'Green', 'Blue'))
    if '--sin-tipo' in opc:  # a field that does not say its type
        proto = proto.replace('<color%s type="Integer"' % opc['--sin-tipo'], '<color%s' % opc['--sin-tipo'])
    if '--tipo' in opc:  # a colour field given another type, as COLOUR:TYPE
        c, t = opc['--tipo'].split(':', 1)
        proto = proto.replace('<color%s type="Integer"' % c, '<color%s type="%s"' % (c, t))
    if '--maximo' in opc:  # a colour field given another maximum, as COLOUR:MAXIMUM
        c, m = opc['--maximo'].split(':', 1)
        proto = proto.replace('<color%s type="Integer" minimum="0" maximum="255"' % c,
                              '<color%s type="Integer" minimum="0" maximum="%s"' % (c, m))
    if '--esfericas' in opc:
        for a, b in (('cartesianX', 'sphericalRange'), ('cartesianY', 'sphericalAzimuth'),
                     ('cartesianZ', 'sphericalElevation')):
            proto = proto.replace(a, b)
    pose = ''
    if '--pose' in opc:
        v = opc['--pose'].split(',')
        pose = ('<pose type="Structure"><rotation type="Structure">%s</rotation>'
                '<translation type="Structure">%s</translation></pose>') % (
            ''.join('<%s type="Float">%s</%s>' % (e, x, e) for e, x in zip('wxyz', v[:4])),
            ''.join('<%s type="Float">%s</%s>' % (e, x, e) for e, x in zip('xyz', v[4:])))
    # Data packets: header, the six buffer lengths, the buffers, padding to
    # 4; each field's bytes cut where its first N, 2N, ... points end.
    por = int(opc.get('--paquete', max(n, 1)))
    cortes = list(range(0, n, por)) + [n]
    datos = b''
    for a, b in zip(cortes, cortes[1:]):
        trozos = [f[(a * w) // 8:(b * w + 7) // 8 if b == n else (b * w) // 8] for f, w in zip(flujos, anchos)]
        paquete = struct.pack('<BBHH', 1, 0, 0, 6) + struct.pack('<6H', *[len(t) for t in trozos]) + b''.join(trozos)
        paquete += b'\0' * (-len(paquete) % 4)
        datos += paquete[:2] + struct.pack('<H', len(paquete) - 1) + paquete[4:]
    inicio_seccion = 48                      # logical, right after the header
    inicio_datos = inicio_seccion + 32
    seccion = struct.pack('<B7xQQQ', 1, 32 + len(datos), fisico(inicio_datos), 0) + datos
    xml_logico = inicio_seccion + len(seccion)
    xml_logico += -xml_logico % 4
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<e57Root type="Structure" xmlns="http://www.astm.org/COMMIT/E57/2010-e57-v1.0">'
           '<formatName type="String"><![CDATA[ASTM E57 3D Imaging Data File]]></formatName>'
           '<guid type="String"><![CDATA[{8a1b2c3d-0000-4000-8000-000000000001}]]></guid>'
           '<versionMajor type="Integer">1</versionMajor><versionMinor type="Integer">0</versionMinor>'
           '<coordinateMetadata type="String"></coordinateMetadata>'
           '<data3D type="Vector" allowHeterogeneousChildren="1"><vectorChild type="Structure">'
           '<guid type="String"><![CDATA[{8a1b2c3d-0000-4000-8000-000000000002}]]></guid>'
           '<name type="String"><![CDATA[Velmora]]></name>%s'
           '<colorLimits type="Structure"><colorRedMinimum type="Integer">0</colorRedMinimum>'
           '<colorRedMaximum type="Integer">255</colorRedMaximum><colorGreenMinimum type="Integer">0</colorGreenMinimum>'
           '<colorGreenMaximum type="Integer">255</colorGreenMaximum><colorBlueMinimum type="Integer">0</colorBlueMinimum>'
           '<colorBlueMaximum type="Integer">255</colorBlueMaximum></colorLimits>'
           '<points type="CompressedVector" fileOffset="%d" recordCount="%d"><prototype type="Structure">%s</prototype>'
           '<codecs type="Vector" allowHeterogeneousChildren="1"></codecs></points>'
           '</vectorChild></data3D><images2D type="Vector" allowHeterogeneousChildren="1"></images2D>'
           '</e57Root>\n') % (pose, fisico(inicio_seccion), n, proto)
    xmlb = xml.encode('utf-8')
    logico = bytearray(48) + seccion
    logico += b'\0' * (xml_logico - len(logico)) + xmlb
    logico += b'\0' * (-len(logico) % UTIL)
    paginas = len(logico) // UTIL
    struct.pack_into('<8sIIQQQQ', logico, 0, b'ASTM-E57', 1, 0, paginas * PAGINA, fisico(xml_logico), len(xmlb), PAGINA)
    out = bytearray()
    for k in range(paginas):
        p = bytes(logico[k * UTIL:(k + 1) * UTIL])
        out += p + struct.pack('>I', crc32c(p))
    with open(sys.argv[1], 'wb') as f:
        f.write(out)


main()
