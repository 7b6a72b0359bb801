# Browser tests: scripts for node's test runner that drive Chromium through npm's playwright-core.
# The browser_modules test installs playwright-core into the build tree first; every browser
# test requires it as a fixture. Tests skip (exit 77) when node, npm, playwright-core or
# Chromium is missing, which fails `make test`.

find_program(PELLORIN_NODE node)
find_program(PELLORIN_NPM npm)
set(PELLORIN_CHROMIUM "" CACHE FILEPATH "Chromium for the browser tests (empty: chromium on PATH)")

set(PELLORIN_BROWSER_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PELLORIN_BROWSER_BUILD_DIR ${CMAKE_BINARY_DIR}/browser)
set(PELLORIN_BROWSER_SKIP_CODE 77)

# A test command, or, when node itself is missing, one that says so and skips.
function(pellorin_node_command out)
  if(PELLORIN_NODE)
    set(${out} ${PELLORIN_NODE} ${ARGN} PARENT_SCOPE)
  else()
    set(${out} sh -c
      "echo 'SKIP: node not found (Debian package nodejs)' && exit ${PELLORIN_BROWSER_SKIP_CODE}"
      PARENT_SCOPE)
  endif()
endfunction()

pellorin_node_command(install_command
  ${PELLORIN_BROWSER_SOURCE_DIR}/install-modules.mjs ${PELLORIN_BROWSER_SOURCE_DIR} ${PELLORIN_BROWSER_BUILD_DIR})
add_test(NAME browser_modules COMMAND ${install_command})
set_tests_properties(browser_modules PROPERTIES
  FIXTURES_SETUP browser_modules
  SKIP_RETURN_CODE ${PELLORIN_BROWSER_SKIP_CODE}
  TIMEOUT 300)
if(PELLORIN_NPM)
  set_tests_properties(browser_modules PROPERTIES ENVIRONMENT "PELLORIN_NPM=${PELLORIN_NPM}")
endif()

# pellorin_browser_test(NAME SCRIPT [ARGS ...])
# Runs `node SCRIPT ARGS` (SCRIPT relative to the calling CMakeLists.txt) after the install,
# with PELLORIN_NODE_MODULES (where playwright-core is), PELLORIN_CLI (the pellorin binary),
# PELLORIN_SOURCE_DIR (the checkout) and, when configured, PELLORIN_CHROMIUM.
function(pellorin_browser_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ARGS")
  get_filename_component(script ${script} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  pellorin_node_command(command --test-reporter=${PELLORIN_BROWSER_SOURCE_DIR}/lib/reporter.mjs ${script} ${arg_ARGS})
  add_test(NAME ${name} COMMAND ${command})
  set(environment
    PELLORIN_NODE_MODULES=${PELLORIN_BROWSER_BUILD_DIR}/node_modules
    PELLORIN_CLI=$<TARGET_FILE:pellorin>
    PELLORIN_SOURCE_DIR=${PROJECT_SOURCE_DIR})
  if(PELLORIN_CHROMIUM)
    list(APPEND environment PELLORIN_CHROMIUM=${PELLORIN_CHROMIUM})
  endif()
  # A case the runner skips inside a script passes with exit 0: the report's line naming it fails
  # the test instead.
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED browser_modules
    SKIP_RETURN_CODE ${PELLORIN_BROWSER_SKIP_CODE}
    FAIL_REGULAR_EXPRESSION "NOT RUN: "
    TIMEOUT 120
    ENVIRONMENT "${environment}")
endfunction()

foreach(part server urls crawl pages)
  pellorin_browser_test(browser_${part} ${PELLORIN_BROWSER_SOURCE_DIR}/test/${part}.test.mjs)
endforeach()
pellorin_browser_test(browser_relative_links ${PELLORIN_BROWSER_SOURCE_DIR}/publish/relative-links.test.mjs)
