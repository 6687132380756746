# The fontconfig file every test process draws with: it includes the pinned
# fonts of testing/fuentes/fonts.conf and keeps their cache in the build
# folder. The two paths are escaped for XML: a build or source folder whose
# name holds & < > " or ' would otherwise make the file unreadable, and
# fontconfig would fall back to the machine's own fonts.
#   vlm_escribe_fuentes(<file to write> <fonts.conf included> <cache folder>)
# Also run as a script (what its test does):
#   cmake -DSALIDA=<file> -DINCLUIDO=<fonts.conf> -DCACHE=<folder> -P cmake/FuentesPruebas.cmake
function(vlm_xml_escapa var texto)
  string(REPLACE "&" "&amp;" texto "${texto}")
  string(REPLACE "<" "&lt;" texto "${texto}")
  string(REPLACE ">" "&gt;" texto "${texto}")
  string(REPLACE "\"" "&quot;" texto "${texto}")
  string(REPLACE "'" "&apos;" texto "${texto}")
  set(${var} "${texto}" PARENT_SCOPE)
endfunction()

function(vlm_escribe_fuentes salida incluido cache)
  vlm_xml_escapa(VLM_FUENTES_INCLUIDO "${incluido}")
  vlm_xml_escapa(VLM_FUENTES_CACHE "${cache}")
  string(CONFIGURE [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>@VLM_FUENTES_INCLUIDO@</include>
  <cachedir>@VLM_FUENTES_CACHE@</cachedir>
</fontconfig>
]] texto @ONLY)
  # Written only when it changes, so that a configure rebuilds nothing (file(CONFIGURE) refuses
  # an output path holding "<").
  set(antes "")
  if(EXISTS "${salida}")
    file(READ "${salida}" antes)
  endif()
  if(NOT antes STREQUAL texto)
    file(WRITE "${salida}" "${texto}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED SALIDA)
  vlm_escribe_fuentes("${SALIDA}" "${INCLUIDO}" "${CACHE}")
endif()
