# 100 000 texts of the text layer drawn into a 1920x1080 image, beside one
# plain QPainter::drawText of the same strings at the same points (goal:
# at most twice the reference).
vlm_add_bench(textos_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/textos_bench.cpp LIBS vlm_render)
