# The install components packed as Debian packages: `pellorin` (the command line, which needs only
# the C++ run-time) and `pellorin-gui` (the window, which needs Qt 6). `make deb` builds them.
set(PELLORIN_DEB_MAINTAINER "Pellorin maintainers <maintainers@users.noreply.c-seed-1776be9d.example>"
    CACHE STRING "Maintainer field of the Debian packages")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pellorin developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(TARGET pellorin-gui)
  list(APPEND CPACK_COMPONENTS_ALL gui)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PELLORIN_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CLI_PACKAGE_NAME pellorin)
set(CPACK_COMPONENT_CLI_DESCRIPTION
"turn a classic Visual Basic project into cross-linked HTML pages
Pellorin reads the source of a Visual Basic 3 to 6 project (the project
file, .MAK or .VBP, with its forms, modules, classes and user controls)
and writes HTML pages a browser shows.
.
By default it writes a listing page for every form and module, with links
where the code calls a procedure or shows a form, a layout page for every
form and cross-reference pages. With --site it writes a relocatable UTF-8
site instead: code pages, form pages with a drawn preview, a symbol index,
a search, the call graph, the dead code and metrics.
.
This package holds the command line, pellorin.")

set(CPACK_DEBIAN_GUI_PACKAGE_NAME pellorin-gui)
set(CPACK_COMPONENT_GUI_DESCRIPTION
"turn a classic Visual Basic project into HTML pages, in a window
Pellorin reads the source of a classic Visual Basic project (the project
file, .MAK or .VBP, with its forms and modules) and writes a listing page
for every form and module, a layout page for every form and
cross-reference pages that a browser shows.
.
This package holds the window, pellorin-gui, with its desktop entry. The
command line is in the package pellorin.")

include(CPack)
