# Reading a 1000 × 1000 ESRI ASCII grid (header by keyword, every value
# checked), beside a bare std::from_chars pass over the same text.
vlm_add_bench(rejilla_asc SOURCES ${CMAKE_CURRENT_LIST_DIR}/rejilla_asc.cpp LIBS vlm_core_model)
