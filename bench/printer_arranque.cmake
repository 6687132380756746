vlm_add_bench(printer_arranque SOURCES ${CMAKE_CURRENT_LIST_DIR}/printer_arranque.cpp LIBS Vlm4_Printer)
