# The point table's repair after an edit that deleted 10 000 rows: the
# old-to-new map from the returned rows and one renumbering pass over the
# triangles and polylines, at three drawing sizes.
vlm_add_bench(editor_puntos SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_puntos.cpp LIBS vlm_core_entities)
