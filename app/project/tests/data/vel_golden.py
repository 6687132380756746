#!/usr/bin/env python3
"""Independent encoder of a small work file, written from the file layout
(little-endian, 2-byte-length Windows-1252 texts, array descriptors with
dimension count, element count and lower bound, no padding). The C++ test
builds the same project and compares the bytes.

usage: vel_golden.py OUT.vel [old]   ("old" writes a Velmora 1.2.120 file)
"""
import struct
import sys

out = bytearray()

def i16(v): out.extend(struct.pack('<h', v))
def i32(v): out.extend(struct.pack('<i', v))
def f32(v): out.extend(struct.pack('<f', v))
def f64(v): out.extend(struct.pack('<d', v))
def boolean(v): i16(-1 if v else 0)
def text(s):
    b = s.encode('cp1252')
    out.extend(struct.pack('<H', len(b)))
    out.extend(b)

def array(items, put):
    if items is None:          # never dimensioned
        i16(0)
        return
    i16(1); i32(len(items)); i32(0)
    for x in items:
        put(x)

def cabecera(c):
    i32(c.get('CLASE', 0)); text(c.get('Nombre', ''))
    for k in ('Pk', 'ZEje', 'ZTerr', 'Terraplen', 'Desmonte'): f64(c.get(k, 0.0))
    text(c.get('Otro', ''))
    for k in ('XIzq', 'YIzq', 'Xeje', 'Yeje', 'XDch', 'YDrh'): f64(c.get(k, 0.0))

def puntos(p):
    i32(p.get('n', 0))
    array(p.get('Nmb'), text)
    for k in ('X', 'Y', 'z'): array(p.get(k), f64)
    array(p.get('Codigo'), text)
    array(p.get('Inform'), text)
    array(p.get('CapaP'), i16)

def triangulos(t):
    i32(t.get('NoTri', 0))
    for k in ('V1', 'V2', 'V3'): array(t.get(k), i32)
    i32(t.get('TriCol', 0))

def conexion(c):
    i32(c['nVer']); array(c['Ver'], i32); i32(c['col']); i32(c['Capa'])

def conexiones(c):
    i32(c.get('NoPoli', 0)); array(c.get('Cn'), conexion)

def texto(t):
    text(t['Text']); i16(t['CAP'])
    for k in ('X1', 'Y1', 'X2', 'Y2', 'X3', 'Y3', 'Angl', 'Alto', 'ancho'): f64(t.get(k, 0.0))
    i32(t['Color']); text(t['estilo']); text(t['Tipo']); i16(t['JustH']); i16(t['JustV'])
    f64(t.get('Anch_R', 0.0)); f64(t.get('long_T', 0.0))

def textos(t):
    i32(t.get('NoTex', 0)); array(t.get('TeX'), texto)

def capa(c):
    text(c[0]); boolean(c[1]); i32(c[2]); i16(c[3]); f32(c[4])

def capas(c):
    i32(c.get('nocap', 0)); i32(c.get('Caprincipal', 0)); array(c.get('Capas'), capa)

def param(p):
    i32(p[0]); i32(p[1]); f64(p[2]); f64(p[3]); i16(p[4]); i16(p[5]); i16(p[6]); f64(p[7]); f64(p[8]); boolean(p[9])

def vert(v):
    f64(v[0]); f64(v[1]); f64(v[2])

def curva(c):
    i32(c['nVer']); array(c['Ver'], vert); i32(c['col']); boolean(c['Maest'])

def curvas(c):
    i32(c.get('NoCurvas', 0)); param(c.get('Param', (0, 0, 0.0, 0.0, 0, 0, 0, 0.0, 0.0, False)))
    array(c.get('Cv'), curva)

def parametros(p):
    z = p.get('Zm', {})
    for k in ('MaxX', 'MinX', 'MaxY', 'MinY', 'MaxZ', 'MinZ', 'LonX', 'LonY', 'LonZ'): f64(z.get(k, 0.0))
    boolean(z.get('PasaMaxMin', False))
    for k in ('oY', 'Ox', 'EE', 'DrawX', 'DrawY', 'Zoom'): f64(z.get(k, 0.0))
    i32(z.get('hdcdraw', 0)); f64(z.get('Def_Vert', 0.0))
    for v in p.get('Pun', [0] * 18): i32(v)                      # T_Puntos, 18 Longs
    i32(p.get('DibujaPol', 0))                                   # T_Polilineas
    m = p.get('Tri', [0, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0])  # T_Mdt
    i32(m[0]); i32(m[1]); f64(m[2]); f64(m[3]); i32(m[4]); i32(m[5]); i32(m[6]); i32(m[7])
    i16(m[8]); i32(m[9]); i32(m[10]); i32(m[11]); i32(m[12])
    q = p.get('Cua', [0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0])  # T_Cuadricula
    f64(q[0]); f64(q[1])
    for v in q[2:7]: i32(v)
    i16(q[7])
    for v in q[8:13]: i32(v)
    r = p.get('Pref', [0.0] * 6 + [0, 0])                        # T_Prefijo
    for v in r[:6]: f64(v)
    i32(r[6]); i32(r[7])

