# Profile service: the quick profile between two points, the profile of a
# 1000-segment polyline and 1000 cross-sections of a 20 km axis over a
# 2 M-triangle model, beside the full scan of every triangle the profile
# would make without its index and the listing of the model's sides.
vlm_add_bench(perfiles_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/perfiles_bench.cpp LIBS Vlm4_Perf)
