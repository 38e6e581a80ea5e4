# Desktop integration of an installed copy: bin/caldera (a link into the program
# folder, which the program finds through its own executable), the menu entry,
# the icon and the MIME types of EXFOR entry and TRANS files.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/caldera.desktop DESTINATION share/applications)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/caldera-exfor.xml DESTINATION share/mime/packages)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/caldera.svg DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  foreach(_p caldera caldera-tools)
    file(CREATE_LINK \"../${CALDERA_INSTALL_DIR}/\${_p}\" \"\${_bin}/\${_p}\" SYMBOLIC)
  endforeach()
")
