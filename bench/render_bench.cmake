# Automatic contour labels on long contours, beside one plain pass over their
# vertices; block insertions through the model's block drawing, beside
# painting the same strokes already placed.
vlm_add_bench(render_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp LIBS vlm_render)
