# Per-layer counts of 200 layers over 1 M entities (Capis, one pass) beside
# a bare counting loop over the same arrays and the layer-by-layer scan.
vlm_add_bench(capas_capis SOURCES ${CMAKE_CURRENT_LIST_DIR}/capas_capis.cpp LIBS vlm_core_entities)
