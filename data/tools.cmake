# The outside-program folders beside the program: each script runs the real
# program when a user has put it into its folder, else caldera-tools.
set(_tool_scripts
  ZCHEX/rchex.sh
  ORDER/order.sh
  x4plus/x4tox4plus.sh
  x4plus/x4plusView.sh
  Trans_Checker/janis-trans-checker.sh)
set(_tool_outputs)
foreach(script ${_tool_scripts})
  set(_src ${CMAKE_CURRENT_SOURCE_DIR}/tools/${script})
  set(_dst ${CALDERA_PROGRAM_DIR}/${script})
  get_filename_component(_dir ${script} DIRECTORY)
  add_custom_command(
    OUTPUT ${_dst}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALDERA_PROGRAM_DIR}/${_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${_src} ${_dst}
    COMMAND chmod 0755 ${_dst}
    DEPENDS ${_src}
    VERBATIM)
  list(APPEND _tool_outputs ${_dst})
  install(PROGRAMS ${_src} DESTINATION ${CALDERA_INSTALL_DIR}/${_dir})
endforeach()
add_custom_target(tool_scripts ALL DEPENDS ${_tool_outputs})

# Programs that start the scripts or read the store through the tools.
foreach(t test_tools bench_tools caldera caldera_app)
  if(TARGET ${t})
    add_dependencies(${t} tool_scripts caldera-tools)
    if(TARGET dictionary_store)
      add_dependencies(${t} dictionary_store)
    endif()
  endif()
endforeach()
