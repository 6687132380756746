#!/usr/bin/env python3
"""Writes the example projects of resources/Ejemplos: small surveys built here
from formulas (no outside data), each a work file of a plan drawing with
points, polylines, texts and a terrain model, most with a profile drawing,
and the point file Topo.pun and the LiDAR file LIDAR_Vuelo.las; and the gallery of typical sections,
resources/"Secciones Tipo", one work file per section. Running it again
writes the same bytes.

Work-file layout: 15-byte header, then the drawings store, little-endian,
2-byte-length Windows-1252 texts, array descriptors (dimension count, element
count, lower bound 0)."""
import math
import os
import struct
import sys

RECURSOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
# The program folder to write (resources/, or the one named on the command
# line); the examples go to its Ejemplos folder.
DEST = os.path.join(sys.argv[1] if len(sys.argv) > 1 else RECURSOS, 'Ejemplos')
GALERIA = os.path.join(os.path.dirname(DEST), 'Secciones Tipo')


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


def contornos(w, maestras=5.0, finas=1.0, lineas=None):
    """The contour record: its settings and, when given, its lines (one
    list of (x, y, z) each, index contours every `maestras`)."""
    lineas = lineas or []
    w.i32(len(lineas)); w.i32(0x5A8CB4 if lineas else 0); w.i32(0x1E50A0 if lineas else 0)
    w.f64(maestras); w.f64(finas)
    w.i16(0); w.i16(0); w.i16(0)
    zs = [v[2] for l in lineas for v in l]
    w.f64(max(zs) if zs else 0); w.f64(min(zs) if zs else 0); w.i16(-1 if lineas else 0)
    if not lineas:
        w.i16(0)
        return
    def linea(l):
        if l is None:
            w.i32(0); w.i16(0); w.i32(0); w.i16(0); return
        w.i32(len(l) - 1); w.array(l, lambda v: [w.f64(v[0]), w.f64(v[1]), w.f64(v[2])])
        maestra = abs(l[0][2] / maestras - round(l[0][2] / maestras)) < 1e-9
        w.i32(0x1E50A0 if maestra else 0x5A8CB4); w.i16(-1 if maestra else 0)
    w.array([None] + lineas, linea)


def curvas_de_nivel(pts, tris, finas=1.0):
    """The contour lines of the terrain model every `finas` metres, each
    chained across the triangles into one line (closed lines end where they
    start). pts: the drawing's points (1-based numbers in tris)."""
    zs = [p[3] for p in pts]
    lineas = []
    k = math.ceil(min(zs) / finas)
    while k * finas <= max(zs):
        nivel = k * finas
        k += 1
        # Each crossing is named by its edge, so the neighbour triangle's
        # segment meets it exactly.
        vecinos = {}
        for t in tris:
            cortes = []
            for a, b in ((t[0], t[1]), (t[1], t[2]), (t[2], t[0])):
                za, zb = pts[a - 1][3], pts[b - 1][3]
                if (za >= nivel) != (zb >= nivel):
                    cortes.append((min(a, b), max(a, b)))
            if len(cortes) == 2:
                vecinos.setdefault(cortes[0], []).append(cortes[1])
                vecinos.setdefault(cortes[1], []).append(cortes[0])
        def punto(arista):
            pa, pb = pts[arista[0] - 1], pts[arista[1] - 1]
            f = (nivel - pa[3]) / (pb[3] - pa[3])
            return (round(pa[1] + f * (pb[1] - pa[1]), 3), round(pa[2] + f * (pb[2] - pa[2]), 3), nivel)
        usadas = set()
        # Open lines first (from an end on the model's border), then loops.
        inicios = sorted(a for a, v in vecinos.items() if len(v) == 1) + sorted(vecinos)
        for inicio in inicios:
            if inicio in usadas:
                continue
            cadena, actual, previa = [inicio], inicio, None
            usadas.add(inicio)
            while True:
                siguiente = [v for v in vecinos[actual] if v != previa and (v not in usadas or v == inicio)]
                if not siguiente:
                    break
                previa, actual = actual, siguiente[0]
                cadena.append(actual)
                if actual == inicio:
                    break
                usadas.add(actual)
            if len(cadena) >= 2:
                lineas.append([punto(a) for a in cadena])
    return lineas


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


