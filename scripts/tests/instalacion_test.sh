#!/usr/bin/env bash
# The installed program. `cmake --install` of the build tree into an empty
# prefix gives bin/velmora, its program folder share/velmora, its icon, the
# desktop entry and the MIME type. The entry is valid and its Exec and Icon
# resolve in the prefix; the ".vel" type is known; and the installed program,
# started as the entry starts it on an example of its installed folder,
# opens that work file reading its menus and pictures from the installed
# folder, never from the source tree.
set -euo pipefail
build="$1"
fuente="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
pid=""
limpia() { [ -n "$pid" ] && kill -9 "$pid" 2> /dev/null || true; rm -rf "$tmp"; }
trap limpia EXIT
fallo() { echo "FALLO: $*"; exit 1; }
# strace -xx writes every string in hexadecimal ("\x2f\x74..."), whatever its
# characters (a temporary folder with a blank or an accent): a path looked
# for in its trace is written the same way.
hx() { printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g'; }
pre="$tmp/usr"

cmake --install "$build" --prefix "$pre" > "$tmp/instalacion.txt" || { cat "$tmp/instalacion.txt"; fallo "cmake --install"; }

# The desktop entry, by the desktop's own tools.
entrada="$pre/share/applications/velmora.desktop"
[ -f "$entrada" ] || fallo "no desktop entry"
desktop-file-validate "$entrada" || fallo "desktop-file-validate"
exec_linea="$(sed -n 's/^Exec=//p' "$entrada")"
orden="$(printf '%s\n' "$exec_linea" | sed -E 's/^"([^"]*)".*/\1/; t; s/ .*//')"
ruta="$(PATH="$pre/bin:/usr/bin:/bin" command -v "$orden" || true)"
[ "$ruta" = "$pre/bin/velmora" ] || fallo "Exec runs '$orden', found at '$ruta'"
[ -x "$ruta" ] || fallo "$ruta is not executable"
icono="$(sed -n 's/^Icon=//p' "$entrada")"
compgen -G "$pre/share/icons/hicolor/*/apps/$icono.*" > /dev/null || fallo "icon '$icono' not installed"
update-mime-database "$pre/share/mime" 2> /dev/null
grep -q "application/x-velmora:\*\.vel" "$pre/share/mime/globs2" || fallo "the .vel type is not registered"

# The LiDAR converters and their Node scripts, beside each other.
for f in las2txt e572las laz_a_las.js e57_a_las.mjs; do
  [ -e "$pre/libexec/velmora/$f" ] || fallo "LiDAR converter part $f not installed"
done
# The program folder, whole.
carpeta="$pre/share/velmora"
for f in TIPOFDAY.txt "Menu 2025.txt" recursos.txt Gif/1101.gif Gif/breeze-icon-theme.copyright \
         Ejemplos/Parcela.vel "Ayuda 2025 Español.txt" "Secciones Tipo/Camino rural.vel"; do
  [ -f "$carpeta/$f" ] || fallo "$f missing from the installed program folder"
done
[ ! -e "$carpeta/velmora.desktop" ] || fallo "the desktop entry went into the program folder"
# The date of this build, which the splash shows ("Compilado el " and it),
# in the program folder's encoding.
[ -f "$carpeta/Date.dat" ] || fallo "Date.dat, the build's date, missing from the installed program folder"
fecha="$(iconv -f CP1252 -t UTF-8 "$carpeta/Date.dat" | tr -d '\r')"
printf '%s\n' "$fecha" | grep -Eqx '(lunes|martes|miércoles|jueves|viernes|sábado|domingo) [1-9][0-9]? de (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) de [0-9]{4} [0-2][0-9]:[0-5][0-9]' \
  || fallo "Date.dat holds '$fecha', not a date as the splash shows it"
[ "$(date -r "$build/Date.dat" +%Y)" = "${fecha: -10:4}" ] || fallo "Date.dat is not this build's"

# Started as the desktop starts it, on an installed example.
ejemplo="$carpeta/Ejemplos/Parcela.vel"
mkdir -p "$tmp/casa" "$tmp/config" "$tmp/datos" "$tmp/cache"
# The line names the paths by their variables, so that eval reads a folder's
# '$', '&' or ';' as the folder's own characters.
linea="${exec_linea//%f/\"\$ejemplo\"}"
linea="${linea//\"velmora\"/\"\$ruta\"}"
(
  cd "$tmp/casa"
  export HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/datos" XDG_CACHE_HOME="$tmp/cache"
  export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  unset VELMORA_PROGRAMA
  eval "exec strace -f -qq -xx -e trace=openat -o \"\$tmp/abiertos\" $linea"
) > "$tmp/salida" 2>&1 &
pid=$!
# Opened when the file is in the recent files, as the settings file writes
# a value: its '"' and '\' escaped with a '\'.
ejemplo_ini="$(printf '%s' "$ejemplo" | sed 's/[\\"]/\\&/g')"
for _ in $(seq 1 240); do
  if grep -rqF "$ejemplo_ini" "$tmp/config" 2> /dev/null; then break; fi
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.5
done
abierto=0
grep -rqF "$ejemplo_ini" "$tmp/config" 2> /dev/null && abierto=1
for hijo in $(pgrep -P "$pid" || true); do kill -9 "$hijo" 2> /dev/null || true; done
kill -9 "$pid" 2> /dev/null || true
wait "$pid" 2> /dev/null || true
pid=""
[ "$abierto" = 1 ] || { cat "$tmp/salida"; fallo "the installed program did not open $ejemplo"; }
grep -qF "\"$(hx "$ejemplo")\"" "$tmp/abiertos" || fallo "the work file was not read"
grep -qF "\"$(hx "$carpeta/Menu 2025.txt")\"" "$tmp/abiertos" || fallo "the menus were not read from $carpeta"
grep -qF "\"$(hx "$carpeta/Gif/")" "$tmp/abiertos" || fallo "the pictures were not read from $carpeta"
grep -qF "\"$(hx "$carpeta/Date.dat")\"" "$tmp/abiertos" || fallo "the splash did not read the build's date from $carpeta"
if grep -F "\"$(hx "$fuente/resources/")" "$tmp/abiertos" | grep -v ENOENT | head -3 | grep -q .; then
  grep -F "\"$(hx "$fuente/resources/")" "$tmp/abiertos" | head -5
  fallo "the installed program read the source tree's program folder"
fi
echo ok
