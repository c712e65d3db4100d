# SPDX-License-Identifier: MIT

# The program on Windows: a GUI program with its version and its manifest (Common Controls 6,
# aware of the screen's resolution so that nothing is scaled), statically linked.
set_target_properties(autobus PROPERTIES WIN32_EXECUTABLE ON)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/windows/version.h.in ${CMAKE_CURRENT_BINARY_DIR}/version.h @ONLY)
target_sources(autobus PRIVATE windows/autobus.rc)
set_source_files_properties(windows/autobus.rc PROPERTIES
  INCLUDE_DIRECTORIES "${CMAKE_CURRENT_BINARY_DIR};${CMAKE_CURRENT_SOURCE_DIR}/windows")
# The export table names our functions in the debug log's backtraces, also in the stripped
# program; the libraries linked in keep theirs to themselves.
target_link_options(autobus PRIVATE LINKER:--export-all-symbols
  LINKER:--exclude-libs,libwinpthread.a:libgcc_eh.a:libssp.a:libstdc++.a)
install(TARGETS autobus RUNTIME DESTINATION bin)
