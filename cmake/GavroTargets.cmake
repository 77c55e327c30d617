# One call per library (gavro_library) and per test runner (gavro_test_runner)
# gives it what keeps the build fast: the shared precompiled header, unity
# batches and, for runners, unoptimised code and tests run in a few shards.

set(GAVRO_PCH_DIR ${CMAKE_CURRENT_LIST_DIR})
set(GAVRO_TEST_SHARDS 4 CACHE STRING "Processes (CTest tests) per test runner")
# Test code is compiled for speed of building, not of running.
set(GAVRO_TEST_COMPILE_OPTIONS -O0 -g1)

# Headers precompiled once for every library, logic and ui alike; each
# library reuses the one precompiled header, so its flags must match the
# libraries'. Qt Core and Gui only: a logic library links no widgets, and the
# Widgets and PrintSupport defines of the ui libraries appear in no header
# here, so the ui libraries reuse it as it is (their widget headers are
# their own includes). The Qt classes most sources use, not whole modules: a
# smaller header is loaded faster by every compile.
set(GAVRO_PCH_HEADERS
  <QString> <QStringList> <QByteArray> <QDate> <QDateTime> <QVariant> <QList> <QMap> <QHash> <QSet>
  <QDir> <QFile> <QFileInfo> <QObject> <QPointer> <QRegularExpression> <QTimer> <QCoreApplication>
  <QKeyEvent> <QPainter>
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <mutex> <optional>
  <set> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
add_library(gavro_pch STATIC ${GAVRO_PCH_DIR}/pch.cpp)
target_link_libraries(gavro_pch PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(gavro_pch PRIVATE ${GAVRO_PCH_HEADERS})
set_target_properties(gavro_pch PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)

if(GAVRO_BUILD_TESTS)
  # Qt's test library without the folders Qt6::Test defines for QFINDTESTDATA
  # (absolute paths: no compile of a runner could be shared between clones).
  add_library(gavro_qttest INTERFACE)
  get_target_property(_qttest_inc Qt6::Test INTERFACE_INCLUDE_DIRECTORIES)
  target_include_directories(gavro_qttest SYSTEM INTERFACE ${_qttest_inc})
  target_link_libraries(gavro_qttest INTERFACE "$<TARGET_FILE:Qt6::Test>" Qt6::Core Qt6::Gui)
  target_compile_definitions(gavro_qttest INTERFACE QT_TESTLIB_LIB)
  # The runners' own: the libraries' headers plus the test frameworks, built
  # with the runners' flags. Without Qt6::Test and <QtTest>: Qt6::Test defines
  # QT_TESTCASE_BUILDDIR, which differs per runner, and GCC refuses a header
  # made with another value of it.
  add_library(gavro_test_pch STATIC ${GAVRO_PCH_DIR}/pch.cpp)
  target_link_libraries(gavro_test_pch PRIVATE Qt6::Core Qt6::Gui GTest::gtest GTest::gmock)
  target_compile_options(gavro_test_pch PRIVATE ${GAVRO_TEST_COMPILE_OPTIONS})
  target_precompile_headers(gavro_test_pch PRIVATE ${GAVRO_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  set_target_properties(gavro_test_pch PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
endif()

# Unity batches of a target made: its .cpp files, GAVRO_UNITY_BATCH_SIZE to a
# batch file in the build tree that includes each by its path relative to the
# batch, so the batch's text is the same in every clone. Left out: sources
# with flags of their own (SKIP_UNITY_BUILD_INCLUSION) and sources that
# include their own moc output.
function(gavro_unity target)
  if(NOT GAVRO_UNITY)
    return()
  endif()
  get_target_property(_src ${target} SOURCES)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_lotes)
  set(_incluidos)
  set(_lotes)
  set(_texto "")
  set(_n 0)
  set(_i 0)
  foreach(s IN LISTS _src)
    if(NOT s MATCHES "\\.(cpp|cxx)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE _abs)
    get_source_file_property(_fora ${_abs} SKIP_UNITY_BUILD_INCLUSION)
    if(_fora)
      continue()
    endif()
    file(STRINGS ${_abs} _moc REGEX "#include \"[^\"]*\\.moc\"")
    if(_moc)
      continue()
    endif()
    file(RELATIVE_PATH _rel ${_dir} ${_abs})
    string(APPEND _texto "#include \"${_rel}\"\n")
    list(APPEND _incluidos ${_abs})
    math(EXPR _n "${_n} + 1")
    if(_n EQUAL GAVRO_UNITY_BATCH_SIZE)
      file(CONFIGURE OUTPUT ${_dir}/lote_${_i}.cpp CONTENT "${_texto}" @ONLY)
      list(APPEND _lotes ${_dir}/lote_${_i}.cpp)
      math(EXPR _i "${_i} + 1")
      set(_texto "")
      set(_n 0)
    endif()
  endforeach()
  if(_n GREATER 0)
    file(CONFIGURE OUTPUT ${_dir}/lote_${_i}.cpp CONTENT "${_texto}" @ONLY)
    list(APPEND _lotes ${_dir}/lote_${_i}.cpp)
  endif()
  if(_incluidos)
    set_source_files_properties(${_incluidos} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${_lotes})
  endif()
endfunction()

# The shared precompiled header and the unity batches of a library target
# already made.
# moc only for a target that has a class to moc: otherwise its empty moc
# source would still be compiled, with the precompiled header.
function(gavro_moc target)
  get_target_property(_src ${target} SOURCES)
  foreach(s IN LISTS _src)
    if(NOT s MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE _abs)
    file(STRINGS ${_abs} _q REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(_q)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(gavro_library_settings target)
  target_precompile_headers(${target} REUSE_FROM gavro_pch)
  # A global function no header declares fails the library's build.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DARQUIVO=$<TARGET_FILE:${target}> -DFONTES=${PROJECT_SOURCE_DIR}
      -P ${PROJECT_SOURCE_DIR}/cmake/VerificaDeclaradas.cmake
    VERBATIM)
  # At the end of the folder's CMakeLists, once its sources have their properties.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL gavro_unity [[${target}]])")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL gavro_moc [[${target}]])")
endfunction()

# PCH and flags of test code (runners and test kits).
function(gavro_test_settings target)
  target_compile_options(${target} PRIVATE ${GAVRO_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM gavro_test_pch)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL gavro_unity [[${target}]])")
  cmake_language(EVAL CODE "cmake_language(DEFER CALL gavro_moc [[${target}]])")
endfunction()

# gavro_library(<name> [DIRS <folder>...] [EXCLUDE <file>...])
# A static library of the .cpp/.h of the given folders (default: the current
# one), relative to the current source folder.
function(gavro_library name)
  cmake_parse_arguments(A "" "" "DIRS;EXCLUDE" ${ARGN})
  if(NOT A_DIRS)
    set(A_DIRS .)
  endif()
  set(_src)
  foreach(d ${A_DIRS})
    cmake_path(ABSOLUTE_PATH d BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    string(REGEX REPLACE "/$" "" d "${d}")
    file(GLOB _s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
    list(APPEND _src ${_s})
  endforeach()
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM _src ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  add_library(${name} STATIC ${_src})
  gavro_library_settings(${name})
endfunction()

# gavro_test_library(<name> <folder>): test support code (no tests of its own).
function(gavro_test_library name dir)
  file(GLOB _s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  add_library(${name} STATIC ${_s})
  gavro_test_settings(${name})
endfunction()

# gavro_test_runner(<lib> [CORE|GUI]): the runner <lib>_tests of <lib>'s
# tests/ folder, registered as GAVRO_TEST_SHARDS CTest tests; each runs every
# N-th test of the runner in one process (the test kit's main reads
# --gavro_shard=I/N). Its application object: a QApplication (windows), or
# for a logic library a QCoreApplication (CORE) or a QGuiApplication (GUI:
# its reports paint). A logic runner left with the QApplication links Qt
# Widgets, which the runners' check refuses.
function(gavro_test_runner lib)
  if(NOT GAVRO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "CORE;GUI" "" "" ${ARGN})
  file(GLOB_RECURSE _tsrc CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT _tsrc)
    return()
  endif()
  if(A_CORE)
    set(_main testkit_main_core)
  elseif(A_GUI)
    set(_main testkit_main_gui)
  else()
    set(_main testkit_main_widgets)
  endif()
  if(A_CORE OR A_GUI)
    set_property(GLOBAL APPEND PROPERTY GAVRO_RUNNERS_LOGICOS ${lib}_tests)
  endif()
  add_executable(${lib}_tests ${_tsrc})
  target_link_libraries(${lib}_tests PRIVATE ${lib} ${_main} testkit GTest::gtest GTest::gmock)
  gavro_test_settings(${lib}_tests)
  math(EXPR _last "${GAVRO_TEST_SHARDS} - 1")
  foreach(i RANGE ${_last})
    add_test(NAME ${lib}_tests/${i}
      COMMAND ${lib}_tests --gavro_shard=${i}/${GAVRO_TEST_SHARDS} --gtest_brief=1)
    set_tests_properties(${lib}_tests/${i} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()