def parametros_visibles(curvas=False, nube=False):
    """The view parameters of a drawing that shows its points (size 3, one
    colour), polylines and texts; the view itself is left to be fitted
    (scale 0). curvas: the terrain model shows its contour lines, every
    metre with an index contour every five, drawn from the model. nube: a
    dense cloud without a model, its points of one pixel coloured by height
    classes, as a read point file shows, so that the survey reads as a map
    of its heights rather than one slab of merged marks."""
    p = bytearray(382)
    zoom = 9 * 8 + 2 + 6 * 8 + 4 + 8             # u_Zoom1
    # DibujaPtos, EstiloColor (4: colours by height classes), Tamano, Forma
    struct.pack_into('<iiii', p, zoom, 1, 4 if nube else 0, 1 if nube else 3, 0)
    struct.pack_into('<i', p, zoom + 16, 0x00FFFF)  # ColorFijo
    struct.pack_into('<i', p, zoom + 36, 1)         # posNum: the texts shown
    struct.pack_into('<i', p, zoom + 18 * 4, 1)     # DibujaPol
    if curvas:
        mdt = zoom + 18 * 4 + 4                     # T_Mdt
        # DibujarTrianulos, DibujarCurvado, EquidFinas, EquidMaestras,
        # ColorTriangulos, ColorFinas, ColorMaestras, TipoLineasTri,
        # EstiloTriangulos, DibujaCentroT, Contorno, ContornoCol, EstiloCurvas
        struct.pack_into('<iiddiiiihiiii', p, mdt, 0, 1, 1.0, 5.0, 0x808080, 0x5A8CB4, 0x1E50A0, 0, 0, 0, 0, 0, 1)
    return bytes(p)


def dibujo(w, clase, nombre, pts, tris=None, polis=(), textos=(), capas=(('Puntos', 0x00FFFF),), eje=0, pk=0.0,
           ot=None, nube=False):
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
        # The terrain model counts its triangles from 0, as the program's
        # own triangulation stores them: element 0 is the first triangle and
        # NoTri the last index. A blank triangle 0 would name point 0, which
        # every redraw flags as a damaged model.
        w.i32(len(tris) - 1)
        for k in range(3): w.array([x[k] for x in tris], w.i32)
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
    contornos(w, lineas=curvas_de_nivel(todos[1:], tris) if tris else None)
    w.out.extend(parametros_visibles(curvas=bool(tris), nube=nube))
    w.text(ot if ot is not None else '0' + ' ' * 29)


def proyecto(nombre, dibujos, carpeta=None):
    """Writes a work file of the drawings (callables taking the writer)
    followed by the project data record, into carpeta (the examples' folder
    when not given)."""
    w = Escritor()
    w.out.extend(b'Velmora 1.2.600')
    n = len(dibujos) + 1
    w.i32(n); w.i32(1)
    w.i16(1); w.i32(n + 1); w.i32(0)
    empty_drawing(w, cleared=False)
    for d in dibujos: d(w)
    empty_drawing(w, 'DATOS1', 'Datos')
    ruta = os.path.join(carpeta or DEST, nombre)
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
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
    polis = [(-200, borde(nx, ny), 0, 2)] + list(polis_extra)
    textos = [(titulo or nombre, 2, x0, y0 + paso * ny, 3.0)] + list(textos_extra)
    capas = (('Puntos', 0x00FFFF), ('Perimetro_MDT', 0x0000FF)) + tuple(capas_extra)
    return pts, (lambda w: dibujo(w, 'PLANTA', nombre, pts, triangulos(nx, ny), polis, textos, capas))


