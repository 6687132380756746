# One command through the dispatcher frame on the survey-sized drawing (no
# undo copy), beside a plain bounds pass over the same arrays.
vlm_add_bench(despacho_orden SOURCES ${CMAKE_CURRENT_LIST_DIR}/despacho_orden.cpp LIBS vlm_commands)
