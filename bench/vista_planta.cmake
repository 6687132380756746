# The full redraw of the plan view (points, colour bands, fast contours) on a
# LiDAR-sized model into a 1920x1080 picture, each renderer beside plain
# QPainter drawing of the same geometry; then a 10 M-point, 20 M-triangle
# drawing redrawn in tiles on threads, beside the one-painter loops and the
# plain-QPainter floor in the same run.
vlm_add_bench(vista_planta_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/vista_planta_bench.cpp LIBS vlm_render)
