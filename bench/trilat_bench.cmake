# Contour lines: 2 M triangles × 200 levels, beside matplotlib's tricontour on
# the same triangles, timed by a python timer the benchmark calls.
vlm_add_bench(trilat_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/trilat_bench.cpp LIBS Vlm4_Trilat)
if(TARGET trilat_bench)
  target_compile_definitions(trilat_bench PRIVATE
    VLM_TRICONTOUR_REF="${CMAKE_SOURCE_DIR}/libs/Vlm4_Trilat/tests/tricontour_ref.py")
endif()
