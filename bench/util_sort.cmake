vlm_add_bench(util_sort SOURCES ${CMAKE_CURRENT_LIST_DIR}/util_sort.cpp LIBS vlm_core_util)
