# 10^6 polyline vertices drawn into a 1920 x 1080 image by the polyline
# painter, beside QPainter::drawPolyline of the same points.
vlm_add_bench(polilineas_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/polilineas_bench.cpp LIBS vlm_render)
