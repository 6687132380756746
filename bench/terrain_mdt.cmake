# The fast terrain model against CGAL (benchmark-only dependency).
find_package(CGAL QUIET)
if(CGAL_FOUND)
  set(_terrain_bench_cgal CGAL::CGAL)
else()
  set(_terrain_bench_cgal gmp mpfr)
endif()
vlm_add_bench(terrain_mdt SOURCES ${CMAKE_CURRENT_LIST_DIR}/terrain_mdt.cpp LIBS vlm_terrain Vlm4_Trilat ${_terrain_bench_cgal})
