# The library's terrain model class against CGAL's Delaunay triangulation
# (benchmark-only dependency).
find_package(CGAL QUIET)
if(CGAL_FOUND)
  set(_mdt_clase_cgal CGAL::CGAL)
else()
  set(_mdt_clase_cgal gmp mpfr)
endif()
vlm_add_bench(mdt_clase SOURCES ${CMAKE_CURRENT_LIST_DIR}/mdt_clase.cpp LIBS Vlm4_Mdt ${_mdt_clase_cgal})
