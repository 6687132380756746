# A LiDAR cloud of 10^7 points (VLM_BENCH_PUNTOS to change it): the LAS file
# converted to the import's text (bytes of LAS per second of wall clock,
# beside a plain fread + snprintf converter doing the same work and a plain
# read of the same bytes), and the text imported into the buffer and copied
# into a drawing's point arrays, with the heap's peak against the size of
# those arrays.
vlm_add_bench(lidar SOURCES ${CMAKE_CURRENT_LIST_DIR}/lidar.cpp LIBS vlm_platform_lidar Vlm4_Laz)
