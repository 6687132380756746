# The volume between two terrain models of 2 M triangles each over 1 km2 at an
# interval of 1 m (10^6 grid nodes): the whole command without its dialog,
# and its three computing steps alone. bench/volumen_gdal.sh runs the
# gdal_grid + gdal_calc pipeline on the same points for time and volume.
vlm_add_bench(volumen_dos_mdt SOURCES ${CMAKE_CURRENT_LIST_DIR}/volumen_dos_mdt.cpp LIBS vlm_terrain)
