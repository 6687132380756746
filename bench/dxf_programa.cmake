# File > DXF export (1411) of a 1 M-point project with its terrain model and
# contours, the points' numbers shown, through the installed program: to its
# options window, and the whole export; beside the writer alone writing the
# same points, contours and faces in the same run.
vlm_add_bench(dxf_programa SOURCES ${CMAKE_CURRENT_LIST_DIR}/dxf_programa.cpp LIBS vlm_programa vlm_shell vlm_render Vlm4_Dxf_e)
if(TARGET dxf_programa)
  target_compile_definitions(dxf_programa PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
