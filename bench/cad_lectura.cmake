# Reading a CAD drawing of 10^6 entities (VLM_BENCH_ENTIDADES to change it)
# into a drawing record, against only walking the same entities and copying
# their coordinates.
vlm_add_bench(cad_lectura SOURCES ${CMAKE_CURRENT_LIST_DIR}/cad_lectura.cpp LIBS Vlm4_ZWCAD26x64_lectura)
