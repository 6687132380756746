#!/usr/bin/env python3
"""Writes the guide of the box-cut that command 4213 opens,
Novedades/Cajear y cubicar una Typical Cross-Section.pdf of the program
folder (resources/, or the folder given as the first argument), from its
text source scripts/guia_cajeo.txt."""
import os
import sys

import guia_pdf

AQUI = os.path.dirname(os.path.abspath(__file__))
RECURSOS = os.path.join(os.path.dirname(AQUI), 'resources')
DESTINO = os.path.join(sys.argv[1] if len(sys.argv) > 1 else RECURSOS, 'Novedades',
                       'Cajear y cubicar una Typical Cross-Section.pdf')

if __name__ == '__main__':
    print(DESTINO, guia_pdf.escribe(os.path.join(AQUI, 'guia_cajeo.txt'), DESTINO), 'bytes')
