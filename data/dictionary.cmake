# The dictionary store beside the program, built from the DANIEL backup whenever
# the backup (or the importer) is newer than the store.
if(DEFINED ENV{CALDERA_DICTIONARY_SOURCE} AND NOT "$ENV{CALDERA_DICTIONARY_SOURCE}" STREQUAL "")
  set(_dict_default "$ENV{CALDERA_DICTIONARY_SOURCE}")
else()
  set(_dict_default "${CALDERA_EXFOR_DIR}/dan_back_new.9129")
endif()
set(CALDERA_DICTIONARY_SOURCE "${_dict_default}" CACHE FILEPATH "DANIEL dictionary backup the store is built from")

set(CALDERA_DICTIONARY_STORE ${CALDERA_PROGRAM_DIR}/d4acc1.sqlite)
add_custom_command(
  OUTPUT ${CALDERA_DICTIONARY_STORE}
  COMMAND caldera-tools dict import ${CALDERA_DICTIONARY_SOURCE} ${CALDERA_DICTIONARY_STORE}
  DEPENDS ${CALDERA_DICTIONARY_SOURCE} caldera-tools
  COMMENT "Building the dictionary store d4acc1.sqlite"
  VERBATIM)
add_custom_target(dictionary_store ALL DEPENDS ${CALDERA_DICTIONARY_STORE})

# Programs that read the store.
foreach(t test_dict bench_dict caldera)
  if(TARGET ${t})
    add_dependencies(${t} dictionary_store)
  endif()
endforeach()

install(FILES ${CALDERA_DICTIONARY_STORE} DESTINATION .)
