# The data grid at 10^4, 10^5 and 10^6 rows of 8 columns: fill, apply
# formats, tab-separated paste, copy-all, table file write and read, delete
# empty rows; beside Python's csv module reading the same text.
vlm_add_bench(tabla_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tabla_bench.cpp LIBS Vlm4_Tabla)
if(TARGET tabla_bench)
  target_link_libraries(tabla_bench PRIVATE Qt6::Widgets)
endif()
