# The preview segments of a dragged selection, per mouse move.
vlm_add_bench(ent7_tramos SOURCES ${CMAKE_CURRENT_LIST_DIR}/ent7_tramos.cpp LIBS vlm_core_entities)
