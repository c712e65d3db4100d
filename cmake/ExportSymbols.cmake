# SPDX-License-Identifier: MIT

# autobus_export_symbols(<target>): the program's functions are named in the debug log's
# backtraces, from its exported symbols, which stay in a stripped program: the dynamic symbol
# table on Linux, the export table on Windows (whose libraries linked in keep theirs).
function(autobus_export_symbols target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  if(WIN32)
    target_link_options(${target} PRIVATE LINKER:--export-all-symbols
      LINKER:--exclude-libs,libwinpthread.a:libgcc_eh.a:libssp.a:libstdc++.a)
  endif()
endfunction()
