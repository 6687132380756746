# Opening and saving a LiDAR-sized project through the installed program, its
# own view offscreen at 1920 x 1080, beside the program's own read and a copy
# of the file's bytes and a plain write and flush of them.
vlm_add_bench(abrir_guardar SOURCES ${CMAKE_CURRENT_LIST_DIR}/abrir_guardar.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET abrir_guardar)
  target_compile_definitions(abrir_guardar PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
