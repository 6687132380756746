# A 20000 x 20000 JPEG orthophoto (made by GDAL in the system's temporary
# folder at the first run) shown in a full-HD view at full extent and zoomed
# in to one photo pixel per screen pixel, with the peak memory of the run,
# beside GDAL reading the same windows at the same output sizes.
vlm_add_bench(foto_raster SOURCES ${CMAKE_CURRENT_LIST_DIR}/foto_raster.cpp LIBS vlm_render)
if(TARGET foto_raster)
  target_link_libraries(foto_raster PRIVATE Qt6::Gui)
endif()
