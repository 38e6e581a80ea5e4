# Composer tests read the dictionary store beside the program.
foreach(t test_keywords test_main)
  if(TARGET ${t})
    add_dependencies(${t} dictionary_store)
  endif()
endforeach()
