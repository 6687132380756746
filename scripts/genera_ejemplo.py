#!/usr/bin/env python3
"""Writes the example projects of resources/Ejemplos: small surveys built here
from formulas (no outside data), each a work file of a plan drawing with
points, polylines, texts and a terrain model, most with a profile drawing,
and the point file Topo.pun. Running it again writes the same bytes.

Work-file layout: 15-byte header, then the drawings store, little-endian,
2-byte-length Windows-1252 texts, array descriptors (dimension count, element
count, lower bound 0)."""
import math
import os
import struct

DEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'Ejemplos')


class Escritor:
    def __init__(self):
        self.out = bytearray()
    def i16(self, v): self.out.extend(struct.pack('<h', v))
    def i32(self, v): self.out.extend(struct.pack('<i', v))
    def f32(self, v): self.out.extend(struct.pack('<f', v))
    def f64(self, v): self.out.extend(struct.pack('<d', v))
    def text(self, s):
        b = s.encode('cp1252'); self.out.extend(struct.pack('<H', len(b))); self.out.extend(b)
    def array(self, items, put):
        if items is None:
            self.i16(0); return
        self.i16(1); self.i32(len(items)); self.i32(0)
        for x in items: put(x)


def cabecera(w, eje=0, pk=0.0):
    w.i32(eje); w.text(''); w.f64(pk); [w.f64(0.0) for _ in range(4)]; w.text(''); [w.f64(0.0) for _ in range(6)]


def contornos(w, finas=5.0, maestras=1.0):
    w.i32(0); w.i32(0); w.i32(0); w.f64(finas); w.f64(maestras)
    w.i16(0); w.i16(0); w.i16(0); w.f64(0); w.f64(0); w.i16(0); w.i16(0)


def empty_drawing(w, clase='', nombre='', cleared=True):
    """A drawing with nothing in it. cleared: as a drawing whose content was
    deleted (no terrain model, triangle arrays of element 0 alone, the
    show-blocks digit in OT); otherwise the store's empty record 0 exactly as
    the program writes it: every number 0, every array undimensioned, every
    text empty."""
    w.text(clase); w.text(nombre)
    w.i32(0); w.text(''); [w.f64(0.0) for _ in range(5)]; w.text(''); [w.f64(0.0) for _ in range(6)]
    w.i32(0); [w.i16(0) for _ in range(7)]                        # points
    if cleared:
        w.i32(-1); [w.array([0], w.i32) for _ in range(3)]; w.i32(0)  # cleared terrain model
    else:
        w.i32(0); [w.array(None, w.i32) for _ in range(3)]; w.i32(0)  # no terrain model
    w.i32(0); w.i16(0)                                            # polylines
    w.i32(0); w.i16(0)                                            # texts
    w.i32(0); w.i32(0); w.i16(0)                                  # layers
    contornos(w, 0.0, 0.0)
    w.out.extend(bytes(382))                                      # view parameters
    w.text('0' + ' ' * 29 if cleared else '')


def parametros_visibles():
    """The view parameters of a drawing that shows its points (size 3, one
    colour), polylines and texts; the view itself is left to be fitted
    (scale 0)."""
    p = bytearray(382)
    zoom = 9 * 8 + 2 + 6 * 8 + 4 + 8             # u_Zoom1
    struct.pack_into('<iiii', p, zoom, 1, 0, 3, 0)  # DibujaPtos, EstiloColor, Tamano, Forma
    struct.pack_into('<i', p, zoom + 16, 0x00FFFF)  # ColorFijo
    struct.pack_into('<i', p, zoom + 36, 1)         # posNum: the texts shown
    struct.pack_into('<i', p, zoom + 18 * 4, 1)     # DibujaPol
    return bytes(p)


