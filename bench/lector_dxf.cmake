# Importing a DXF of about 100 MB (a terrain model of 3D faces, points and
# point blocks with attributes, written by ezdxf): the reading and the
# conversion into drawings, in MB/s. bench/lector_dxf_ref.py writes the file
# and times ezdxf.readfile and `ogrinfo -al -so` on it.
vlm_add_bench(lector_dxf SOURCES ${CMAKE_CURRENT_LIST_DIR}/lector_dxf.cpp LIBS Vlm4_Dxf_I)
if(TARGET lector_dxf)
  target_compile_definitions(lector_dxf PRIVATE VLM_BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
endif()
