# The Debian package of the editor: `cpack --preset deb` (see scripts/package.sh). It holds
# only the program, its .desktop entry, its icon, its AppStream file and its manual page
# (the install component `editor`);
# the Qt libraries it needs are read from the program by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krimby-editor)
set(CPACK_PACKAGE_VENDOR "Krimby level editor developers")
set(CPACK_PACKAGE_CONTACT "Krimby level editor developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Level editor for the browser game Krimby")
set(CPACK_PACKAGE_DESCRIPTION "Splits a level's one-line array into a grid of two-digit \
cells and joins the edited grid back into the array, every cell checked.")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};editor;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
