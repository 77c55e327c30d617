# The floors of the build, lowest first. A library links only libraries of
# the floors below its own, and a folder's windows (<name>_ui) also its own
# logic (<name>); a logic library links no windows. The program's own
# libraries (the start and main window, then the list of every work window)
# are windows on the top floors. A new library joins a floor here; test and
# benchmark support (testkit, coretestkit, bench/) is linked by runners and
# benchmarks alone and stays out.
set(GAVRO_ANDARES
  "platform"
  "controls servidor_local"
  "core"
  "log"
  "pcasp documents"
  "checks registrations reports"
  "gen_common"
  "lrf annexes gen2026 gen2025 gen2024 gen2023 gen2022 gen2021 gen2020 gen2019 gen2018"
  "app"
  "programa")
set(GAVRO_PROGRAMA app programa)

# Which target each source belongs to and what each target links, written
# once the targets are made, and the two checks CTest runs over them (cheap,
# no build needed beyond the runners):
# - estrutura/andares: every library on its floor as above, and no file
#   includes from a folder above its own: a file includes only files of its
#   target or of a target its target links (a folder's tests/ counts as the
#   folder's library there). Executables (the program, runners, tools) are
#   leaves: they link what they need and their includes follow their links.
# - estrutura/logica_sem_widgets: no logic runner, and no tool without
#   windows, links Qt Widgets or Qt PrintSupport (their ELF NEEDED entries).

# Every target made in `dir` and below.
function(gavro_alvos_de dir out)
  get_property(_alvos DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS _subs)
    gavro_alvos_de(${s} _mais)
    list(APPEND _alvos ${_mais})
  endforeach()
  set(${out} ${_alvos} PARENT_SCOPE)
endfunction()

