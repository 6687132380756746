# The redraw of a 50 km axis of 500 vertices once computed, beside the same
# redraw computing the axis again each time.
vlm_add_bench(eje_planta SOURCES ${CMAKE_CURRENT_LIST_DIR}/eje_planta.cpp LIBS vlm_roads_alineacion)
