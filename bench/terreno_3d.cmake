# The terrain model in the 3D view and its point searches on 2 M triangles:
# one full frame (projection, depth sort, shaded fill at 1920 x 1080) beside
# the fill alone in plan, and 10^6 point locations beside the grid's own
# closed-form cell lookup.
vlm_add_bench(terreno_3d SOURCES ${CMAKE_CURRENT_LIST_DIR}/terreno_3d.cpp LIBS vlm_render vlm_terrain)
if(TARGET terreno_3d)
  target_link_libraries(terreno_3d PRIVATE Qt6::Gui)
endif()
