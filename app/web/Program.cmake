# SPDX-License-Identifier: MIT

# The program as a web page in build/web.
include(web/Page.cmake)
autobus_web_page(autobus ${PROJECT_BINARY_DIR})
# The floor's style sheet (bench/floor/web), the same as the page's.
configure_file(web/autobus.css ${PROJECT_BINARY_DIR}/autobus.css COPYONLY)
