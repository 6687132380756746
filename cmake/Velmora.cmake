# Helpers shared by every module's CMakeLists.txt.

# vlm_add_tests(<name> SOURCES <files...> LIBS <targets...> [QT] [MAIN_PROPIO] [RECURSOS] [COSTE <n>]
#               [PREFIJO <text>])
# One GoogleTest executable per module; QT gives it a QApplication (offscreen);
# MAIN_PROPIO: the sources bring their own main (with QT: offscreen still).
# RECURSOS: VLM_RECURSOS names the program folder of the repository and
# VLM_DATOS the module's tests/data.
# COSTE: ctest starts tests of a higher cost first; given to the few that run
# for minutes, so that a parallel run does not end on one of them alone.
# PREFIJO: put before each ctest name, for a second binary of the same tests.
# Each test process runs with its own temporary settings and data folders,
# and draws with the fonts of scripts/setup.sh only (set by the test mains
# of testing/).
function(vlm_add_tests name)
  if(NOT VLM_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT;MAIN_PROPIO;RECURSOS;SOLO" "COSTE;PREFIJO" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_MAIN_PROPIO)
    target_link_libraries(${name} PRIVATE ${T_LIBS} vlm_testing_support)
    if(T_QT)
      target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    endif()
  elseif(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} vlm_testing_qt)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} vlm_testing)
  endif()
  target_compile_definitions(${name} PRIVATE VLM_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  if(T_RECURSOS)
    target_compile_definitions(${name} PRIVATE VLM_RECURSOS="${CMAKE_SOURCE_DIR}/resources"
      VLM_DATOS="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  endif()
  # Qt's platform plugins and font cache keep allocations alive past exit;
  # leak checking stays on for the modules that do not start Qt.
  # One value per property: the discovery script splits a list value into
  # separate property names, so a second variable would be lost.
  set(_props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # Each binary's tests carry its name as their label, so that a build that
  # makes only some binaries (CI's Release run) runs just theirs.
  list(APPEND _props LABELS ${name})
  if(T_QT)
    list(APPEND _props ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=set:detect_leaks=0")
  endif()
  if(T_COSTE)
    list(APPEND _props COST ${T_COSTE})
  endif()
  # SOLO: the binary's tests run with no other test beside them.
  if(T_SOLO)
    list(APPEND _props RUN_SERIAL TRUE)
  endif()
  # Each test passes only when its run reaches its end: ctest starts it
  # through a script that sees a run cut short (GoogleTest's premature-exit
  # file), as a zero exit status alone would not.
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/hasta_el_final.sh)
  gtest_discover_tests(${name}
    TEST_PREFIX "${T_PREFIJO}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${_props})
endfunction()

# vlm_add_bench(<name> SOURCES <files...> LIBS <targets...>)
function(vlm_add_bench name)
  if(NOT VLM_BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  # A benchmark of a module left out of this configuration is left out too.
  foreach(_lib IN LISTS B_LIBS ITEMS vlm_test_programa)
    if(NOT TARGET ${_lib})
      return()
    endif()
  endforeach()
  # The references some of them time run through vlm_test_programa (testing/).
  if(NOT VLM_BENCH_LINK)
    add_library(${name} OBJECT ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} vlm_test_programa benchmark::benchmark)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} vlm_test_programa benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
