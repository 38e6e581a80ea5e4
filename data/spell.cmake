# The EXFOR and physics word list of the spell check, beside the program.
set(_words_src ${CMAKE_CURRENT_SOURCE_DIR}/spell/exfor-words.txt)
set(_words_dst ${CALDERA_PROGRAM_DIR}/spell/exfor-words.txt)
add_custom_command(
  OUTPUT ${_words_dst}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CALDERA_PROGRAM_DIR}/spell
  COMMAND ${CMAKE_COMMAND} -E copy ${_words_src} ${_words_dst}
  DEPENDS ${_words_src}
  VERBATIM)
add_custom_target(spell_words ALL DEPENDS ${_words_dst})
install(FILES ${_words_src} DESTINATION ${CALDERA_INSTALL_DIR}/spell)
# Everything that opens the speller reads the list beside the program.
foreach(t caldera_app caldera-tools)
  if(TARGET ${t})
    add_dependencies(${t} spell_words)
  endif()
endforeach()
