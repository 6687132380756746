# The point and polyline picks under the cursor on a survey-sized drawing:
# the indexed searches beside the plain scans of the same queries.
vlm_add_bench(pol_cercana SOURCES ${CMAKE_CURRENT_LIST_DIR}/pol_cercana.cpp LIBS vlm_shell)
