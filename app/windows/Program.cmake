# SPDX-License-Identifier: MIT

# The program on Windows: a GUI program with its icon (made by tools/make-icon), its version
# and its manifest (Common Controls 6, aware of the screen's resolution so that nothing is
# scaled), statically linked.
set_target_properties(autobus PROPERTIES WIN32_EXECUTABLE ON)
# Sections at page boundaries in the file too, so that Wine maps the program's pages as they are
# used (the icon's large sizes never) instead of reading the whole file into memory.
target_link_options(autobus PRIVATE LINKER:--file-alignment=0x1000)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/version.h.in ${CMAKE_CURRENT_BINARY_DIR}/version.h @ONLY)
target_sources(autobus PRIVATE windows/autobus.rc)
set_source_files_properties(windows/autobus.rc PROPERTIES
  INCLUDE_DIRECTORIES "${CMAKE_CURRENT_BINARY_DIR};${CMAKE_CURRENT_SOURCE_DIR}/windows;${PROJECT_BINARY_DIR}/icons"
  OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/icons/autobus.ico)
add_dependencies(autobus autobus_icons)
# Installed as Windows programs are: the program and its licence at the top of its folder.
install(TARGETS autobus RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
include(windows/Packaging.cmake)
