# A LAZ cloud of one-point blocks and one of blocks of 50 000 points, of point
# formats 1 and 3 (1 million points, VLM_BENCH_PUNTOS to change it), converted
# to the import's text by the LiDAR converter, beside the LAS of the same
# points converted the same way, and the decoder's cost a block on smaller
# files of small blocks; the same flight as LAS 1.4 of point formats 6 and 7
# and its LAZ of layered chunks of 50 000 points, beside that LAS.
vlm_add_bench(laz_conversion SOURCES ${CMAKE_CURRENT_LIST_DIR}/laz_conversion.cpp)
if(TARGET laz_conversion)
  add_dependencies(laz_conversion las2txt escribe_laz)
  target_compile_definitions(laz_conversion PRIVATE VLM_LAS2TXT="$<TARGET_FILE:las2txt>"
    VLM_ESCRIBE_LAZ="$<TARGET_FILE:escribe_laz>")
endif()
