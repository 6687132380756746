# Every terrain display style's full redraw on the 10 M-point lattice through
# the installed program, with the longest wait of an event meanwhile.
vlm_add_bench(estilos_terreno SOURCES ${CMAKE_CURRENT_LIST_DIR}/estilos_terreno.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET estilos_terreno)
  target_compile_definitions(estilos_terreno PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