def dibujo(w, clase, nombre, pts, tris=None, polis=(), textos=(), capas=(('Puntos', 0x00FFFF),), eje=0, pk=0.0,
           ot=None):
    """One drawing. pts: (name, x, y, z, code, layer); tris: (v1, v2, v3)
    or None for no terrain model; polis: (type code, [point numbers],
    colour, layer); textos: (text, layer, x, y, height); capas: (name,
    colour), all on, the first current."""
    w.text(clase); w.text(nombre)
    cabecera(w, eje, pk)
    todos = [('', 0.0, 0.0, 0.0, '', 0)] + list(pts)
    w.i32(len(todos) - 1)
    w.array([p[0] for p in todos], w.text)
    w.array([p[1] for p in todos], w.f64)
    w.array([p[2] for p in todos], w.f64)
    w.array([p[3] for p in todos], w.f64)
    w.array([p[4] for p in todos], w.text)
    w.array(['' for _ in todos], w.text)
    w.array([p[5] for p in todos], w.i16)
    if tris:
        t = [(0, 0, 0)] + list(tris)
        w.i32(len(t) - 1)
        for k in range(3): w.array([x[k] for x in t], w.i32)
        w.i32(65280)
    else:
        w.i32(-1); [w.array([0], w.i32) for _ in range(3)]; w.i32(65280)
    w.i32(len(polis))
    def poly(c):
        w.i32(c[0]); w.array(c[1], w.i32); w.i32(c[2]); w.i32(c[3])
    w.array([(0, None, 0, 0)] + [(len(v), [tipo] + list(v), col, capa) for tipo, v, col, capa in polis], poly)
    w.i32(len(textos))
    def tex(t):
        w.text(t[0]); w.i16(t[1]); [w.f64(v) for v in t[2]]; w.i32(0); w.text('Arial'); w.text('')
        w.i16(0); w.i16(0); w.f64(0); w.f64(0)
    w.array([('', 0, [0.0] * 9)] + [(s, capa, [x, y, 0, 0, 0, 0, 0.0, h, 0.0]) for s, capa, x, y, h in textos], tex)
    w.i32(len(capas)); w.i32(1)
    def capa(c):
        w.text(c[0]); w.i16(-1 if c[1] else 0); w.i32(c[2]); w.i16(c[3]); w.f32(c[4])
    w.array([('', True, 0, 0, 0.0)] + [(n, True, col, 0, 0.0) for n, col in capas], capa)
    contornos(w)
    w.out.extend(parametros_visibles())
    w.text(ot if ot is not None else '0' + ' ' * 29)


def proyecto(nombre, dibujos):
    """Writes a work file of the drawings (callables taking the writer)
    followed by the project data record."""
    w = Escritor()
    w.out.extend(b'Velmora 1.2.600')
    n = len(dibujos) + 1
    w.i32(n); w.i32(1)
    w.i16(1); w.i32(n + 1); w.i32(0)
    empty_drawing(w, cleared=False)
    for d in dibujos: d(w)
    empty_drawing(w, 'DATOS1', 'Datos')
    ruta = os.path.join(DEST, nombre)
    with open(ruta, 'wb') as f:
        f.write(w.out)
    print(ruta, len(w.out), 'bytes')


# Terrain: a hill on a gentle slope, sampled on a grid.
def malla(nx, ny, paso, x0, y0, z0=640.0, alto=12.0, codigo='TN', capa=1, base=0):
    pts = []
    for j in range(ny):
        for i in range(nx):
            r = math.hypot(i - (nx - 1) / 2, j - (ny - 1) / 2)
            z = z0 + alto * math.exp(-r * r / (nx * 1.5)) + 0.3 * i
            pts.append((str(base + len(pts) + 1), x0 + paso * i, y0 + paso * j, round(z, 3), codigo, capa))
    return pts


def triangulos(nx, ny, base=0):
    t = []
    for j in range(ny - 1):
        for i in range(nx - 1):
            a = base + j * nx + i + 1
            t.append((a, a + 1, a + nx + 1))
            t.append((a, a + nx + 1, a + nx))
    return t


def borde(nx, ny, base=0):
    return [base + 1, base + nx, base + nx * ny, base + nx * (ny - 1) + 1, base + 1]


X0, Y0 = 438500.0, 4475200.0


def perfil_longitudinal(puntos_eje, nombre, clase='LONGITUDINAL', eje=0, pk=0.0):
    """A profile drawing: distance along, height (exaggerated 10), the ground line."""
    pts, d = [], 0.0
    for k, p in enumerate(puntos_eje):
        if k: d += math.hypot(p[1] - puntos_eje[k - 1][1], p[2] - puntos_eje[k - 1][2])
        pts.append((str(k + 1), round(d, 3), round(p[3] * 10, 3), p[3], 'TN', 1))
    linea = list(range(1, len(pts) + 1))
    return lambda w: dibujo(w, clase, nombre, pts, None, [(0, linea, 0, 1)],
                            [(nombre, 1, 0.0, pts[0][2] + 40, 2.0)], (('Terreno', 0x00FF00),), eje, pk)


