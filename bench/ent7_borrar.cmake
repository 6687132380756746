# Deleting a tenth of the points of a survey-sized drawing through the
# selection, beside a plain std::remove_if compaction of the same arrays.
vlm_add_bench(ent7_borrar SOURCES ${CMAKE_CURRENT_LIST_DIR}/ent7_borrar.cpp LIBS vlm_core_entities)
