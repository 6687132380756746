# A 2 M-triangle surface (1001 x 1001 points) written to LandXML from the
# drawing and read back into it, beside a bare formatting of the same
# numbers and pugixml's parse of the same text alone.
vlm_add_bench(landxml_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/landxml.cpp LIBS vlm_exchange_landxml)
if(TARGET landxml_bench)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
  target_link_libraries(landxml_bench PRIVATE PkgConfig::PUGIXML)
endif()
