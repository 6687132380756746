# Profile service: the quick profile between two points and the profile of a
# 1000-segment polyline over a 2 M-triangle model, beside the full scan of
# every triangle the profile would make without its index.
vlm_add_bench(perfiles_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/perfiles_bench.cpp LIBS Vlm4_Perf)
