# "Seleccionar todo" and a window dragged with the mouse on a 1 M-point
# lattice with its 2 M triangles through the installed program, its own view
# offscreen at 1920 x 1080, beside the lists built by a mask, the view's full
# redraw and numpy's mask of the same points.
vlm_add_bench(seleccion_programa SOURCES ${CMAKE_CURRENT_LIST_DIR}/seleccion_programa.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET seleccion_programa)
  target_compile_definitions(seleccion_programa PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
