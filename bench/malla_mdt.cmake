# The terrain grid at 1 m over 1 km^2 (10^6 nodes) on a model of 10^6 random
# points (2 M triangles), beside gdal_grid's linear interpolation of the same
# points at the same nodes.
vlm_add_bench(malla_mdt SOURCES ${CMAKE_CURRENT_LIST_DIR}/malla_mdt.cpp LIBS vlm_terrain vlm_services)
