# SPDX-License-Identifier: MIT

# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs,
# with the program stripped and its Depends computed from the libraries it links.
set(CPACK_PACKAGE_NAME autobus)
set(CPACK_PACKAGE_VENDOR "The Autobus developers")
set(CPACK_PACKAGE_CONTACT "${AUTOBUS_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-window program that paints a bus whose wheels turn")
# The long description: lines under 80 columns, an empty line between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_LIST_DIR}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY autobus)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AUTOBUS_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, out of sight of the library dependencies. The X11
# one comes with libqt6gui6, a library the program links; the Wayland one has a package of its
# own, without which a Wayland desktop runs the program through XWayland, or not at all. Qt's
# own texts (an edit box's menu) are in the user's language with Qt's catalogues, in English
# without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
