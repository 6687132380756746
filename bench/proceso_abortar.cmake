# The abort check of long loops: 10^6 Pregunta_Abortar calls of an idle and
# of a running process (goal: under 50 ms), beside the settings read it
# replaces.
vlm_add_bench(proceso_abortar SOURCES ${CMAKE_CURRENT_LIST_DIR}/proceso_abortar.cpp LIBS vlm_services)
