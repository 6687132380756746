# Clipping 10^6 points in 10^4 polylines by a closed polyline, and a region
# from 10^5 segments; bench/recortes_shapely.py times shapely (GEOS) on the
# same data for the comparison.
vlm_add_bench(recortes_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/recortes_bench.cpp LIBS vlm_core_entities)
