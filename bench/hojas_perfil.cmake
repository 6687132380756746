# Profile sheets and clipping: 1000 cross-section sheets (sheets per second)
# and the clipping of two 10^5-point longitudinal lines, beside shapely's
# intersection of the same lines measured in the same run.
vlm_add_bench(hojas_perfil_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/hojas_perfil_bench.cpp LIBS Vlm4_Perf)
