# Deleting a tenth of the points of a survey-sized drawing through the
# selection, beside a plain std::remove_if compaction of the same arrays.
vlm_add_bench(borrar_seleccion SOURCES ${CMAKE_CURRENT_LIST_DIR}/borrar_seleccion.cpp LIBS vlm_core_entities)