def dentro(x, y, poligono):
    """Whether (x, y) lies inside the closed ring (even-odd rule)."""
    d = False
    for (x1, y1), (x2, y2) in zip(poligono, poligono[1:] + poligono[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            d = not d
    return d


def superficie(poligono):
    # From the first vertex: map coordinates would drown the sum's digits.
    x0, y0 = poligono[0]
    p = [(x - x0, y - y0) for x, y in poligono]
    return abs(sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(p, p[1:] + p[:1]))) / 2


def parcela():
    # A rural parcel as a surveyor hands it over: its six boundary marks
    # (code MOJON, named M-1 to M-6), the ground points taken inside it, the
    # closed boundary through the marks, and its name and surface.
    mojones = [(X0 + 12.40, Y0 + 8.15), (X0 + 118.62, Y0 + 2.30), (X0 + 131.05, Y0 + 71.48),
               (X0 + 96.77, Y0 + 118.93), (X0 + 31.20, Y0 + 109.64), (X0 + 4.85, Y0 + 56.02)]
    def cota(x, y):
        r = math.hypot(x - X0 - 65, y - Y0 - 60) / 10
        return round(640.0 + 12.0 * math.exp(-r * r / 18.0) + 0.03 * (x - X0), 3)
    pts = [('M-%d' % (k + 1), x, y, cota(x, y), 'MOJON', 2) for k, (x, y) in enumerate(mojones)]
    for j in range(1, 12):
        for i in range(1, 14):
            x, y = X0 + 10.0 * i, Y0 + 10.0 * j
            if dentro(x, y, mojones):
                pts.append((str(len(pts) - 5), x, y, cota(x, y), 'TN', 1))
    lindero = list(range(1, 7)) + [1]
    sup = superficie(mojones)
    cx = sum(x for x, _ in mojones) / 6
    cy = sum(y for _, y in mojones) / 6
    textos = [('Parcela 27 - Polígono 4', 2, cx - 30.0, cy + 8.0, 4.0),
              ('Superficie: %s m²' % ('%.2f' % sup).replace('.', ','), 2, cx - 30.0, cy - 2.0, 2.5)]
    proyecto('Parcela.vel', [lambda w: dibujo(
        w, 'PLANTA', 'Parcela', pts, None, [(0, lindero, 0, 2)], textos,
        (('Puntos', 0x00FFFF), ('Linderos', 0x0000FF)))])


def carretera():
    # A road strip: the ground surveyed along a 400 m corridor, its terrain
    # model with contours, the centre line of the road (linear work 1) with
    # its chainage marks every 20 m, the two edges of the 7 m carriageway,
    # and the ground's longitudinal profile along the centre line.
    x0, y0 = X0, Y0 + 8000
    def centro(s):
        # A straight, then a gentle left-hand curve of radius 600 m.
        if s <= 200:
            return x0 + s, y0, 0.0
        a = (s - 200) / 600.0
        return x0 + 200 + 600 * math.sin(a), y0 + 600 * (1 - math.cos(a)), a
    pts = []
    filas = []
    for k in range(21):                      # cross-sections every 20 m
        s = 20.0 * k
        cxp, cyp, a = centro(s)
        fila = []
        for d in (-30, -20, -12, -3.5, 0, 3.5, 12, 20, 30):
            x = cxp - d * math.sin(a)
            y = cyp + d * math.cos(a)
            # A hillside falling across the road, with a gentle swell along it.
            z = 652.0 + 0.012 * s + 2.5 * math.sin(s / 70.0) + 0.12 * d + 0.002 * d * d
            cod = 'EJE' if d == 0 else ('BORDE' if abs(d) == 3.5 else 'TN')
            pts.append((str(len(pts) + 1), round(x, 3), round(y, 3), round(z, 3), cod, 1))
            fila.append(len(pts))
        filas.append(fila)
    tris = []
    for k in range(20):
        for i in range(8):
            a, b = filas[k][i], filas[k][i + 1]
            c, d = filas[k + 1][i], filas[k + 1][i + 1]
            tris.append((a, c, d))
            tris.append((a, d, b))
    eje = [f[4] for f in filas]
    izq = [f[3] for f in filas]
    der = [f[5] for f in filas]
    perimetro = [f[0] for f in filas] + filas[-1][1:] + [f[-1] for f in reversed(filas[:-1])] + \
        list(reversed(filas[0][:-1]))
    polis = [(-200, perimetro, 0, 2), (-3001, eje, 0, 3), (0, izq, 0, 4), (0, der, 0, 4)]
    textos = [('Camino de La Vega - Tramo 1', 2, x0, y0 + 45.0, 4.0)]
    for k in range(0, 21, 5):
        p = pts[filas[k][4] - 1]
        textos.append(('PK 0+%03d' % (20 * k), 3, p[1] + 1.0, p[2] + 4.0, 1.5))
    capas = (('Puntos', 0x00FFFF), ('Perimetro_MDT', 0x0000FF), ('Eje', 0xFF0000), ('Bordes', 0xFFFFFF))
    plan = lambda w: dibujo(w, 'PLANTA', 'Carretera', pts, tris, polis, textos, capas)
    proyecto(os.path.join('Carretera', 'Carretera 00 - Terreno.vel'),
             [plan, perfil_longitudinal([pts[v - 1] for v in eje], 'Longitudinal_1')])


# The axis of the road project: four vertices, a curve to the right at the
# second (radius 200 m, clothoids of 50 m) and one to the left at the third
# (150 m, clothoids of 40 m), as their points' codes give them.
EJE_CARRETERA = [(20.0, 150.0, 'EJE'), (170.0, 150.0, 'EJE R=200 L=50'), (330.0, 40.0, 'EJE R=150 L=40'),
                 (460.0, 40.0, 'EJE')]


def carretera_eje():
    # The road project's survey: the ground on a 10 m grid around the axis,
    # its terrain model with contours, and the axis polyline with the curves'
    # codes, as the designer hands it over to make the linear work of.
    x0, y0 = X0, Y0 + 9000
    nx, ny = 49, 21
    pts = []
    for j in range(ny):
        for i in range(nx):
            x, y = 10.0 * i, 10.0 * j
            # A valley rising to the east, a swell across it.
            z = 650.0 + 0.02 * x + 3.0 * math.sin(x / 80.0) + 0.04 * (y - 100) + 1.5 * math.cos(y / 45.0)
            pts.append((str(len(pts) + 1), x0 + x, y0 + y, round(z, 3), 'TN', 1))
    base = len(pts)
    def cota(x, y):
        return round(650.0 + 0.02 * x + 3.0 * math.sin(x / 80.0) + 0.04 * (y - 100) + 1.5 * math.cos(y / 45.0), 3)
    for k, (x, y, cod) in enumerate(EJE_CARRETERA):
        pts.append(('E%d' % (k + 1), x0 + x, y0 + y, cota(x, y), cod, 3))
    eje = list(range(base + 1, base + len(EJE_CARRETERA) + 1))
    polis = [(-200, borde(nx, ny), 0, 2), (0, eje, 0, 3)]
    textos = [('Carretera de Los Olmos - Eje', 2, x0, y0 + 10.0 * ny + 5.0, 5.0)]
    capas = (('Puntos', 0x00FFFF), ('Perimetro_MDT', 0x0000FF), ('Eje', 0xFF0000))
    proyecto(os.path.join('Carretera', 'Carretera 01 - Eje.vel'),
             [lambda w: dibujo(w, 'PLANTA', 'Carretera', pts, triangulos(nx, ny), polis, textos, capas)])


def zanjas(k):
    nx = ny = 10 + 2 * k
    pts, plan = plano('Zanjas_0%d' % k, nx, ny, 5.0, X0, Y0 + 1000 * k,
                      capas_extra=(('Zanja', 0xFF0000),), titulo='Zanja %d' % k)
    eje = [j * nx + nx // 2 + 1 for j in range(ny)]
    plan_pts = pts
    def plan_con_eje(w):
        dibujo(w, 'PLANTA', 'Zanjas_0%d' % k, plan_pts, triangulos(nx, ny),
               [(-200, borde(nx, ny), 0, 2), (-3001, eje, 0, 3)],
               [('Zanja %d' % k, 2, X0, Y0 + 1000 * k + 5.0 * ny, 3.0), ('Eje de zanja', 3, X0 + 2.5 * nx, Y0 + 1000 * k, 1.5)],
               (('Puntos', 0x00FFFF), ('Perimetro_MDT', 0x0000FF), ('Zanja', 0xFF0000)))
    dibujos = [plan_con_eje, perfil_longitudinal([plan_pts[v - 1] for v in eje], 'Longitudinal_1')]
    if k == 3:
        for s in range(3):
            fila = [plan_pts[(2 + 3 * s) * nx + i] for i in range(nx)]
            dibujos.append(perfil_longitudinal(fila, 'Perfil %d' % (s + 1), 'PERFIL', 1, 10.0 * (2 + 3 * s)))
    proyecto('Zanjas_0%d.vel' % k, dibujos)


# The LAS files' writer of the converters' tests, after the public ASPRS layout.
ESCRIBE_LAS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'platform', 'lidar', 'tests', 'data',
                           'escribe_las.py')


def lidar():
    nx, ny = 185, 200                       # 37000 points, no terrain model yet
    pts = malla(nx, ny, 1.0, X0, Y0 + 5000, alto=25.0, codigo='LIDAR')
    proyecto('LIDAR_37000.vel', [lambda w: dibujo(
        w, 'PLANTA', 'LIDAR_37000', pts, None, [(0, borde(nx, ny), 0, 2)],
        [('Nube LIDAR de 37000 puntos', 2, X0, Y0 + 5000 + ny, 5.0)], (('Puntos', 0x00FFFF), ('Limite', 0x0000FF)),
        nube=True)])
    vuelo_lidar(nx, pts)


# The examples' coordinate system, ETRS89 / UTM zone 30N (EPSG:25830, the
# zone the program starts in), as `projinfo EPSG:25830 -o WKT1_GDAL` gives it:
# LAS 1.4 files of point formats 6 to 10 carry it as OGC WKT.
WKT_ETRS89_UTM30 = (
    'PROJCS["ETRS89 / UTM zone 30N",GEOGCS["ETRS89",DATUM["European_Terrestrial_Reference_System_1989",'
    'SPHEROID["GRS 1980",6378137,298.257222101,AUTHORITY["EPSG","7019"]],AUTHORITY["EPSG","6258"]],'
    'PRIMEM["Greenwich",0,AUTHORITY["EPSG","8901"]],UNIT["degree",0.0174532925199433,AUTHORITY["EPSG","9122"]],'
    'AUTHORITY["EPSG","4258"]],PROJECTION["Transverse_Mercator"],PARAMETER["latitude_of_origin",0],'
    'PARAMETER["central_meridian",-3],PARAMETER["scale_factor",0.9996],PARAMETER["false_easting",500000],'
    'PARAMETER["false_northing",0],UNIT["metre",1,AUTHORITY["EPSG","9001"]],AXIS["Easting",EAST],'
    'AXIS["Northing",NORTH],AUTHORITY["EPSG","25830"]]')


def vuelo_lidar(nx, pts, paso=5):
    """The tutorial's LiDAR file: one point of the cloud in each square of
    paso x paso metres, the lower half by height as ground (class 2, brown)
    and the upper half as medium vegetation (class 4, green), written as a
    LAS 1.4 file of point format 7 at millimetres, in the examples'
    coordinate system."""
    import subprocess
    elegidos = [p for k, p in enumerate(pts) if (k % nx) % paso == 0 and (k // nx) % paso == 0]
    mediana = sorted(p[3] for p in elegidos)[len(elegidos) // 2]
    lineas = []
    for _, x, y, z, _, _ in elegidos:
        suelo = z < mediana
        r, g, b = (150, 110, 60) if suelo else (40, 170, 60)
        lineas.append('%.3f %.3f %.3f %d %d %d %d' % (x, y, z, 2 if suelo else 4, r << 8, g << 8, b << 8))
    ruta = os.path.join(DEST, 'LIDAR_Vuelo.las')
    subprocess.run([sys.executable, ESCRIBE_LAS, ruta, '4', '7', '0.001,0.001,0.001',
                    '%d,%d,0' % (int(X0), int(Y0 + 5000)), '--wkt', WKT_ETRS89_UTM30], input='\n'.join(lineas) + '\n', text=True, check=True)
    print(ruta, os.path.getsize(ruta), 'bytes')


def urbanizacion():
    nx = ny = 16
    parcelas = []
    for b in range(3):
        a = 2 * nx + 2 + 4 * b + 1
        parcelas.append((0, [a, a + 3, a + 3 + 4 * nx, a + 4 * nx, a], 0, 3))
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


def plataforma(nombre, fichero, cota=None, carpeta=None, rotulo=None, donde=(20.0, 30.0)):
    """The platform examples: a hill surveyed on a grid, its terrain model and
    the closed outline of a 20 x 20 m pad on it (layer "Plataforma"), its
    label at `donde` from the grid's corner (Plataforma 01's south of the
    pad, clear of its slopes, which would cover it). With
    `cota` the outline has corners of its own at that height, the pad as
    designed; without it the outline runs through the survey's points, at the
    terrain's heights."""
    nx = ny = 12
    pts, plan = plano(nombre, nx, ny, 5.0, X0, Y0 + 6000, titulo=nombre)
    a = 3 * nx + 4
    recinto = [a, a + 4, a + 4 + 4 * nx, a + 4 * nx, a]
    textos = [(nombre, 2, X0, Y0 + 6000 + 5.0 * ny, 3.0)]
    if cota is None:
        textos.append(('Plataforma a 645.00', 3, X0 + 20.0, Y0 + 6030.0, 1.5))
    else:
        esquinas = [pts[v - 1] for v in recinto[:4]]
        base = len(pts)
        pts = pts + [(str(base + k + 1), p[1], p[2], cota, 'PLATAFORMA', 3) for k, p in enumerate(esquinas)]
        recinto = [base + 1, base + 2, base + 3, base + 4, base + 1]
        textos.append((rotulo or 'Plataforma a %s' % ('%.2f' % cota).replace('.', ','), 3, X0 + donde[0], Y0 + 6000 + donde[1], 1.5))
    def plan_con_plataforma(w):
        dibujo(w, 'PLANTA', nombre, pts, triangulos(nx, ny), [(-200, borde(nx, ny), 0, 2), (0, recinto, 0, 3)],
               textos, (('Puntos', 0x00FFFF), ('Perimetro_MDT', 0x0000FF), ('Plataforma', 0xFF00FF)))
    proyecto(fichero, [plan_con_plataforma,
                       perfil_longitudinal([pts[(ny // 2) * nx + i] for i in range(nx)], 'Longitudinal_1')], carpeta)


# The typical sections of the gallery: the design line (type -500) from the
# left edge to the right one, X the offset from the axis (negative to the
# left), Y the height over the grade; vertices 2 and m - 1 are the crown
# edges, the outer ones the foot of the ditch or the shoulder.
SECCIONES_TIPO = [
    ('Autovía', 'Autovía.vel',
     [(-14.0, -1.1), (-12.5, -0.18), (-2.0, -0.02), (0.0, 0.0), (2.0, -0.02), (12.5, -0.18), (14.0, -1.1)]),
    ('Carretera convencional', 'Carretera convencional.vel',
     [(-7.0, -0.9), (-5.5, -0.11), (0.0, 0.0), (5.5, -0.11), (7.0, -0.9)]),
    ('Camino rural', 'Camino rural.vel', [(-3.5, -0.5), (-2.5, -0.05), (0.0, 0.0), (2.5, -0.05), (3.5, -0.5)]),
]


def secciones_tipo():
    for nombre, fichero, v in SECCIONES_TIPO:
        pts = [(str(k + 1), x, y, 0.0, 'Seccion', 1) for k, (x, y) in enumerate(v)]
        ancho = v[-1][0] - v[0][0]
        textos = [(nombre, 1, v[0][0], 1.5, max(0.5, ancho / 20))]
        proyecto(fichero, [lambda w, nombre=nombre, pts=pts, textos=textos:
                           dibujo(w, 'SECCION', nombre, pts, None, [(-500, list(range(1, len(pts) + 1)), 0, 1)],
                                  textos, (('Seccion', 0x00FFFF),))], GALERIA)


def topo():
    pts = malla(10, 10, 5.0, X0, Y0 + 7000)
    lineas = ['%s,%.3f,%.3f,%.3f,%s' % (p[0], p[1], p[2], p[3], p[4]) for p in pts]
    ruta = os.path.join(DEST, 'Topo.pun')
    with open(ruta, 'wb') as f:
        f.write(('\r\n'.join(lineas) + '\r\n').encode('cp1252'))
    print(ruta, os.path.getsize(ruta), 'bytes')


# The examples the program's own commands make from the bases above
# (scripts/genera_ejemplos_programa.sh); this script leaves them as they are.
DEL_PROGRAMA = ['Plataforma 03 - Compensada.vel', 'Carretera\\Carretera 04 - Resultados.vel']

# The resources window's list ("recursos.txt" of the program folder): the
# examples that ship, tab 0, kind "vel", the path from the program folder.
EJEMPLOS = [
    ('Parcela con sus lindes y su superficie', 'Parcela.vel'),
    ('Camino: eje, bordes, modelo del terreno y perfil', 'Carretera\\Carretera 00 - Terreno.vel'),
    ('Carretera: levantamiento y eje con sus curvas', 'Carretera\\Carretera 01 - Eje.vel'),
    ('Carretera: rasante, secciones tipo, peraltes, movimiento de tierras, listados y replanteo',
     'Carretera\\Carretera 04 - Resultados.vel'),
    ('Zanja sobre un levantamiento', 'Zanjas_01.vel'),
    ('Zanja más larga', 'Zanjas_02.vel'),
    ('Zanja con sus perfiles transversales', 'Zanjas_03.vel'),
    ('Urbanización: parcelas y plano', 'Urbanización.vel'),
    ('Uso de bloques', 'Bloques.vel'),
    ('Acotaciones', 'Acotaciones.vel'),
    ('Plataforma sobre el terreno', 'Plataforma 01.vel'),
    ('Plataforma sin compensar', 'Plataforma 02 - Sin compensar.vel'),
    ('Cálculo de explanadas: plataforma compensada', 'Plataforma 03 - Compensada.vel'),
    ('Nube de 37000 puntos LIDAR', 'LIDAR_37000.vel'),
]


def recursos():
    lineas = ['# Recursos de Velmora: pestaña|tipo|fecha|título|destino',
              '# Los ejemplos se abren como copia en la carpeta del usuario.']
    for titulo, fichero in EJEMPLOS:
        assert fichero in DEL_PROGRAMA or os.path.isfile(os.path.join(DEST, fichero.replace('\\', os.sep))), fichero
        lineas.append('0|vel|01/06/2025|%s|Ejemplos\\%s' % (titulo, fichero))
    ruta = os.path.join(os.path.dirname(DEST), 'recursos.txt')
    with open(ruta, 'wb') as f:
        f.write(('\r\n'.join(lineas) + '\r\n').encode('cp1252'))
    print(ruta, os.path.getsize(ruta), 'bytes')


def bases(carpeta):
    """What the program's own commands start from to make the examples that
    the program writes (scripts/genera_ejemplos_programa.sh): written into
    carpeta, never shipped as they are."""
    plataforma('Plataforma 03', 'Plataforma 03 - Compensada.vel', 648.0, carpeta, 'Plataforma compensada')


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--bases':
        bases(sys.argv[2])
        sys.exit(0)
    os.makedirs(DEST, exist_ok=True)
    parcela()
    carretera()
    carretera_eje()
    for k in (1, 2, 3): zanjas(k)
    lidar()
    urbanizacion()
    bloques()
    topo()
    acotaciones()
    plataforma('Plataforma 01', 'Plataforma 01.vel', 645.0, rotulo='Plataforma a 645.00', donde=(18.0, 3.0))
    plataforma('Plataforma 02', 'Plataforma 02 - Sin compensar.vel', 648.0)
    secciones_tipo()
    recursos()
