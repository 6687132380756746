#!/usr/bin/env bash
# Writes the LAZ seeds of the LiDAR fuzz targets that the import decodes
# under Node (fuzz/semillas/laz/n*.laz), with the tests' independent writers:
# platform/lidar/tests/data/escribe_las.py makes the LAS, the build's
# escribe_laz compresses it. LAS 1.4 in layers: format 6 in chunks of varying
# counts, format 8 (colour and near infrared) in chunks of 100, format 8
# with three extra bytes a record in chunks of varying counts, and format 7
# in chunks of varying counts with an extended record after its chunk table,
# as a COPC file has.
#   scripts/genera_semillas_laz.sh [build folder, build/test unless given]
set -euo pipefail
RAIZ=$(cd "$(dirname "$0")/.." && pwd)
B=${1:-$RAIZ/build/test}
ESCRIBE_LAZ=$B/platform/lidar/escribe_laz
[ -x "$ESCRIBE_LAZ" ] || { echo "genera_semillas_laz: build escribe_laz first (cmake --build $B --target escribe_laz)" >&2; exit 1; }
D=$RAIZ/fuzz/semillas/laz
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

# N points of a flight line, as the tests' own: x, y, z, class, colour and,
# past them, intensity, return 1 of 1, channel, user data, angle, source, time, near infrared.
puntos() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
for k in range(int(sys.argv[1])):
    print(f"{451000 + (k % 97) * 0.731:.3f} {4612000 + (k // 97) * 0.413:.3f} {560 + (k % 311) * 0.057:.3f} "
          f"{6 if k % 5 == 0 else 2} {k * 37 % 65536} {k * 101 % 65536} {k * 7 % 65536} "
          f"{100 + k % 50} 1 1 0 {k % 4} 0 {k % 60} {k % 3} {1000 + k * 0.01:.2f} {k * 13 % 65536}")
EOF
}

# seed NAME FORMAT POINTS CHUNK [EXTRA]: the LAS of LAS 1.4, its records
# EXTRA bytes longer than the format's, and its LAZ.
seed() {
  local nombre=$1 formato=$2 n=$3 bloque=$4 extra=${5:-0}
  puntos "$n" | /usr/bin/python3 "$RAIZ/platform/lidar/tests/data/escribe_las.py" "$T/$nombre.las" 4 "$formato" \
    0.001,0.001,0.001 451000,4612000,0 --extra "$extra"
  "$ESCRIBE_LAZ" "$T/$nombre.las" "$D/$nombre.laz" "$bloque"
}

seed n6_variables 6 300 v60
seed n8_100 8 250 100
seed n8_extra 8 260 v70 3
seed n7_registro 7 240 v50
# The extended record: announced where the chunk table ends, one record of
# user "copc", number 1000, a description and 64 bytes after its 60.
/usr/bin/python3 - "$D/n7_registro.laz" <<'EOF'
import struct, sys
p = sys.argv[1]
b = bytearray(open(p, 'rb').read())
struct.pack_into('<QI', b, 235, len(b), 1)
r = bytearray(60)
r[2:6] = b'copc'
struct.pack_into('<HQ', r, 18, 1000, 64)
r[28:37] = b'jerarquia'
open(p, 'wb').write(bytes(b) + bytes(r) + bytes([0x5a]) * 64)
EOF
ls -l "$D"/n*.laz
