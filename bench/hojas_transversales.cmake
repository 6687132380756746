# File > PDF of the cross-sections on their sheets for 500 sections read
# from a cross-section file, through the installed program (goal: under
# 10 s), beside the same pages drawn straight onto a PDF writer.
vlm_add_bench(hojas_transversales SOURCES ${CMAKE_CURRENT_LIST_DIR}/hojas_transversales.cpp LIBS vlm_programa vlm_shell)
if(TARGET hojas_transversales)
  target_compile_definitions(hojas_transversales PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources")
endif()
