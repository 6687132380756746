# The points inside a polyline added to the selection and the points at
# height 0 removed, on 10 M points, beside shapely's prepared polygon.
vlm_add_bench(puntos_interiores SOURCES ${CMAKE_CURRENT_LIST_DIR}/puntos_interiores.cpp
  LIBS vlm_commands_pasos vlm_commands_entidades)
if(TARGET puntos_interiores)
  target_compile_definitions(puntos_interiores PRIVATE VLM_BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
endif()
