# The point snap on survey-sized drawings: the k-d tree searches beside the
# plain scans of the same queries.
vlm_add_bench(pto_cercano SOURCES ${CMAKE_CURRENT_LIST_DIR}/pto_cercano.cpp LIBS vlm_shell)
