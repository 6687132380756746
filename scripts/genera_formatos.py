#!/usr/bin/env python3
"""Writes the sheet templates of resources/Formatos DIM: one work file per
paper size ("A4.vel" .. "A0.vel"), each holding one block drawing named "*A4"
.. "*A0" drawn in millimetres of paper: the sheet edge and the drawing frame
(points 1-4 and 5-8, whose corners mask the margins), a title block with the
36 texts that the title-block dialogs and the section sheets fill in, a
north arrow on the layer "NORTE" and a reference grid on "Cuadricula".
Running it again writes the same bytes."""
import os

import genera_ejemplo as g

g.DEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'Formatos DIM')

# Paper: width, height (mm) of the landscape ISO sheet each format names; the
# sheets of cross-sections fill a drawable area of each that reaches 10 mm
# from the right and upper edges and 20 mm from the left one, which the
# drawing frame encloses.
PAPELES = (('A4', 297.0, 210.0), ('A3', 420.0, 297.0), ('A2', 594.0, 420.0), ('A1', 841.0, 594.0),
           ('A0', 1189.0, 841.0))

BLANCO = 0xFFFFFF

# Text number -> (label or placeholder, column, row) of the title block, whose
# cells are counted from its upper left corner; None: a text outside it.
# 1..36 as the fill-in code numbers them (labels before their values).
CAMPOS = {
    1: 'Ingeniero:', 3: 'Ingeniero del Proyecto', 4: 'Consultor:', 6: 'El Consultor',
    7: 'Ref.:', 8: '-', 9: 'Rev.:', 10: '-',
    12: 'Escala:', 13: '1/1000', 14: 'Escala V.:', 15: '-',
    18: 'Proyecto:', 19: 'Titulo 1', 20: 'Titulo 2',
    21: 'Plano:', 22: '-', 23: 'Hoja:', 24: '-', 25: 'Nº:', 26: '1', 27: 'de', 28: '1',
    29: 'Designación:', 30: 'Designacion 1', 31: 'Designacion 2', 32: 'Designacion 3',
    33: 'Fecha:', 34: '-', 35: 'Dibujado:', 36: '-',
}
# Where each text sits: (column x offset, row) in the title block of 8 rows.
SITIO = {
    18: (2, 0), 19: (24, 0), 20: (24, 1),
    29: (2, 2), 30: (24, 2), 31: (24, 3), 32: (24, 4),
    1: (2, 5), 3: (24, 5), 4: (62, 5), 6: (80, 5),
    12: (2, 6), 13: (24, 6), 14: (42, 6), 15: (60, 6), 33: (72, 6), 34: (86, 6),
    21: (2, 7), 22: (14, 7), 23: (26, 7), 24: (36, 7), 25: (46, 7), 26: (54, 7), 27: (62, 7), 28: (70, 7),
    7: (78, 7), 8: (86, 7), 9: (92, 7), 10: (100, 7),
    35: (78, 4), 36: (92, 4),
}


def formato(nombre, W, H):
    m = 10.0                                 # margin
    izq = 2 * m                              # binding margin on the left
    # Points 1-4: the sheet edge; 5-8: the drawing frame (the block drawer
    # masks what lies between them). Point 0 is the base point (0, 0).
    pts = [('1', 0.0, 0.0), ('2', W, 0.0), ('3', 0.0, H), ('4', W, H),
           ('5', izq, H - m), ('6', izq, m), ('7', W - m, m), ('8', W - m, H - m)]
    # The title block: 110 x 48 mm at the lower right corner of the frame.
    bw, bh = 110.0, 48.0
    x0, y0 = W - m - bw, m
    fila = bh / 8
    pts += [('9', x0, y0), ('10', x0, y0 + bh), ('11', x0 + bw, y0 + bh)]
    lineas = []
    for k in range(1, 8):
        y = y0 + bh - k * fila
        pts += [('l%d' % k, x0, y), ('r%d' % k, x0 + bw, y)]
    # North arrow (upper right) and grid crosses every 50 mm inside the frame.
    nx, ny = W - m - 15.0, H - m - 25.0
    pts += [('N1', nx, ny), ('N2', nx + 4.0, ny - 8.0), ('N3', nx, ny + 14.0), ('N4', nx - 4.0, ny - 8.0)]
    cruces = []
    x = izq + 50.0
    while x < W - m - 1:
        y = m + 50.0
        while y < H - m - 1:
            cruces.append((x, y))
            y += 50.0
        x += 50.0
    for i, (x, y) in enumerate(cruces):
        pts += [('c%da' % i, x - 3, y), ('c%db' % i, x + 3, y), ('c%dc' % i, x, y - 3), ('c%dd' % i, x, y + 3)]
    numero = {p[0]: i + 1 for i, p in enumerate(pts)}
    capa = {'Formato': 1, 'Cajetin': 2, 'NORTE': 3, 'Cuadricula': 4}

    def capa_de(n):
        if n.startswith('N'): return capa['NORTE']
        if n.startswith('c'): return capa['Cuadricula']
        if n[0] in 'lr' or n in ('9', '10', '11'): return capa['Cajetin']
        return capa['Formato']
    puntos = [(n, x, y, 0.0, '', capa_de(n)) for n, x, y in pts]
    # The title block's lower right corner is the frame's (point 7).
    polis = [(0, [1, 2, 4, 3, 1], 0, capa['Formato']), (0, [6, 7, 8, 5, 6], 0, capa['Formato']),
             (0, [numero['9'], numero['10'], numero['11'], 7, numero['9']], 0, capa['Cajetin'])]
    for k in range(1, 8):
        polis.append((0, [numero['l%d' % k], numero['r%d' % k]], 0, capa['Cajetin']))
    polis.append((0, [numero['N1'], numero['N2'], numero['N3'], numero['N4'], numero['N1']], 0, capa['NORTE']))
    for i in range(len(cruces)):
        polis.append((0, [numero['c%da' % i], numero['c%db' % i]], 0, capa['Cuadricula']))
        polis.append((0, [numero['c%dc' % i], numero['c%dd' % i]], 0, capa['Cuadricula']))
    alto = 2.2
    textos = []
    for t in range(1, 37):
        texto = CAMPOS.get(t, '')
        if t in SITIO:
            cx, r = SITIO[t]
            x, y = x0 + cx, y0 + bh - (r + 1) * fila + 1.5
        else:
            x, y = x0 + 2, y0 + 1
        etiqueta = t in (1, 4, 7, 9, 12, 14, 18, 21, 23, 25, 27, 29, 33, 35)
        textos.append((texto, capa['Cajetin'], x, y, 1.8 if etiqueta else alto))
    textos.append(('N', capa['NORTE'], nx - 1.5, ny + 15.0, 4.0))
    capas = (('Formato', BLANCO), ('Cajetin', BLANCO), ('NORTE', BLANCO), ('Cuadricula', 0x808080))

    def d(w):
        g.dibujo(w, 'BLOQUE', nombre, puntos, None, polis, textos, capas)
    return d


if __name__ == '__main__':
    os.makedirs(g.DEST, exist_ok=True)
    for papel, W, H in PAPELES:
        g.proyecto(papel + '.vel', [formato('*' + papel, W, H)])
