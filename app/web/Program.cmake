# SPDX-License-Identifier: MIT

# The program as a web page: build/web/autobus.html with its style sheet, its script autobus.js,
# its module autobus.wasm and the module's function names autobus.symbols; static files that
# any web server serves.
set_target_properties(autobus PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The debug log's backtraces name the functions from autobus.symbols, which only a page with
# ?debug-log fetches: the module itself carries no names, a fifth less to load and compile.
target_link_options(autobus PRIVATE --emit-symbol-map -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
add_custom_command(TARGET autobus POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E rename ${PROJECT_BINARY_DIR}/autobus.js.symbols ${PROJECT_BINARY_DIR}/autobus.symbols
  VERBATIM)
configure_file(web/autobus.html ${PROJECT_BINARY_DIR}/autobus.html COPYONLY)
configure_file(web/autobus.css ${PROJECT_BINARY_DIR}/autobus.css COPYONLY)
