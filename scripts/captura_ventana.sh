#!/usr/bin/env bash
# Regenerates the README's picture of the main window (docs/ventana_principal.png):
# the offscreen program opens the example project and saves what its window
# shows. It is the first shot of scripts/capturas_guia.sh, which makes every
# picture of the README and the guide; this makes that one alone.
# Argument: the build folder to use (default build/test, configured if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/capturas_guia.sh "${1:-build/test}" ventana_principal
