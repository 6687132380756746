# Radiation field book: one recompute of a book of 10^4 rows over 10^4 known
# points, beside the linear first-match scans the lookups replace.
vlm_add_bench(radiacion_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/radiacion_bench.cpp LIBS Vlm4_Rad)
