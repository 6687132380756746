#!/usr/bin/env python3
"""Writes the guide on reading DWG drawings through the CAD program that
command 7312 opens, lee_dwg_con_velmora_desde_zwcad.pdf of the program folder
(resources/, or the folder given as the first argument), from its text
source scripts/guia_dwg_fuente.txt."""
import os
import sys

import guia_pdf

AQUI = os.path.dirname(os.path.abspath(__file__))
RECURSOS = os.path.join(os.path.dirname(AQUI), 'resources')
DESTINO = os.path.join(sys.argv[1] if len(sys.argv) > 1 else RECURSOS, 'lee_dwg_con_velmora_desde_zwcad.pdf')

if __name__ == '__main__':
    print(DESTINO, guia_pdf.escribe(os.path.join(AQUI, 'guia_dwg_fuente.txt'), DESTINO), 'bytes')
