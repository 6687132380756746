#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside input (clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, in build/fuzz) and runs
# each over its corpus: the project's own files of that kind (resources/,
# the tests' data, fuzz/semillas/), the inputs that once failed
# (fuzz/regresion/) and what earlier runs on this machine found
# (build/fuzz/corpus/, never committed).
#
#   scripts/fuzz.sh                    every target for FUZZ_RUNS executions (CI; 4000)
#   scripts/fuzz.sh --tiempo 600       every target for 600 seconds (a long run)
#   scripts/fuzz.sh [...] menu foto    only the targets named
#
# FUZZ_JOBS targets run at once (4); FUZZ_FORK=N runs each target in N
# processes sharing its corpus (libFuzzer's fork mode: for the slow readers
# of a long run; executions are the sum over the processes). A crash, a hang (5 s), a leak, memory
# beyond 2 GB or a broken round trip fails the run; the input that did it is
# left in build/fuzz/fallos/<target>/ and its log is printed. Keep it in
# fuzz/regresion/<target>/ once the reader is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake_configura.sh
RAIZ=$PWD

TIEMPO=""
if [ "${1:-}" = "--tiempo" ]; then
  TIEMPO=${2:?--tiempo needs seconds per target}
  shift 2
fi
RUNS=${FUZZ_RUNS:-4000}
FORK=${FUZZ_FORK:-0}
JOBS=${FUZZ_JOBS:-4}
B=$RAIZ/build/fuzz

TODOS=(fichero_vel carga_vel seleccion formatos rejilla_asc mundo foto menu idioma barras estilos colores intercambio
       comandos sugerencias enlaces recursos actualizacion tabla libreta_rad ostrak esquema_col puntos_ascii
       perfiles_texto ajustes fuentes tabla_codigos pegado_tabla pegado_ascii fecha_splash imagen_documento
       lector_dxf documento_dxf landxml kml las laz_bloques laz_texto carreteras fuentes_cad numero_tecleado punto_tecleado
       sel_id)
# The command box's typed coordinates and a work file's drawings merged into the project.
TODOS+=(entrada_caja suma_vel)
# The LiDAR converters under Node (E57 reader, LAZ decompressor): a mutation harness, no clang build;
# las2txt, the same harness over the LAZ import's own converter (the decompressor under it).
TODOS+=(e57 laz las2txt)
if [ "$#" -gt 0 ]; then OBJETIVOS=("$@"); else OBJETIVOS=("${TODOS[@]}"); fi

command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing (scripts/setup.sh installs it)" >&2; exit 1; }
LANZADOR=()
if command -v ccache >/dev/null; then LANZADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# A warning fails the build, as in the test build.
cmake_configura -S . -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
      -DCMAKE_CXX_COMPILER=clang++ "${LANZADOR[@]}" -DVLM_WERROR=ON \
      -DVLM_FUZZ=ON -DVLM_BUILD_TESTS=OFF -DVLM_BUILD_BENCH=OFF >/dev/null
