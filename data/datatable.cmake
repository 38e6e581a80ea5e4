# The data-table tests resolve headings and units against the dictionary store.
if(TARGET test_datatable AND TARGET dictionary_store)
  add_dependencies(test_datatable dictionary_store)
endif()
