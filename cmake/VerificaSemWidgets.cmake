cmake_minimum_required(VERSION 3.25)
# cmake -DREADELF=<readelf> -DARQUIVOS=<a|b|...> -P VerificaSemWidgets.cmake
# Fails when one of the programs needs Qt Widgets or Qt PrintSupport (its
# ELF NEEDED entries): the logic runners link only logic libraries.
string(REPLACE "|" ";" _arquivos "${ARQUIVOS}")
set(_falhas "")
foreach(a IN LISTS _arquivos)
  execute_process(COMMAND ${READELF} -d ${a} OUTPUT_VARIABLE _saida RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    string(APPEND _falhas "${a}: readelf falhou\n")
    continue()
  endif()
  # The NEEDED entries are the only place readelf -d names a library.
  string(REGEX MATCHALL "(libQt6Widgets|libQt6PrintSupport)\\.so[.0-9]*" _ruins "${_saida}")
  get_filename_component(_nome ${a} NAME)
  foreach(r IN LISTS _ruins)
    string(APPEND _falhas "${_nome} liga ${r}\n")
  endforeach()
endforeach()
list(LENGTH _arquivos _n)
if(_falhas)
  message(FATAL_ERROR "Executáveis de lógica que ligam widgets:\n${_falhas}")
endif()
message(STATUS "${_n} executáveis de lógica, nenhum liga Qt Widgets nem Qt PrintSupport")
