cmake_minimum_required(VERSION 3.25)
# cmake -DNM=<nm> -DARQUIVO=<lib.a> -DFONTES=<source root> -P VerificaDeclaradas.cmake
# Fails when the library defines a function of the global namespace with
# external linkage that no header of the sources names: compiled, never
# declared, so called by no other file (a file that came back with a merge,
# a helper that lost its `static`). The year's and the pieces' namespaces
# keep file helpers of their own, which this check leaves alone.
execute_process(COMMAND ${NM} -C --defined-only -g ${ARQUIVO}
  OUTPUT_VARIABLE _saida RESULT_VARIABLE _rc ERROR_QUIET)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${ARQUIVO}: nm falhou")
endif()
string(REGEX MATCHALL "[\n ]T [^\n]*" _linhas "${_saida}")
set(_nomes "")
foreach(l IN LISTS _linhas)
  string(REGEX REPLACE "^[\n ]T " "" l "${l}")
  # A function of the global namespace: a name and its arguments, no "::"
  # before them (operators and template arguments aside).
  if(l MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(")
    list(APPEND _nomes "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES _nomes)
list(REMOVE_ITEM _nomes main)
if(NOT _nomes)
  return()
endif()
file(GLOB_RECURSE _cabecalhos ${FONTES}/*.h)
set(_texto "")
foreach(h IN LISTS _cabecalhos)
  if(h MATCHES "^${FONTES}/build/")
    continue()
  endif()
  file(READ ${h} _t)
  string(APPEND _texto "${_t}")
endforeach()
# Identifiers as words: the text's names one a line, looked up as whole lines.
string(REGEX REPLACE "[^A-Za-z0-9_]+" "\n" _texto "\n${_texto}\n")
set(_falhas "")
foreach(n IN LISTS _nomes)
  string(FIND "${_texto}" "\n${n}\n" _p)
  if(_p EQUAL -1)
    string(APPEND _falhas "  ${n}\n")
  endif()
endforeach()
if(_falhas)
  get_filename_component(_nome ${ARQUIVO} NAME)
  message(FATAL_ERROR "${_nome} define funções globais que nenhum cabeçalho declara (static, ou um cabeçalho):\n${_falhas}")
endif()
