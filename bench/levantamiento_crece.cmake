# A generated LiDAR-like survey of 10 M and 30 M points in one run, opened,
# triangulated ("Crear el MDT"), contoured and saved through the installed
# program, its own view offscreen at 1920 x 1080: each step's time and
# resident peak, so the growth from one size to the other shows.
vlm_add_bench(levantamiento_crece SOURCES ${CMAKE_CURRENT_LIST_DIR}/levantamiento_crece.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET levantamiento_crece)
  target_compile_definitions(levantamiento_crece PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