cmake --build "$B" -j "$(nproc)" --target "${OBJETIVOS[@]/#/fuzz_}"
# The Node converters' targets need Node and the LASzip decoder, as the import does (scripts/setup.sh).
if printf '%s\n' "${OBJETIVOS[@]}" | grep -qxE 'e57|laz|las2txt'; then
  command -v node >/dev/null || { echo "fuzz: node is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  if [ ! -f tools/lidar/node_modules/laz-perf/package.json ]; then
    (cd tools/lidar && npm ci --no-audit --no-fund --loglevel=error)
  fi
fi

# The project's own files of each target's kind, copied into one folder.
semillas() {
  local t=$1 d=$2
  mkdir -p "$d"
  case $t in
    fichero_vel|carga_vel|formatos)
      # The 1.5 MB survey and the projects past 200 KB (the road's results, the
      # balanced platform) are left out: every mutation of them would cost a second.
      find resources/Ejemplos "resources/Formatos DIM" -name '*.vel' -size -200k -exec cp {} "$d" \; ;;
    seleccion)
      # One drawing record: the work files' first record, after the header and the store's counts.
      local v
      for v in resources/Ejemplos/*.vel; do
        if [ "$(stat -c %s "$v")" -lt 200000 ]; then tail -c +34 "$v" > "$d/$(basename "$v" .vel).vpp"; fi
      done ;;
    foto|imagen_documento) cp resources/Avisos/*.png resources/Novedades/image001.jpg resources/jpg/2115.bmp "$d" ;;
    menu) cp "resources/Menu 2025.txt" app/commands/menus/tests/data/menu.txt libs/Vlm4_menuO1/tests/data/ejemplo.txt "$d" ;;
    idioma) cp resources/Ayuda\ 2025\ *.txt app/commands/menus/tests/data/idioma.txt "$d" ;;
    barras) cp resources/IconosV3.txt resources/IconosV_3D.txt resources/IconosH2.txt "$d" ;;
    estilos) cp "resources/Iconos 2025.txt" "$d" ;;
    intercambio) cp resources/INTERCAMBIO.TXT "$d" ;;
    comandos) cp "resources/Comandos Velmora 2025.txt" "$d" ;;
    sugerencias) cp resources/TIPOFDAY.txt "$d" ;;
    recursos) cp resources/recursos.txt "$d" ;;
    ajustes) cp fuzz/semillas/colores/* "$d" ;;
    fuentes) cp resources/fuentes_.txt "$d" && cp app/shell/ventana/tests/data/fuentes_.txt "$d/prueba_fuentes_.txt" ;;
    fuentes_cad) cp resources/fuentesok.txt "$d" ;;
    sel_id)
      # The tails of the work files' selections, each with the copy id behind it.
      local v
      for v in resources/Ejemplos/*.vel; do
        if [ "$(stat -c %s "$v")" -lt 200000 ]; then
          { tail -c 2000 "$v"; printf 'Copia nº 0123456789abcdef'; } > "$d/$(basename "$v" .vel).vpp"
        fi
      done ;;
    pegado_ascii) cp fuzz/semillas/puntos_ascii/* "$d" ;;
    suma_vel) find resources/Ejemplos "resources/Formatos DIM" -name '*.vel' -size -200k -exec cp {} "$d" \; ;;
    lector_dxf|documento_dxf) cp libs/Vlm4_Dxf_I/tests/data/*.dxf "$d" ;;
    # e57, laz: the seeds of fuzz/semillas (small files of the tests' independent writers).
    las2txt) cp fuzz/semillas/laz/* "$d" ;;
  esac
  if [ -d "fuzz/semillas/$t" ]; then cp fuzz/semillas/"$t"/* "$d" 2>/dev/null || true; fi
}

# Each cap covers the target's largest seed (a cut seed is a reader's input
# never tried whole) and the inputs its reader is built for; past that a
# mutation costs time and finds what a smaller one finds.
max_len() {
  case $1 in
    # The work files and their selections: the examples and sheets up to
    # 89 KB (the larger projects are left out of the seeds, see above).
    fichero_vel|carga_vel|formatos|seleccion) echo 98304 ;;
    # Images up to 20 KB seeded; a picture pasted or inserted is larger,
    # its chunks and headers are met within the first tens of KB.
    foto|imagen_documento) echo 65536 ;;
    # DXF drawings up to 21 KB seeded; a header, tables and entities of
    # every kind fit in 64 KB. A LAS/LandXML/KML/grid/ASCII file in use
    # runs to megabytes of the same records: 64 KB holds its header, its
    # variable records and hundreds of them.
    documento_dxf|lector_dxf|las|landxml|kml|rejilla_asc|puntos_ascii) echo 65536 ;;
    # The menu's lines end at 1024 bytes, a code table at 1000 rows; the
    # settings file and a pasted text have no end of their own.
    idioma|comandos|menu|sugerencias|estilos|ajustes|tabla_codigos|pegado_tabla|pegado_ascii) echo 65536 ;;
    # A font list: 116 (window) or 500 (CAD) entries of a few dozen bytes.
    fuentes|fuentes_cad) echo 32768 ;;
    # E57 seeds of three 1024-byte pages, LAZ of 1.1-13.5 KB: a header, its
    # records and some dozens or hundreds of points; a larger cloud repeats them.
    e57|laz|las2txt|laz_bloques) echo 16384 ;;
    # One typed line of the number prompt and of the point box.
    numero_tecleado|punto_tecleado) echo 4096 ;;
    # The command box's line: its flag byte and what was typed.
    entrada_caja) echo 4096 ;;
    # The work files merged are the ones above.
    suma_vel) echo 98304 ;;
    # Only the file's last 64 bytes are read, the clipboard's text whole.
    sel_id) echo 8192 ;;
    *) echo 8192 ;;
  esac
}

corre() {
  local t=$1
  local s=$B/fuzz/semillas/$t c=$B/fuzz/corpus/$t f=$B/fuzz/fallos/$t r=$RAIZ/fuzz/regresion/$t
  rm -rf "$s"
  semillas "$t" "$s"
  mkdir -p "$c" "$f" "$r" "$B/fuzz/logs"
  local op=(-rss_limit_mb=2048 -timeout=5 -max_len="$(max_len "$t")" -artifact_prefix="$f/" -print_final_stats=1)
  [ -f "fuzz/diccionarios/$t.dict" ] && op+=(-dict="$RAIZ/fuzz/diccionarios/$t.dict")
  # The settings store keeps the file it read from one input to the next, so
  # libFuzzer's leak search after each input that left more than it freed
  # took fifty times the run; leaks are still searched for at its end.
  [ "$t" = ajustes ] && op+=(-detect_leaks=0)
  # The Node converters' harness: the seeds are sound files, each must convert as it is.
  case $t in e57|laz|las2txt) op+=(-sanos="$s") ;; esac
  if [ -n "$TIEMPO" ]; then op+=(-max_total_time="$TIEMPO"); else op+=(-runs="$RUNS"); fi
  if [ "$FORK" -gt 0 ]; then op+=(-fork="$FORK"); fi
  local log=$B/fuzz/logs/$t.log
  # Each target in a folder of its own, in memory where the machine has it:
  # readers that open a path get a file there, and the settings store's
  # flush to disk costs nothing.
  local tmp=$B/fuzz/tmp/$t
  if [ -d /dev/shm ] && [ -w /dev/shm ]; then tmp=/dev/shm/vlm_fuzz_$$_$t; fi
  rm -rf "$tmp" && mkdir -p "$tmp"
  local bien=0
  (cd "$f" && TMPDIR="$tmp" "$B/fuzz/fuzz_$t" "${op[@]}" "$c" "$r" "$s") >"$log" 2>&1 || bien=$?
  rm -rf "$tmp"
  if [ "$bien" -eq 0 ]; then
    local ej cov ft
    ej=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    # Fork mode prints no final stats: its last status line has the sum.
    [ -z "$ej" ] && ej=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    printf 'fuzz: %-14s ok  %10s executions  cov %5s  ft %6s\n' "$t" "$ej" "${cov:-?}" "${ft:-?}"
  else
    printf 'fuzz: %-14s FAILED (log %s)\n' "$t" "$log"
    grep -E 'ERROR|SUMMARY|no se cumple|Test unit written' "$log" | head -20
    return 1
  fi
}
export -f corre semillas max_len
export B RAIZ RUNS TIEMPO FORK

fallos=0
printf '%s\n' "${OBJETIVOS[@]}" | xargs -P "$JOBS" -I{} bash -c 'corre "$@"' _ {} || fallos=1
if [ "$fallos" -ne 0 ]; then
  echo "fuzz: a reader failed on an input; see above" >&2
  exit 1
fi
echo "fuzz: ${#OBJETIVOS[@]} targets ran clean"
