# Reading a survey of 10^7 points (VLM_BENCH_LINEAS to change it) from disk
# with each separator reader; bench/puntos_ascii_ref.sh times `wc -l` (the
# I/O floor), Python's csv module and numpy on the same files.
vlm_add_bench(puntos_ascii SOURCES ${CMAKE_CURRENT_LIST_DIR}/puntos_ascii.cpp LIBS Vlm4_Ascii_nucleo)
