vlm_add_bench(terrain_radix SOURCES ${CMAKE_CURRENT_LIST_DIR}/terrain_radix.cpp LIBS vlm_terrain)
