# The classic triangulation service against CGAL (benchmark-only dependency).
find_package(CGAL QUIET)
if(CGAL_FOUND)
  set(_clasico_bench_cgal CGAL::CGAL)
else()
  set(_clasico_bench_cgal gmp mpfr)
endif()
vlm_add_bench(terrain_clasico SOURCES ${CMAKE_CURRENT_LIST_DIR}/terrain_clasico.cpp LIBS Vlm4_Printer ${_clasico_bench_cgal})
