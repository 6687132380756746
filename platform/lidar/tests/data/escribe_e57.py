#!/usr/bin/python3
"""An independent E57 writer after the public ASTM E2807 layout.

usage: escribe_e57.py OUT < points    (one "x y z r g b" line a point)
One scan of Cartesian doubles and 8-bit colours: the 48-byte file header,
the compressed-vector section with its data packets, then the XML section,
all in 1024-byte pages that end in the CRC-32C of their first 1020 bytes.
"""
import struct
import sys

PAGINA, UTIL = 1024, 1020


def crc32c(b):
    crc = 0xFFFFFFFF
    for x in b:
        crc ^= x
        for _ in range(8):
            crc = (crc >> 1) ^ (0x82F63B78 if crc & 1 else 0)
    return crc ^ 0xFFFFFFFF


def fisico(logico):
    return logico // UTIL * PAGINA + logico % UTIL


def main():
    pts = [l.split() for l in sys.stdin if l.strip()]
    n = len(pts)
    flujos = [b''.join(struct.pack('<d', float(p[k])) for p in pts) for k in range(3)]
    flujos += [bytes(int(p[k]) for p in pts) for k in range(3, 6)]
    # One data packet: header, the six buffer lengths, the buffers, padding to 4.
    cuerpo = struct.pack('<6H', *[len(f) for f in flujos]) + b''.join(flujos)
    paquete = struct.pack('<BBHH', 1, 0, 0, 6) + cuerpo
    paquete += b'\0' * (-len(paquete) % 4)
    paquete = paquete[:2] + struct.pack('<H', len(paquete) - 1) + paquete[4:]
    inicio_seccion = 48                      # logical, right after the header
    inicio_datos = inicio_seccion + 32
    seccion = struct.pack('<B7xQQQ', 1, 32 + len(paquete), fisico(inicio_datos), 0) + paquete
    xml_logico = inicio_seccion + len(seccion)
    xml_logico += -xml_logico % 4
    proto = ''.join('<cartesian%s type="Float"/>' % e for e in 'XYZ')
    proto += ''.join('<color%s type="Integer" minimum="0" maximum="255"/>' % c for c in ('Red', 'Green', 'Blue'))
    xml = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           '<e57Root type="Structure" xmlns="http://www.astm.org/COMMIT/E57/2010-e57-v1.0">'
           '<formatName type="String"><![CDATA[ASTM E57 3D Imaging Data File]]></formatName>'
           '<guid type="String"><![CDATA[{8a1b2c3d-0000-4000-8000-000000000001}]]></guid>'
           '<versionMajor type="Integer">1</versionMajor><versionMinor type="Integer">0</versionMinor>'
           '<coordinateMetadata type="String"></coordinateMetadata>'
           '<data3D type="Vector" allowHeterogeneousChildren="1"><vectorChild type="Structure">'
           '<guid type="String"><![CDATA[{8a1b2c3d-0000-4000-8000-000000000002}]]></guid>'
           '<name type="String"><![CDATA[Velmora]]></name>'
           '<colorLimits type="Structure"><colorRedMinimum type="Integer">0</colorRedMinimum>'
           '<colorRedMaximum type="Integer">255</colorRedMaximum><colorGreenMinimum type="Integer">0</colorGreenMinimum>'
           '<colorGreenMaximum type="Integer">255</colorGreenMaximum><colorBlueMinimum type="Integer">0</colorBlueMinimum>'
           '<colorBlueMaximum type="Integer">255</colorBlueMaximum></colorLimits>'
           '<points type="CompressedVector" fileOffset="%d" recordCount="%d"><prototype type="Structure">%s</prototype>'
           '<codecs type="Vector" allowHeterogeneousChildren="1"></codecs></points>'
           '</vectorChild></data3D><images2D type="Vector" allowHeterogeneousChildren="1"></images2D>'
           '</e57Root>\n') % (fisico(inicio_seccion), n, proto)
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
