# The hover pass of the information tip on a LiDAR-sized drawing: the pass
# over the view's picking indexes beside the plain scans of the same queries.
vlm_add_bench(informacion SOURCES ${CMAKE_CURRENT_LIST_DIR}/informacion.cpp LIBS vlm_shell)
