# The dictionary store beside the program, built from the DANIEL backup whenever
# the backup (or the importer) is newer than the store.
# $CALDERA_DICTIONARY_SOURCE (read when CMake configures) wins over the cache.
if(DEFINED ENV{CALDERA_DICTIONARY_SOURCE} AND NOT "$ENV{CALDERA_DICTIONARY_SOURCE}" STREQUAL "")
  set(CALDERA_DICTIONARY_SOURCE "$ENV{CALDERA_DICTIONARY_SOURCE}" CACHE FILEPATH
      "DANIEL dictionary backup the store is built from" FORCE)
else()
  set(CALDERA_DICTIONARY_SOURCE "${CALDERA_EXFOR_DIR}/dan_back_new.9129" CACHE FILEPATH
      "DANIEL dictionary backup the store is built from")
endif()

set(CALDERA_DICTIONARY_STORE ${CALDERA_PROGRAM_DIR}/d4acc1.sqlite)
add_custom_command(
  OUTPUT ${CALDERA_DICTIONARY_STORE}
  COMMAND caldera-tools dict import ${CALDERA_DICTIONARY_SOURCE} ${CALDERA_DICTIONARY_STORE}
  DEPENDS ${CALDERA_DICTIONARY_SOURCE} caldera-tools
  COMMENT "Building the dictionary store d4acc1.sqlite"
  VERBATIM)
# The REACTION code lists are generated from the store beside it.
set(CALDERA_CODE_LISTS)
foreach(name allSF3.txt allSF5.txt allSF6.txt allSf7.txt allSF8.txt)
  list(APPEND CALDERA_CODE_LISTS ${CALDERA_PROGRAM_DIR}/${name})
endforeach()
add_custom_command(
  OUTPUT ${CALDERA_CODE_LISTS}
  COMMAND caldera-tools dict codelists ${CALDERA_DICTIONARY_STORE} ${CALDERA_PROGRAM_DIR}
  DEPENDS ${CALDERA_DICTIONARY_STORE} caldera-tools
  COMMENT "Writing the REACTION code lists"
  VERBATIM)
add_custom_target(dictionary_store ALL DEPENDS ${CALDERA_DICTIONARY_STORE} ${CALDERA_CODE_LISTS})

# Every test and benchmark program may read the store beside it, as does the app.
set(_dict_users caldera)
set(_dict_dirs)
if(CALDERA_BUILD_TESTS)
  list(APPEND _dict_dirs tests)
endif()
if(CALDERA_BUILD_BENCH)
  list(APPEND _dict_dirs bench)
endif()
foreach(dir ${_dict_dirs})
  get_directory_property(_targets DIRECTORY ${CMAKE_SOURCE_DIR}/${dir} BUILDSYSTEM_TARGETS)
  list(APPEND _dict_users ${_targets})
endforeach()
foreach(t ${_dict_users})
  if(TARGET ${t})
    add_dependencies(${t} dictionary_store)
  endif()
endforeach()

install(FILES ${CALDERA_DICTIONARY_STORE} ${CALDERA_CODE_LISTS} DESTINATION ${CALDERA_INSTALL_DIR})
