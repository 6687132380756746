#!/usr/bin/env bash
# Installs what Velmora needs to build, run and test on Debian 12.
# Safe to run again: it installs only what is missing, and when nothing is
# missing it neither needs root nor the network. Every name below is a real
# package (dpkg never reports a virtual one as installed).
set -euo pipefail

PKGS=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  # Qt's own dialogs (file, print, page setup) in the interface's language
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  locales libxlsxwriter-dev
  # the command guide as an OpenDocument text (XML and its zip package)
  libpugixml-dev libzip-dev
  # Arial and Courier New metrics for the drawing texts and their PDF copy;
  # the tests draw with these, DejaVu and what the packages below bring only
  # (testing/fuentes/fonts.conf)
  fonts-liberation2
  # reference tools used only by tests
  proj-bin python3 python3-numpy python3-shapely python3-matplotlib python3-openpyxl libcgal-dev gdal-bin libxml2-utils
  poppler-utils qpdf desktop-file-utils shared-mime-info strace
  # independent DXF reader and writer, Fresnel integrals, and the DXF program
  # that the CAD link opens and that renders our DXF in the tests
  python3-ezdxf python3-scipy librecad
  # an X server and a window manager: windows placed with real frames, the
  # manager asked through the X protocol whether it is done with them
  xvfb openbox libxcb1-dev
  # the window-manager tests press keys on the X server and read a window's
  # properties there (xdotool, xprop)
  xdotool x11-utils
  # the fonts a child program draws with, asked by name (fc-match)
  fontconfig
  # the checks of the sources list what the clone holds
  git
  # read the command guide document back (odfpy, and LibreOffice headless)
  python3-odf libreoffice-writer-nogui
  # draws the command icons (scripts/genera_iconos.py): our pictograms and the
  # desktop's standard action pictures, both rendered from SVG
  python3-pil librsvg2-bin breeze-icon-theme
  # the fuzz targets of the readers (scripts/fuzz.sh): clang with its
  # libFuzzer and sanitizer runtimes
  clang libclang-rt-dev ccache
  # Node runs the LASzip decoder of the LiDAR converter (tools/lidar)
  nodejs
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The tests run under a locale with a decimal comma.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *\(es_ES.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
  fi
fi

# The LASzip decoder and the E57 reader of the LiDAR converters, at the
# versions tools/lidar pins.
# Debian's npm is a package of its own (another Node may bring its own npm).
if ! command -v npm >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends npm
fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ ! -f "$HERE/tools/lidar/node_modules/laz-perf/package.json" ] ||
   [ ! -f "$HERE/tools/lidar/node_modules/web-e57/package.json" ]; then
  (cd "$HERE/tools/lidar" && npm ci --no-audit --no-fund --loglevel=error)
fi
# The second LASzip decoder the tests read LAZ back with, in a folder of its
# own: what tools/lidar/node_modules holds is installed with the program.
if [ ! -f "$HERE/tools/lidar/pruebas/node_modules/@loaders.gl/las/package.json" ]; then
  (cd "$HERE/tools/lidar/pruebas" && npm ci --no-audit --no-fund --loglevel=error)
fi
