# Curvado > "Calcular curvas de nivel" at 40 and 200 levels on the 10 M-point
# lattice through the installed program, its own view offscreen at 1920 x
# 1080, from the command to the finished picture, beside the same command on
# one thread.
vlm_add_bench(curvado_orden SOURCES ${CMAKE_CURRENT_LIST_DIR}/curvado_orden.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET curvado_orden)
  target_compile_definitions(curvado_orden PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