def plano(nombre, nx, ny, paso, x0, y0, polis_extra=(), textos_extra=(), capas_extra=(), pts_extra=(), titulo=None):
    pts = malla(nx, ny, paso, x0, y0) + list(pts_extra)
    polis = [(-1, borde(nx, ny), 0, 2)] + list(polis_extra)
    textos = [(titulo or nombre, 2, x0, y0 + paso * ny, 3.0)] + list(textos_extra)
    capas = (('Puntos', 0x00FFFF), ('Linderos', 0x0000FF)) + tuple(capas_extra)
    return pts, (lambda w: dibujo(w, 'PLANTA', nombre, pts, triangulos(nx, ny), polis, textos, capas))


def parcela():
    # Kept exactly as the first example was written: one plan without a
    # terrain model and the data record.
    n = 12
    pts = []
    for j in range(n):
        for i in range(n):
            r = math.hypot(i - 5.5, j - 5.5)
            z = 640.0 + 12.0 * math.exp(-r * r / 18.0) + 0.3 * i
            pts.append((str(len(pts) + 1), X0 + 10 * i, Y0 + 10 * j, round(z, 3), 'TN', 1))
    proyecto('Parcela.vel', [lambda w: dibujo(
        w, 'PLANTA', 'Parcela', pts, None, [(-1, borde(n, n), 0, 2)], [('Parcela de ejemplo', 2, X0, Y0 + 120, 3.0)],
        (('Puntos', 0x00FFFF), ('Linderos', 0x0000FF)))])


