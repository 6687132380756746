# The cross-sections of a 21 km linear-work axis every 20 m over a
# 2 M-triangle model through the installed program (goal: under 3 s), and
# the whole linear-work driver on it.
vlm_add_bench(obra_secciones SOURCES ${CMAKE_CURRENT_LIST_DIR}/obra_secciones.cpp LIBS vlm_programa vlm_shell)
if(TARGET obra_secciones)
  target_compile_definitions(obra_secciones PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
