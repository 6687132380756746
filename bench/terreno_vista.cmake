# The terrain model in the plan view: 2 M filled triangles into a full-HD
# image beside a plain QPainter fill of the same triangles, and the triangle
# layers of 500 parcels over 2 M triangles beside shapely's STRtree on the
# same test points.
vlm_add_bench(terreno_vista SOURCES ${CMAKE_CURRENT_LIST_DIR}/terreno_vista.cpp LIBS vlm_render)
if(TARGET terreno_vista)
  target_link_libraries(terreno_vista PRIVATE Qt6::Gui)
  target_compile_definitions(terreno_vista PRIVATE
    VLM_CAPAS_REF="${CMAKE_CURRENT_LIST_DIR}/terreno_capas_ref.py")
endif()
