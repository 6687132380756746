vlm_add_bench(bench_project_vel SOURCES ${CMAKE_CURRENT_LIST_DIR}/project_vel.cpp LIBS vlm_project)
