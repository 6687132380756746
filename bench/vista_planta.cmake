# The full redraw of the plan view (points, colour bands, fast contours) on a
# LiDAR-sized model into a 1920x1080 picture, each renderer beside plain
# QPainter drawing of the same geometry.
vlm_add_bench(vista_planta_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/vista_planta_bench.cpp LIBS vlm_render)
