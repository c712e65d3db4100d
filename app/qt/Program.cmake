# SPDX-License-Identifier: MIT

# The program on Linux with Qt: its window icon, the installed files and the package.

# The application icon: tools/make-icon draws it into the build's icons/ folder at build time;
# the sizes up to 64 are compiled in, as their pixels, as :/icons/autobus.argb, the window icon.
set(iconTheme ${PROJECT_BINARY_DIR}/icons/hicolor)
set(windowIcon ${PROJECT_BINARY_DIR}/icons/autobus.argb)
set_source_files_properties(${windowIcon} PROPERTIES GENERATED TRUE QT_RESOURCE_ALIAS autobus.argb)
qt_add_resources(autobus icon PREFIX /icons FILES ${windowIcon} OPTIONS -no-compress)
add_dependencies(autobus autobus_icons)

# Installed as a desktop program: the binary and its icon in every size here, the rest in
# desktop/.
include(GNUInstallDirs)
install(TARGETS autobus RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# `--strip` (and the package) strip as Debian does: the compiler's notes go too. The exported
# symbols stay, and with them the function names in the debug log's backtraces.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/autobus\")
endif()")
install(DIRECTORY ${iconTheme} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
add_subdirectory(desktop)
