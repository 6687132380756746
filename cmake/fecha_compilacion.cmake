# Writes DESTINO (Date.dat of the program folder): the date and time of the
# build as the splash shows it after "Compilado el ", "miércoles 1 de
# diciembre de 2021 21:02", in the folder's encoding (Windows-1252). The
# time honours SOURCE_DATE_EPOCH, so a reproducible build writes its own.
#   cmake -DDESTINO=<file> -P fecha_compilacion.cmake
string(ASCII 225 a_aguda)
string(ASCII 233 e_aguda)
set(dias domingo lunes martes "mi${e_aguda}rcoles" jueves viernes "s${a_aguda}bado")
set(meses enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre)
string(TIMESTAMP semana "%w")
string(TIMESTAMP dia "%d")
string(TIMESTAMP mes "%m")
string(TIMESTAMP anio "%Y")
string(TIMESTAMP hora "%H:%M")
math(EXPR dia "${dia}")
math(EXPR mes "${mes} - 1")
list(GET dias ${semana} nombre_dia)
list(GET meses ${mes} nombre_mes)
set(texto "${nombre_dia} ${dia} de ${nombre_mes} de ${anio} ${hora}")
# Rewritten only when it changes: what depends on it is not rebuilt for nothing.
set(antes "")
if(EXISTS "${DESTINO}")
  file(READ "${DESTINO}" antes)
endif()
if(NOT antes STREQUAL "${texto}\r\n")
  file(WRITE "${DESTINO}" "${texto}\r\n")
endif()
