# The window selection's passes over 1 M and 10 M surveyed points (time to the
# marked list), beside numpy's mask of the same coordinates.
vlm_add_bench(ventana_seleccion SOURCES ${CMAKE_CURRENT_LIST_DIR}/ventana_seleccion.cpp LIBS vlm_commands_seleccion)
