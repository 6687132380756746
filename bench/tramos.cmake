# The preview segments of a dragged selection, per mouse move.
vlm_add_bench(tramos SOURCES ${CMAKE_CURRENT_LIST_DIR}/tramos.cpp LIBS vlm_core_entities)
