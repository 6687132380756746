# One pointer move of a point drag on a survey of 1 M points, 2 M triangles
# and 100 k polylines into a full-HD picture (goal < 16 ms a move), beside
# the full redraw of the same view that a move would cost without the drag's
# lists, and the bare copy of the kept picture every move starts with.
vlm_add_bench(arrastre_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/arrastre_bench.cpp LIBS vlm_shell)
if(TARGET arrastre_bench)
  target_link_libraries(arrastre_bench PRIVATE Qt6::Gui)
endif()
