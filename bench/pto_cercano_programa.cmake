# The first pick after a point is moved, through the installed program on a
# 5 M-point lattice, beside the indexed search alone and the plain scan.
vlm_add_bench(pto_cercano_programa SOURCES ${CMAKE_CURRENT_LIST_DIR}/pto_cercano_programa.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET pto_cercano_programa)
  target_compile_definitions(pto_cercano_programa PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
