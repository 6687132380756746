# Geometry library: index sort of reals and the repeated-point search, each
# beside a plain reference (std::sort; a hash-grid search).
vlm_add_bench(geo_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/geo_bench.cpp LIBS Vlm4_Geo)
