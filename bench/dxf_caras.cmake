# Writing a terrain model of 10^6 triangles (VLM_BENCH_CARAS to change it) as
# DXF 3D faces through the export class, against `cat` copying a file of the
# same size in the same folder (VLM_BENCH_CARPETA, else the run's own temporary folder).
vlm_add_bench(dxf_caras SOURCES ${CMAKE_CURRENT_LIST_DIR}/dxf_caras.cpp LIBS Vlm4_Dxf_e)
