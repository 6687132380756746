# Writes DESTINO (Date.dat of the program folder): the date and time of the
# build as the splash shows it after "Compilado el ", "miércoles 1 de
# diciembre de 2021 21:02", in the folder's encoding (Windows-1252). The
# time honours SOURCE_DATE_EPOCH, so a reproducible build writes its own.
#   cmake -DDESTINO=<file> -P fecha_compilacion.cmake
string(ASCII 225 a_aguda)
string(ASCII 233 e_aguda)
set(dias domingo lunes martes "mi${e_aguda}rcoles" jueves viernes "s${a_aguda}bado")
set(meses enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre)
# A reproducible build's date is read in UTC: the same bytes on every
# builder, whatever its time zone; otherwise the builder's own clock.
set(zona)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(zona UTC)
endif()
string(TIMESTAMP semana "%w" ${zona})
string(TIMESTAMP dia "%d" ${zona})
string(TIMESTAMP mes "%m" ${zona})
string(TIMESTAMP anio "%Y" ${zona})
string(TIMESTAMP hora "%H:%M" ${zona})
math(EXPR dia "${dia}")
math(EXPR mes "${mes} - 1")
list(GET dias ${semana} nombre_dia)
list(GET meses ${mes} nombre_mes)
set(texto "${nombre_dia} ${dia} de ${nombre_mes} de ${anio} ${hora}")
# Rewritten only when it changes: what depends on it is not rebuilt for nothing.
# Compared byte for byte: a text read drops the line's carriage return.
set(nuevo "${texto}\r\n")
string(HEX "${nuevo}" nuevo_hex)
set(antes_hex "")
if(EXISTS "${DESTINO}")
  file(READ "${DESTINO}" antes_hex HEX)
endif()
if(NOT antes_hex STREQUAL nuevo_hex)
  file(WRITE "${DESTINO}" "${nuevo}")
endif()
