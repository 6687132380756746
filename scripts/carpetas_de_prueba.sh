# Sourced by scripts/test.sh and .ci/run: the temporary folder and the home
# the tests run with, named with a blank, an accent, an apostrophe, '"', '&',
# ';' and '$': a path quoted into a shell line, cut at a blank or handed to a
# tool that refuses such names fails here, whatever the machine's folders are
# called. (Qt's file dialog reads a typed name holding '"' as a list of quoted
# names: the tests go to a file's folder through the dialog and type its name
# alone, as a user must.) Both builds' tests run under the same two folders: a caller that
# made them (.ci/run) passes them on to scripts/test.sh, which then keeps
# them for its caller to remove.
#
#   carpetas_de_prueba_crea     # VLM_PRUEBAS_TMPDIR, VLM_PRUEBAS_HOME set and made
#   carpetas_de_prueba_usa      # TMPDIR and HOME set to them
#   carpetas_de_prueba_quita    # removed, when this script made them

carpetas_de_prueba_crea() {
  if [ -n "${VLM_PRUEBAS_TMPDIR:-}" ] && [ -d "$VLM_PRUEBAS_TMPDIR" ] &&
     [ -n "${VLM_PRUEBAS_HOME:-}" ] && [ -d "$VLM_PRUEBAS_HOME" ]; then
    VLM_PRUEBAS_PROPIAS=""
    return 0
  fi
  VLM_PRUEBAS_PROPIAS=$(TMPDIR=/tmp mktemp -d -t vlm-pruebas.XXXXXX)
  # Kept short: a child program's fontconfig leaks under a longer temporary folder (a 27-character
  # name here), which the sanitizer build reports as a failure.
  export VLM_PRUEBAS_TMPDIR="$VLM_PRUEBAS_PROPIAS/tmp l'obra \"ñ & c; \$1"
  export VLM_PRUEBAS_HOME="$VLM_PRUEBAS_PROPIAS/casa de l'usuario \"ñ & ana; \$HOME"
  mkdir -p "$VLM_PRUEBAS_TMPDIR" "$VLM_PRUEBAS_HOME"
}

carpetas_de_prueba_usa() {
  export TMPDIR="$VLM_PRUEBAS_TMPDIR" HOME="$VLM_PRUEBAS_HOME"
}

carpetas_de_prueba_quita() {
  if [ -n "${VLM_PRUEBAS_PROPIAS:-}" ]; then rm -rf "$VLM_PRUEBAS_PROPIAS"; fi
}