def zanjas(k):
    nx = ny = 10 + 2 * k
    pts, plan = plano('Zanjas_0%d' % k, nx, ny, 5.0, X0, Y0 + 1000 * k,
                      capas_extra=(('Zanja', 0xFF0000),), titulo='Zanja %d' % k)
    eje = [j * nx + nx // 2 + 1 for j in range(ny)]
    plan_pts = pts
    def plan_con_eje(w):
        dibujo(w, 'PLANTA', 'Zanjas_0%d' % k, plan_pts, triangulos(nx, ny),
               [(-1, borde(nx, ny), 0, 2), (-3001, eje, 0, 3)],
               [('Zanja %d' % k, 2, X0, Y0 + 1000 * k + 5.0 * ny, 3.0), ('Eje de zanja', 3, X0 + 2.5 * nx, Y0 + 1000 * k, 1.5)],
               (('Puntos', 0x00FFFF), ('Linderos', 0x0000FF), ('Zanja', 0xFF0000)))
    dibujos = [plan_con_eje, perfil_longitudinal([plan_pts[v - 1] for v in eje], 'Longitudinal_1')]
    if k == 3:
        for s in range(3):
            fila = [plan_pts[(2 + 3 * s) * nx + i] for i in range(nx)]
            dibujos.append(perfil_longitudinal(fila, 'Perfil %d' % (s + 1), 'PERFIL', 1, 10.0 * (2 + 3 * s)))
    proyecto('Zanjas_0%d.vel' % k, dibujos)


def lidar():
    nx, ny = 185, 200                       # 37000 points, no terrain model yet
    pts = malla(nx, ny, 1.0, X0, Y0 + 5000, alto=25.0, codigo='LIDAR')
    proyecto('LIDAR_37000.vel', [lambda w: dibujo(
        w, 'PLANTA', 'LIDAR_37000', pts, None, [(-1, borde(nx, ny), 0, 2)],
        [('Nube LIDAR de 37000 puntos', 2, X0, Y0 + 5000 + ny, 5.0)], (('Puntos', 0x00FFFF), ('Linderos', 0x0000FF)))])


def urbanizacion():
    nx = ny = 16
    parcelas = []
    for b in range(3):
        a = 2 * nx + 2 + 4 * b + 1
        parcelas.append((-1, [a, a + 3, a + 3 + 4 * nx, a + 4 * nx, a], 0, 3))
    _, plan = plano('Urbanización', nx, ny, 10.0, X0, Y0 + 2000, parcelas,
                    [('Parcela %d' % (b + 1), 3, X0 + 10.0 * (3 + 4 * b), Y0 + 2000 + 40.0, 2.0) for b in range(3)],
                    (('Parcelas', 0x00FF00),), titulo='Urbanización El Álamo')
    def hoja(w):
        dibujo(w, 'PLANOS', 'Plano_1', [('1', 0.0, 0.0, 0.0, '***A4', 1)], None, [(0, [1], 0, 1)],
               [('Urbanización El Álamo - Plano 1', 1, 10.0, 10.0, 5.0)], (('Marco', 0xFFFFFF),))
    proyecto('Urbanización.vel', [plan, hoja])


def bloques():
    # A tree block and a plan with three insertions of it.
    arbol = [('1', 0.0, 0.0, 0.0, '', 1), ('2', 1.0, 0.0, 0.0, '', 1), ('3', 0.0, 1.0, 0.0, '', 1),
             ('4', -1.0, 0.0, 0.0, '', 1), ('5', 0.0, -1.0, 0.0, '', 1)]
    def bloque(w):
        dibujo(w, 'BLOQUE', 'Arbol', arbol, None, [(0, [2, 3, 4, 5, 2], 0, 1)], (), (('Bloque', 0x00FF00),))
    ins = [(str(300 + i), X0 + 20.0 * (i + 1), Y0 + 3020.0, 650.0, '**Arbol/%d/%d' % (i + 1, 50 * i), 3)
           for i in range(3)]
    _, plan = plano('Bloques', 8, 8, 10.0, X0, Y0 + 3000, (), (), (('Arbolado', 0x00FF00),), ins)
    proyecto('Bloques.vel', [plan, bloque])


def acotaciones():
    nx = ny = 8
    cotas = [(0, [1, nx], 0, 3), (0, [1, nx * (ny - 1) + 1], 0, 3)]
    textos = [('%.2f' % (10.0 * (nx - 1)), 3, X0 + 30.0, Y0 + 3995.0, 1.5),
              ('%.2f' % (10.0 * (ny - 1)), 3, X0 - 5.0, Y0 + 4030.0, 1.5)]
    _, plan = plano('Acotaciones', nx, ny, 10.0, X0, Y0 + 4000, cotas, textos, (('Cotas', 0xFFFF00),))
    proyecto('Acotaciones.vel', [plan])


def plataforma(nombre, fichero, cota):
    nx = ny = 12
    pts, plan = plano(nombre, nx, ny, 5.0, X0, Y0 + 6000, titulo=nombre)
    a = 3 * nx + 4
    recinto = [a, a + 4, a + 4 + 4 * nx, a + 4 * nx, a]
    def plan_con_plataforma(w):
        dibujo(w, 'PLANTA', nombre, pts, triangulos(nx, ny), [(-1, borde(nx, ny), 0, 2), (-1, recinto, 0, 3)],
               [(nombre, 2, X0, Y0 + 6000 + 5.0 * ny, 3.0), ('Plataforma a %.2f' % cota, 3, X0 + 20.0, Y0 + 6030.0, 1.5)],
               (('Puntos', 0x00FFFF), ('Linderos', 0x0000FF), ('Plataforma', 0xFF00FF)))
    proyecto(fichero, [plan_con_plataforma,
                       perfil_longitudinal([pts[(ny // 2) * nx + i] for i in range(nx)], 'Longitudinal_1')])


def topo():
    pts = malla(10, 10, 5.0, X0, Y0 + 7000)
    lineas = ['%s,%.3f,%.3f,%.3f,%s' % (p[0], p[1], p[2], p[3], p[4]) for p in pts]
    ruta = os.path.join(DEST, 'Topo.pun')
    with open(ruta, 'wb') as f:
        f.write(('\r\n'.join(lineas) + '\r\n').encode('cp1252'))
    print(ruta, os.path.getsize(ruta), 'bytes')


if __name__ == '__main__':
    os.makedirs(DEST, exist_ok=True)
    parcela()
    for k in (1, 2, 3): zanjas(k)
    lidar()
    urbanizacion()
    bloques()
    topo()
    acotaciones()
    plataforma('Plataforma 01', 'Plataforma 01.vel', 645.0)
    plataforma('Plataforma 02', 'Plataforma 02 - Sin compensar.vel', 648.0)
    plataforma('Plataforma 03', 'Plataforma 03 - Compensada.vel', 646.5)
