# A drag-pan step of the drawing area over a survey-sized drawing (the image
# moved with the pointer, no redraw until the release), beside one full
# redraw of the same drawing through the installed painters.
vlm_add_bench(vista_desplaza SOURCES ${CMAKE_CURRENT_LIST_DIR}/vista_desplaza.cpp LIBS vlm_shell vlm_render)
