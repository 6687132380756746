# MDT > "Crear el MDT" on the LiDAR-like survey with its break polylines
# through the installed program, from the command to the finished picture,
# beside its points inserted one by one and beside the lattice of as many
# points (the fast method), in the same run.
vlm_add_bench(crear_mdt_levantamiento SOURCES ${CMAKE_CURRENT_LIST_DIR}/crear_mdt_levantamiento.cpp LIBS vlm_programa vlm_shell vlm_render)
if(TARGET crear_mdt_levantamiento)
  target_compile_definitions(crear_mdt_levantamiento PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
