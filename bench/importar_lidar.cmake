# File > "LiDAR (LAS/LAZ)..." on a LAS of 10^7 points (VLM_BENCH_PUNTOS to
# change it) through the installed program: from the command to the cloud
# drawn in its new drawing (conversion, preview, import, the sort by height,
# the redraw), whole (spacing 0) and with the preview's own entry (Enter),
# beside a plain sort of the same heights with their indices; and the E57
# command on a scan of the same points beside the LAS command on a LAS of them;
# the command on the tile's LAZ in chunks of 50 000 points beside it on the LAS.
vlm_add_bench(importar_lidar SOURCES ${CMAKE_CURRENT_LIST_DIR}/importar_lidar.cpp LIBS vlm_programa vlm_shell vlm_render vlm_platform_lidar)
if(TARGET importar_lidar)
  add_dependencies(importar_lidar las2txt e572las escribe_laz)
  target_compile_definitions(importar_lidar PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources"
    VLM_ESCRIBE_LAZ="$<TARGET_FILE:escribe_laz>")
endif()
