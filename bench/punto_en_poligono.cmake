# The shared point-in-polygon test prepared once per outline, beside the
# plain winding test over every side.
vlm_add_bench(punto_en_poligono SOURCES ${CMAKE_CURRENT_LIST_DIR}/punto_en_poligono.cpp LIBS vlm_core_entities)
