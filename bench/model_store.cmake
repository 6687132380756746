vlm_add_bench(bench_model_store SOURCES ${CMAKE_CURRENT_LIST_DIR}/model_store.cpp LIBS vlm_core_model)
