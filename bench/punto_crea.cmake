# Appending points one by one through Punto_crea, beside std::vector
# push_back of the same records, at three sizes up to 1 M.
vlm_add_bench(punto_crea SOURCES ${CMAKE_CURRENT_LIST_DIR}/punto_crea.cpp LIBS vlm_core_entities)
