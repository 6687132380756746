# The project sent to the CAD: a grid of 10^6 points (VLM_BENCH_LADO points a
# side) with its 2 M triangles drawn by the bridge into the in-memory CAD and
# saved as DXF, against the DXF writer writing the same points and faces
# straight (VLM_BENCH_CARPETA, else the run's own temporary folder).
vlm_add_bench(puente_cad SOURCES ${CMAKE_CURRENT_LIST_DIR}/puente_cad.cpp LIBS Vlm4_ZWCAD26x64)
