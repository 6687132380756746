# MDT > "Crear el MDT" on the 10 M-point lattice through the installed
# program, its own view offscreen at 1920 x 1080: from the dialog's Aceptar to
# the finished picture in the rendered colour bands the build switches to,
# beside the same command with the bands painted by the one-painter loop.
vlm_add_bench(crear_mdt SOURCES ${CMAKE_CURRENT_LIST_DIR}/crear_mdt.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET crear_mdt)
  target_compile_definitions(crear_mdt PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
