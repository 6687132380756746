#!/usr/bin/env python3
"""Writes the example project resources/Ejemplos/Parcela.vel: a small survey of
a hill (a 12 x 12 grid of points at 10 m with heights), its boundary as a
polyline, a title text and two layers. Work-file layout: 15-byte header, then
the drawings store, little-endian, 2-byte-length Windows-1252 texts, array
descriptors (dimension count, element count, lower bound 0)."""
import math
import os
import struct

out = bytearray()
def i16(v): out.extend(struct.pack('<h', v))
def i32(v): out.extend(struct.pack('<i', v))
def f32(v): out.extend(struct.pack('<f', v))
def f64(v): out.extend(struct.pack('<d', v))
def text(s):
    b = s.encode('cp1252'); out.extend(struct.pack('<H', len(b))); out.extend(b)
def array(items, put):
    if items is None:
        i16(0); return
    i16(1); i32(len(items)); i32(0)
    for x in items: put(x)

def empty_drawing(clase='', nombre='', cleared=True):
    """A drawing with nothing in it. cleared: as a drawing whose content was
    deleted (no terrain model, triangle arrays of element 0 alone, the
    show-blocks digit in OT); otherwise the store's empty record 0 exactly as
    the program writes it: every number 0, every array undimensioned, every
    text empty."""
    text(clase); text(nombre)
    i32(0); text(''); [f64(0.0) for _ in range(5)]; text(''); [f64(0.0) for _ in range(6)]  # header
    i32(0); [i16(0) for _ in range(7)]                          # points
    if cleared:
        i32(-1); [array([0], i32) for _ in range(3)]; i32(0)     # cleared terrain model
    else:
        i32(0); [array(None, i32) for _ in range(3)]; i32(0)     # no terrain model
    i32(0); i16(0)                                              # polylines
    i32(0); i16(0)                                              # texts
    i32(0); i32(0); i16(0)                                      # layers
    i32(0); i32(0); i32(0); f64(0); f64(0); i16(0); i16(0); i16(0); f64(0); f64(0); i16(0); i16(0)  # contours
    out.extend(bytes(382))                                      # view parameters
    text('0' + ' ' * 29 if cleared else '')

n = 12
X0, Y0 = 438500.0, 4475200.0
pts = [('', 0.0, 0.0, 0.0, '', 0)]
for j in range(n):
    for i in range(n):
        x, y = X0 + 10 * i, Y0 + 10 * j
        r = math.hypot(i - 5.5, j - 5.5)
        z = 640.0 + 12.0 * math.exp(-r * r / 18.0) + 0.3 * i
        pts.append((str(len(pts)), x, y, round(z, 3), 'TN', 1))
borde = [1, n, n * n, n * (n - 1) + 1, 1]

out.extend(b'Velmora 1.2.600')
i32(2); i32(1)
i16(1); i32(3); i32(0)
empty_drawing(cleared=False)                                    # record 0
# drawing 1: the survey
text('PLANTA'); text('Parcela')
i32(0); text(''); [f64(0.0) for _ in range(5)]; text(''); [f64(0.0) for _ in range(6)]
i32(len(pts) - 1)
array([p[0] for p in pts], text)
array([p[1] for p in pts], f64)
array([p[2] for p in pts], f64)
array([p[3] for p in pts], f64)
array([p[4] for p in pts], text)
array(['' for _ in pts], text)
array([p[5] for p in pts], i16)
i32(-1); [array([0], i32) for _ in range(3)]; i32(65280)
i32(1)
def poly(c):
    i32(c[0]); array(c[1], i32); i32(c[2]); i32(c[3])
array([(0, None, 0, 0), (len(borde), [-1] + borde, 0, 2)], poly)
i32(1)
def tex(t):
    text(t[0]); i16(t[1]); [f64(v) for v in t[2]]; i32(0); text('Arial'); text(''); i16(0); i16(0); f64(0); f64(0)
array([('', 0, [0.0] * 9), ('Parcela de ejemplo', 2, [X0, Y0 + 120, 0, 0, 0, 0, 0.0, 3.0, 0.0])], tex)
i32(2); i32(1)
def capa(c):
    text(c[0]); i16(-1 if c[1] else 0); i32(c[2]); i16(c[3]); f32(c[4])
array([('', True, 0, 0, 0.0), ('Puntos', True, 0x00FFFF, 0, 0.0), ('Linderos', True, 0x0000FF, 0, 0.0)], capa)
i32(0); i32(0); i32(0); f64(5.0); f64(1.0); i16(0); i16(0); i16(0); f64(0); f64(0); i16(0); i16(0)
out.extend(bytes(382))
text('0' + ' ' * 29)
empty_drawing('DATOS1', 'Datos')

dest = os.path.join(os.path.dirname(__file__), '..', 'resources', 'Ejemplos', 'Parcela.vel')
with open(dest, 'wb') as f:
    f.write(out)
print(dest, len(out), 'bytes')
