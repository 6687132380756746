#!/usr/bin/env bash
# Prints the path of the user's own copy of a shipped example work file, in
# the per-user data folder ($XDG_DATA_HOME/Velmora/Ejemplos), copying it the
# first time and keeping it after: the program opens its examples the same
# way, so a save never writes over the shipped file.
set -euo pipefail
origen="$1"
if [[ "${XDG_DATA_HOME:-}" == /* ]]; then base="$XDG_DATA_HOME"; else base="$HOME/.local/share"; fi
carpeta="$base/Velmora/Ejemplos"
copia="$carpeta/$(basename "$origen")"
if [ ! -f "$copia" ]; then
  mkdir -p "$carpeta"
  cp "$origen" "$copia.parcial"
  chmod u+w "$copia.parcial"
  mv "$copia.parcial" "$copia"
fi
printf '%s\n' "$copia"
