# An E57 scan of 3 million points (VLM_BENCH_PUNTOS to change it) converted to
# LAS by the E57 converter, beside the LAS conversion of the same points to
# the import's text, each run as its own process: time and peak memory.
vlm_add_bench(e57_conversion SOURCES ${CMAKE_CURRENT_LIST_DIR}/e57_conversion.cpp LIBS vlm_platform_lidar)
if(TARGET e57_conversion)
  add_dependencies(e57_conversion e572las las2txt)
  target_compile_definitions(e57_conversion PRIVATE VLM_E572LAS="$<TARGET_FILE:e572las>"
    VLM_LAS2TXT="$<TARGET_FILE:las2txt>")
endif()
