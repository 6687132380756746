vlm_add_bench(bench_persist SOURCES ${CMAKE_CURRENT_LIST_DIR}/persist_codec.cpp LIBS vlm_types)
