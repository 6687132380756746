#!/usr/bin/env bash
# Once everything is installed, the set-up script does nothing: it neither
# asks for root nor goes to the network (apt-get and sudo stand-ins here fail
# loudly when called), and it lists no virtual package that dpkg never
# reports as installed.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
for orden in apt-get sudo locale-gen; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/llamadas"\nexit 1\n' "$orden" "$tmp" > "$tmp/bin/$orden"
  chmod +x "$tmp/bin/$orden"
done
# First run: whatever is missing gets installed (the real tools).
bash "$raiz/scripts/setup.sh" > /dev/null
# Second run: nothing to do.
if ! PATH="$tmp/bin:$PATH" bash "$raiz/scripts/setup.sh" > "$tmp/salida" 2>&1; then
  echo "the second run failed:"; cat "$tmp/salida"; cat "$tmp/llamadas" 2>/dev/null; exit 1
fi
if [ -s "$tmp/llamadas" ]; then
  echo "the second run called the package tools:"; cat "$tmp/llamadas"; cat "$tmp/salida"; exit 1
fi
if [ -s "$tmp/salida" ]; then
  echo "the second run printed:"; cat "$tmp/salida"; exit 1
fi
echo "ok"
