# The help pages of both books beside the program (help/program, help/exfor).
file(GLOB_RECURSE _help_pages CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/help
  ${CMAKE_CURRENT_SOURCE_DIR}/help/*.html)
set(_help_outputs)
foreach(p ${_help_pages})
  set(_dst ${CALDERA_PROGRAM_DIR}/help/${p})
  add_custom_command(
    OUTPUT ${_dst}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/help/${p} ${_dst}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/help/${p}
    VERBATIM)
  list(APPEND _help_outputs ${_dst})
endforeach()
add_custom_target(help_pages ALL DEPENDS ${_help_outputs})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/help/ DESTINATION ${CALDERA_INSTALL_DIR}/help
  FILES_MATCHING PATTERN "*.html")
foreach(t caldera_app)
  if(TARGET ${t})
    add_dependencies(${t} help_pages)
  endif()
endforeach()
