# The shared point-in-polygon test prepared once per outline, beside the
# plain winding test over every side.
vlm_add_bench(ent7_poligono SOURCES ${CMAKE_CURRENT_LIST_DIR}/ent7_poligono.cpp LIBS vlm_core_entities)
