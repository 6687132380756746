# The terrain grid at 1 m over 1 km^2 (10^6 nodes) on a model of 10^6 random
# points (2 M triangles), beside gdal_grid's linear interpolation of the same
# points at the same nodes, and the grid marking its nodes on a view as the program does.
vlm_add_bench(malla_mdt SOURCES ${CMAKE_CURRENT_LIST_DIR}/malla_mdt.cpp LIBS vlm_terrain vlm_services vlm_render)
if(TARGET malla_mdt)
  target_link_libraries(malla_mdt PRIVATE Qt6::Gui)
endif()
