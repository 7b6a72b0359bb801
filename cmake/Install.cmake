# What `cmake --install` puts where. Two components: `cli` (the command line, its manual page and
# completion, the documentation) and `gui` (the window, its manual page, desktop entry and icons),
# so that the command line installs without Qt.
include(GNUInstallDirs)

set(PELLORIN_DATA ${PROJECT_SOURCE_DIR}/packaging)
set(PELLORIN_STAGED ${PROJECT_BINARY_DIR}/packaging)
# Not CMAKE_INSTALL_DOCDIR: that is named after the project, which is capitalised.
set(PELLORIN_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pellorin)
set(PELLORIN_GUI_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pellorin-gui)

file(STRINGS ${PELLORIN_DATA}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^pellorin \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with \"${newest_entry}\": "
                      "add an entry for version ${PROJECT_VERSION}")
endif()

# Manual pages and changelogs are compressed at the highest level and without the name and time
# of the file, so that two builds give the same bytes.
find_program(PELLORIN_GZIP gzip REQUIRED)
set(compressed)
foreach(file pellorin.1 pellorin-gui.1 changelog)
  add_custom_command(OUTPUT ${PELLORIN_STAGED}/${file}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PELLORIN_DATA}/${file} ${PELLORIN_STAGED}/${file}
    COMMAND ${PELLORIN_GZIP} -9nf ${PELLORIN_STAGED}/${file}
    DEPENDS ${PELLORIN_DATA}/${file}
    VERBATIM)
  list(APPEND compressed ${PELLORIN_STAGED}/${file}.gz)
endforeach()
add_custom_target(pellorin_compressed_data ALL DEPENDS ${compressed})

# Everything the install copies, for builds that make only that (the package build).
add_custom_target(pellorin_installed_files)
add_dependencies(pellorin_installed_files pellorin pellorin_compressed_data)

# A stripped program also loses the compilers' notes (.comment), as Debian's own programs do.
function(pellorin_install_program target component)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
  set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}")
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"${installed}\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT ${component})
endfunction()

pellorin_install_program(pellorin cli)
install(FILES ${PELLORIN_STAGED}/pellorin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
install(FILES ${PELLORIN_DATA}/pellorin.bash-completion RENAME pellorin
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions COMPONENT cli)
install(FILES README.md ${PELLORIN_DATA}/copyright ${PELLORIN_STAGED}/changelog.gz
        DESTINATION ${PELLORIN_DOCDIR} COMPONENT cli)
# The pictures the README shows, where its links find them; a picture added to it configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/README.md)
file(STRINGS README.md readme_pictures REGEX "\\]\\(docs/[^)]+\\)")
string(REGEX MATCHALL "docs/[^)]+" readme_pictures "${readme_pictures}")
list(REMOVE_DUPLICATES readme_pictures)
install(FILES ${readme_pictures} DESTINATION ${PELLORIN_DOCDIR}/docs COMPONENT cli)

if(TARGET pellorin-gui)
  add_dependencies(pellorin_installed_files pellorin-gui)
  pellorin_install_program(pellorin-gui gui)
  install(FILES ${PELLORIN_STAGED}/pellorin-gui.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT gui)
  install(FILES ${PELLORIN_DATA}/pellorin.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT gui)
  install(FILES ${PELLORIN_DATA}/pellorin-mime.xml RENAME pellorin.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages COMPONENT gui)
  # The PNGs are the SVG rendered by rsvg-convert, for menus that do not draw SVG.
  set(icons ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
  install(FILES ${PELLORIN_DATA}/icons/pellorin.svg DESTINATION ${icons}/scalable/apps COMPONENT gui)
  foreach(size 48 256)
    install(FILES ${PELLORIN_DATA}/icons/pellorin-${size}.png RENAME pellorin.png
            DESTINATION ${icons}/${size}x${size}/apps COMPONENT gui)
  endforeach()
  install(FILES ${PELLORIN_DATA}/copyright ${PELLORIN_STAGED}/changelog.gz
          DESTINATION ${PELLORIN_GUI_DOCDIR} COMPONENT gui)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
