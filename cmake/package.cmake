# The Debian package: `cpack -G DEB` in a Release build tree gives numbario_<version>_amd64.deb
# (scripts/package prints its path).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME numbario)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Numbario developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Numbario developers <numbario@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from the binary; the card face and Qt's Japanese texts are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "arithmetic flash cards for the first school years
ナンバリオ (Numbario) shows big cards, one at a time, that fill the window or
a classroom projector. A teacher or parent picks one of eight drills from the
menu and sets it up in a small Japanese dialog: the numbers 1 to 10 as dot
pictures, composing and decomposing 3 to 10, addition, subtraction,
three-number calculations, reading an analogue clock, the multiplication
table and the division table.

Enter shows the answer, Enter again the next card, and Esc steps back.")

# Debian's copyright file and changelog go into the package only: the Debian component is left out
# of a plain `cmake --install`, and CPack installs it beside the program. The version carries no
# Debian revision (the package is built from this source), so the changelog is named changelog.gz.
set(numbario_deb_docs "${CMAKE_BINARY_DIR}/deb-docs")
add_custom_command(OUTPUT "${numbario_deb_docs}/changelog.gz"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/packaging/changelog" "${numbario_deb_docs}/changelog"
  COMMAND gzip -9nf "${numbario_deb_docs}/changelog"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/changelog" VERBATIM)
add_custom_target(numbario_deb_docs ALL DEPENDS "${numbario_deb_docs}/changelog.gz")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/copyright" "${numbario_deb_docs}/changelog.gz"
  DESTINATION share/doc/numbario COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};numbario;Unspecified;/"
  "${CMAKE_BINARY_DIR};numbario;debian;/")

include(CPack)
