# The typical section fitted to the cross-sections of a 20 km road.
vlm_add_bench(seccion_tipo SOURCES ${CMAKE_CURRENT_LIST_DIR}/seccion_tipo.cpp LIBS vlm_roads_movimiento)
