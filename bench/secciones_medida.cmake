# A 20 km road's 1000 cross-sections measured against their typical section
# and annotated (regions, header, frame, label block with accumulated
# volumes, band), beside the cut and fill areas alone of the same sections.
vlm_add_bench(secciones_medida SOURCES ${CMAKE_CURRENT_LIST_DIR}/secciones_medida.cpp LIBS vlm_secciones_medida)