# The targets of this project that `alvo` links directly.
function(gavro_diretas alvo out)
  get_target_property(_tipo ${alvo} TYPE)
  if(_tipo STREQUAL "INTERFACE_LIBRARY")
    get_target_property(_libs ${alvo} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(_libs ${alvo} LINK_LIBRARIES)
  endif()
  set(_r)
  foreach(l IN LISTS _libs)
    if(TARGET ${l})
      get_target_property(_imp ${l} IMPORTED)
      if(NOT _imp)
        list(APPEND _r ${l})
      endif()
    endif()
  endforeach()
  set(${out} ${_r} PARENT_SCOPE)
endfunction()

# The targets of this project that `alvo` links, directly or not.
function(gavro_fecho alvo out)
  get_property(_feito GLOBAL PROPERTY GAVRO_FECHO_${alvo} SET)
  if(_feito)
    get_property(_r GLOBAL PROPERTY GAVRO_FECHO_${alvo})
    set(${out} ${_r} PARENT_SCOPE)
    return()
  endif()
  gavro_diretas(${alvo} _diretas)
  set(_r)
  foreach(l IN LISTS _diretas)
    gavro_fecho(${l} _sub)
    list(APPEND _r ${l} ${_sub})
  endforeach()
  list(REMOVE_DUPLICATES _r)
  set_property(GLOBAL PROPERTY GAVRO_FECHO_${alvo} ${_r})
  set(${out} ${_r} PARENT_SCOPE)
endfunction()

function(gavro_andares)
  gavro_alvos_de(${PROJECT_SOURCE_DIR} _alvos)
  set(_pasta_bench ${PROJECT_SOURCE_DIR}/bench)
  set(_fecho_bench)
  set(_mapa "")
  set(_n 0)
  foreach(andar IN LISTS GAVRO_ANDARES)
    string(REPLACE " " ";" andar "${andar}")
    string(APPEND _mapa "N|${_n}|${andar}\n")
    math(EXPR _n "${_n} + 1")
  endforeach()
  string(APPEND _mapa "P|programa|${GAVRO_PROGRAMA}\n")
  foreach(a IN LISTS _alvos)
    get_target_property(_tipo ${a} TYPE)
    if(NOT _tipo MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR a MATCHES "_pch$")
      continue()
    endif()
    gavro_fecho(${a} _f)
    get_target_property(_dir ${a} SOURCE_DIR)
    cmake_path(IS_PREFIX _pasta_bench ${_dir} _bench)
    # The benchmarks share the headers of bench/ (the "bench" floor, above all).
    if(_bench)
      list(APPEND _f bench)
      list(APPEND _fecho_bench ${_f})
    endif()
    string(APPEND _mapa "A|${a}|${_f}\n")
    if(_tipo STREQUAL "STATIC_LIBRARY" AND NOT a MATCHES "testkit" AND NOT _bench)
      gavro_diretas(${a} _libs)
      set(_diretas)
      foreach(l IN LISTS _libs)
        get_target_property(_tl ${l} TYPE)
        if(_tl STREQUAL "STATIC_LIBRARY")
          list(APPEND _diretas ${l})
        endif()
      endforeach()
      string(APPEND _mapa "L|${a}|${_diretas}\n")
    endif()
    get_target_property(_src ${a} SOURCES)
    # A runner's own headers too (its sources are its .cpp files).
    if(a MATCHES "_tests$")
      file(GLOB_RECURSE _h ${_dir}/tests/*.h)
      list(APPEND _src ${_h})
    endif()
    foreach(s IN LISTS _src)
      cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${_dir} NORMALIZE OUTPUT_VARIABLE _abs)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${_abs} _nosso)
      if(_nosso AND _abs MATCHES "\\.(cpp|cxx|h)$")
        file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_abs})
        string(APPEND _mapa "F|${a}|${_rel}\n")
      endif()
    endforeach()
  endforeach()
  if(_fecho_bench)
    list(REMOVE_DUPLICATES _fecho_bench)
    string(APPEND _mapa "A|bench|${_fecho_bench}\n")
    file(GLOB_RECURSE _h RELATIVE ${PROJECT_SOURCE_DIR} ${_pasta_bench}/*.h)
    foreach(h IN LISTS _h)
      string(APPEND _mapa "F|bench|${h}\n")
    endforeach()
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/andares.txt "${_mapa}")

  if(NOT GAVRO_BUILD_TESTS)
    return()
  endif()
  add_test(NAME estrutura/andares
    COMMAND ${CMAKE_COMMAND} -DFONTES=${PROJECT_SOURCE_DIR} -DMAPA=${PROJECT_BINARY_DIR}/andares.txt
      -P ${PROJECT_SOURCE_DIR}/cmake/VerificaAndares.cmake)
  # The logic runners (CORE or GUI), and the tools that link no windows.
  get_property(_logicos GLOBAL PROPERTY GAVRO_RUNNERS_LOGICOS)
  foreach(a IN LISTS _alvos)
    get_target_property(_tipo ${a} TYPE)
    if(NOT _tipo STREQUAL "EXECUTABLE" OR a MATCHES "_tests$")
      continue()
    endif()
    gavro_fecho(${a} _f)
    # A tool that shows a window of its own says so (GAVRO_JANELAS).
    get_target_property(_janelas ${a} GAVRO_JANELAS)
    if(NOT _janelas)
      set(_janelas FALSE)
    endif()
    foreach(l IN LISTS _f)
      if(l MATCHES "_ui$|^app$|^programa$|^testkit_main_widgets$")
        set(_janelas TRUE)
      endif()
    endforeach()
    if(NOT _janelas)
      list(APPEND _logicos ${a})
    endif()
  endforeach()
  set(_arquivos)
  foreach(r IN LISTS _logicos)
    list(APPEND _arquivos "$<TARGET_FILE:${r}>")
  endforeach()
  list(JOIN _arquivos "|" _arquivos)
  add_test(NAME estrutura/logica_sem_widgets
    COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} "-DARQUIVOS=${_arquivos}"
      -P ${PROJECT_SOURCE_DIR}/cmake/VerificaSemWidgets.cmake)
endfunction()
