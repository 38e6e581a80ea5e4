# Manual pages, the AppStream metainfo and the Debian package made by CPack from
# the install rules: cpack -G DEB in the build folder writes
# caldera_<version>_amd64.deb with its library dependencies found by dpkg-shlibdeps.
set(_gen ${CMAKE_CURRENT_BINARY_DIR}/generated)
foreach(page caldera caldera-tools)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/${page}.1 ${_gen}/${page}.1 @ONLY)
  # Debian wants manual pages compressed, without a time stamp.
  add_custom_command(
    OUTPUT ${_gen}/${page}.1.gz
    COMMAND gzip -9 -n -c ${_gen}/${page}.1 > ${_gen}/${page}.1.gz
    DEPENDS ${_gen}/${page}.1
    VERBATIM)
  list(APPEND _man_pages ${_gen}/${page}.1.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${_man_pages})
install(FILES ${_man_pages} DESTINATION share/man/man1)

set(_metainfo org.calderaeditor.Caldera.metainfo.xml)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/desktop/${_metainfo} ${_gen}/${_metainfo} @ONLY)
install(FILES ${_gen}/${_metainfo} DESTINATION share/metainfo)

# Debian's documentation folder: the copyright and a changelog.
file(WRITE ${_gen}/changelog "caldera (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${PROJECT_VERSION}.\n\n"
     " -- Caldera developers <caldera@example.org>  Sun, 13 Dec 2026 12:00:00 +0000\n")
add_custom_command(
  OUTPUT ${_gen}/changelog.gz
  COMMAND gzip -9 -n -c ${_gen}/changelog > ${_gen}/changelog.gz
  DEPENDS ${_gen}/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${_gen}/changelog.gz)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/package/copyright ${_gen}/changelog.gz DESTINATION share/doc/caldera)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME caldera)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for nuclear reaction data in the EXFOR format")
set(CPACK_PACKAGE_DESCRIPTION "Caldera is a desktop application for nuclear-data compilers who write
entries in the EXFOR exchange format. It composes BIB keywords from the
EXFOR dictionaries, edits COMMON and DATA tables, checks and orders records
and handles TRANS files. caldera-tools checks whole libraries from the
command line and exports entries as JSON.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Caldera developers <caldera@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The page viewer script opens pages with sensible-browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "sensible-utils")
# The spell check reads Hunspell's English dictionary.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-en-us")
set(CPACK_STRIP_FILES ON)
include(CPack)
