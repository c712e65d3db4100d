# SPDX-License-Identifier: MIT

# The program as a web page: build/web/autobus.html with its style sheet in it, its script
# autobus.js, its module autobus.wasm and the module's function names autobus.symbols; static
# files that any web server serves.
set_target_properties(autobus PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The debug log's backtraces name the functions from autobus.symbols, which only a page with
# ?debug-log fetches: the module itself carries no names, a fifth less to load and compile.
target_link_options(autobus PRIVATE --emit-symbol-map -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
# The script is a function the page calls once the module is compiled, not code run as the
# page is read.
target_link_options(autobus PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=autobusModule)
set(eagerScript ${CMAKE_CURRENT_SOURCE_DIR}/web/EagerScript.js)
target_link_options(autobus PRIVATE "SHELL:--extern-pre-js ${eagerScript}")
set(page ${CMAKE_CURRENT_SOURCE_DIR}/web/autobus.html)
set(styleSheet ${CMAKE_CURRENT_SOURCE_DIR}/web/autobus.css)
set(inlinePage ${CMAKE_CURRENT_SOURCE_DIR}/web/InlinePage.cmake)
add_custom_command(TARGET autobus POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E rename ${PROJECT_BINARY_DIR}/autobus.js.symbols ${PROJECT_BINARY_DIR}/autobus.symbols
  COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DSTYLE_SHEET=${styleSheet} -DOUTPUT=${PROJECT_BINARY_DIR}/autobus.html
    -P ${inlinePage}
  VERBATIM)
# A change to the page or its style sheet makes the page anew.
set_property(TARGET autobus APPEND PROPERTY LINK_DEPENDS ${page} ${styleSheet} ${inlinePage} ${eagerScript})
# The floor's style sheet (bench/floor/web), the same as the page's.
configure_file(web/autobus.css ${PROJECT_BINARY_DIR}/autobus.css COPYONLY)