def dibujo(d):
    text(d.get('CLASE', '')); text(d.get('Nombre', ''))
    cabecera(d.get('Cb', {})); puntos(d.get('Pt', {})); triangulos(d.get('Tr', {}))
    conexiones(d.get('Cn', {})); textos(d.get('TeX', {})); capas(d.get('Cp', {}))
    curvas(d.get('Cv', {})); parametros(d.get('Pr', {})); text(d.get('OT', ''))

PT = {'n': 2, 'Nmb': ['', '1', 'Año'], 'X': [0.0, 500.25, 510.5], 'Y': [0.0, 4000.125, 4010.0],
      'z': [0.0, 12.5, -0.0007], 'Codigo': ['', 'BORDE', '**Árbol,1.5,100'], 'Inform': ['', '', 'pozo nº 3'],
      'CapaP': [0, 0, 1]}
DIBUJO1 = {
    'CLASE': 'PLANTA', 'Nombre': 'Dibujo_1',
    'Cb': {'CLASE': 1, 'Nombre': 'P-0+000', 'Pk': 20.5, 'Otro': 'Redibuja', 'YDrh': -1.25},
    'Pt': PT,
    'Tr': {'NoTri': 1, 'V1': [0, 1], 'V2': [0, 2], 'V3': [0, 2], 'TriCol': 65280},
    'Cn': {'NoPoli': 1, 'Cn': [{'nVer': 0, 'Ver': None, 'col': 0, 'Capa': 0},
                               {'nVer': 2, 'Ver': [-3001, 1, 2], 'col': -1, 'Capa': 1}]},
    'TeX': {'NoTex': 1, 'TeX': [{'Text': '', 'CAP': 0, 'Color': 0, 'estilo': '', 'Tipo': '', 'JustH': 0, 'JustV': 0},
                                {'Text': 'Cota 12,5 €', 'CAP': 1, 'X1': 1.0, 'Y1': 2.0, 'Angl': 100.0, 'Alto': 0.25,
                                 'Color': 1, 'estilo': 'Arial', 'Tipo': '12', 'JustH': 1, 'JustV': 2, 'long_T': 3.5}]},
    'Cp': {'nocap': 1, 'Caprincipal': 1, 'Capas': [('Prop=1;', True, 7, 1, 0.25), ('Taludes', False, 255, 2, 1.5)]},
    'Cv': {'NoCurvas': 1, 'Param': (1, 2, 5.0, 1.0, 1, 2, 3, 120.0, 80.0, True),
           'Cv': [{'nVer': 0, 'Ver': None, 'col': 0, 'Maest': False},
                  {'nVer': 2, 'Ver': [(0.0, 0.0, 0.0), (1.0, 2.0, 100.0), (3.0, 4.0, 100.0)], 'col': 5, 'Maest': True}]},
    'Pr': {'Zm': {'MaxX': 510.5, 'MinX': 500.25, 'PasaMaxMin': True, 'EE': 0.5, 'Def_Vert': 10.0},
           'Pun': [1, 0, 3] + [0] * 13 + [1, 3], 'DibujaPol': 1,
           'Tri': [1, 1, 1.0, 5.0, 2, 3, 4, 0, 25, 0, 1, 6, 0],
           'Cua': [100.0, 100.0, 1, 2, 1, 1, 3, 2, 0, 0, 0, 0, 2],
           'Pref': [1.0, 2.0, 3.0, 0.0, 0.0, 0.0, 1, 0]},
    'OT': '0' + ' ' * 29,
}
DATOS1 = {'CLASE': 'DATOS1', 'Nombre': 'Datos',
          'Tr': {'NoTri': -1, 'V1': [0], 'V2': [0], 'V3': [0]}}

if len(sys.argv) > 2 and sys.argv[2] == 'old':
    out.extend(b'Velmora 1.2.120')
    text('Velmora 1.2.120')
    puntos(PT)
    triangulos({'NoTri': -1, 'V1': [0], 'V2': [0], 'V3': [0]})
    conexiones(DIBUJO1['Cn'])
    capas(DIBUJO1['Cp'])
    curvas({})
    for v in (100.0, 3990.0, 0.5, 1.0, 12.5, -1.0): f64(v)   # u_Zoom
    for v in (-1, -1, 0, 0, -1, -1, 0, 0): i16(v)           # u_Cheks
else:
    out.extend(b'Velmora 1.2.600')
    i32(2); i32(1)
    i16(1); i32(3); i32(0)
    dibujo({})
    dibujo(DIBUJO1)
    dibujo(DATOS1)

with open(sys.argv[1], 'wb') as f:
    f.write(out)
