# The point table editor at 10^5 and 10^6 points: opening it (window, grid
# filled in both layouts) and accepting it unedited (the table read back), and
# the automatic sketch of 10^6 coded points; beside a plain text round trip
# of the same cells (snprintf out, strtod back).
vlm_add_bench(editor_puntos_ventana SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_puntos_ventana.cpp LIBS Vlm4_Varios)
if(TARGET editor_puntos_ventana)
  target_link_libraries(editor_puntos_ventana PRIVATE Qt6::Widgets)
endif()
