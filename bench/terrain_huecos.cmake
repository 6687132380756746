# The hollow inner perimeters and the polyline volume on large terrain models.
vlm_add_bench(terrain_huecos SOURCES ${CMAKE_CURRENT_LIST_DIR}/terrain_huecos.cpp LIBS vlm_terrain Vlm4_Sis)
