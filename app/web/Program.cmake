# SPDX-License-Identifier: MIT

# The program as a web page: build/web/autobus.html with its style sheet, its script autobus.js
# and its module autobus.wasm; static files that any web server serves.
set_target_properties(autobus PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The function names stay in the module, for the debug log's backtraces.
target_link_options(autobus PRIVATE --profiling-funcs -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
configure_file(web/autobus.html ${PROJECT_BINARY_DIR}/autobus.html COPYONLY)
configure_file(web/autobus.css ${PROJECT_BINARY_DIR}/autobus.css COPYONLY)
