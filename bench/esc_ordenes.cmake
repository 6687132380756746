# Esc during "Crear el MDT" and the contour command on the 10 M-point lattice
# through the installed program: from the posted key to the command's stop.
vlm_add_bench(esc_ordenes SOURCES ${CMAKE_CURRENT_LIST_DIR}/esc_ordenes.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET esc_ordenes)
  target_compile_definitions(esc_ordenes PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
