# Lumivane as a desktop program on Linux: the command line shared by both
# programs, the icon files, the manual pages, what `cmake --install` puts
# where, the installed-layout test and the Debian package (`cpack -G DEB`).
#
# The layout is fixed relative to the prefix: programs in bin/, data in
# share/lumivane/, the renderer's text printer in lib/lumivane/plugins/. The
# programs look for the help file and the text printer from their own
# folder, so the three must not be moved apart.

set(LUMIVANE_APP_ID org.lumivane.Lumivane)
# A home page is named only where one is configured: the package's Homepage,
# the copyright's Source, and in the metainfo the page and its screenshot,
# screenshots/console.png under it (data/screenshots/console.png).
set(LUMIVANE_HOMEPAGE "" CACHE STRING "The project's home page (http:// or https://), named in the package and metainfo; none when empty")
# Build folders configured before kept an invented address as the default.
if(LUMIVANE_HOMEPAGE STREQUAL "https://lumivane.org")
  set(LUMIVANE_HOMEPAGE "" CACHE STRING "The project's home page (http:// or https://), named in the package and metainfo; none when empty" FORCE)
endif()
set(LUMIVANE_METAINFO_HOMEPAGE "")
set(LUMIVANE_METAINFO_SCREENSHOTS "")
set(LUMIVANE_COPYRIGHT_SOURCE "")
if(LUMIVANE_HOMEPAGE)
  # Written into XML and control files as it is: a plain address only.
  if(NOT LUMIVANE_HOMEPAGE MATCHES "^https?://[A-Za-z0-9._~:/?#@!$()*+,;=%-]+$")
    message(FATAL_ERROR "LUMIVANE_HOMEPAGE must be an http:// or https:// address without spaces, quotes or &: \"${LUMIVANE_HOMEPAGE}\"")
  endif()
  string(REGEX REPLACE "/+$" "" LUMIVANE_HOMEPAGE_URL "${LUMIVANE_HOMEPAGE}")
  set(LUMIVANE_METAINFO_HOMEPAGE "  <url type=\"homepage\">${LUMIVANE_HOMEPAGE_URL}</url>")
  set(LUMIVANE_METAINFO_SCREENSHOTS "  <screenshots>
    <screenshot type=\"default\">
      <caption>The console with its pattern preview beside the colour picker</caption>
      <image type=\"source\">${LUMIVANE_HOMEPAGE_URL}/screenshots/console.png</image>
    </screenshot>
  </screenshots>")
  # Ends the header paragraph's last line: an empty value must leave no blank line there.
  set(LUMIVANE_COPYRIGHT_SOURCE "\nSource: ${LUMIVANE_HOMEPAGE_URL}")
endif()

# The command line of both programs and the windowed program's choice of
# display backend: Qt-free, tested headless.
add_library(lumivane_cli STATIC src/app/ProgramArguments.cpp src/app/ProgramVersion.cpp src/app/DisplayBackend.cpp)
target_link_libraries(lumivane_cli PUBLIC lumivane_core)
target_compile_definitions(lumivane_cli PRIVATE LUMIVANE_VERSION="${PROJECT_VERSION}")

if(NOT LUMIVANE_BUILD_GUI)
  return()
endif()

target_link_libraries(lumivane_headless PUBLIC lumivane_cli)
set(LUMIVANE_PROGRAMS lumivane-render)
if(TARGET lumivane)
  target_link_libraries(lumivane PRIVATE lumivane_cli)
  list(APPEND LUMIVANE_PROGRAMS lumivane)
endif()
foreach(program IN LISTS LUMIVANE_PROGRAMS)
  # Relocations read-only once loaded, as Debian builds its own programs.
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()

# --- icons: the hicolor PNGs drawn by the program's own icon code ---------
# The program's icon, and the design file's, named as the file type names it.
set(LUMIVANE_DESIGN_ICON application-x-lumivane-design)
add_executable(lumivane-icons src/app/lumivane_icons_main.cpp)
target_link_libraries(lumivane-icons PRIVATE lumivane_platform)
set(LUMIVANE_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(LUMIVANE_ICON_FILES)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND LUMIVANE_ICON_FILES ${LUMIVANE_ICON_DIR}/${size}x${size}/apps/${LUMIVANE_APP_ID}.png
       ${LUMIVANE_ICON_DIR}/${size}x${size}/mimetypes/${LUMIVANE_DESIGN_ICON}.png)
endforeach()
add_custom_command(OUTPUT ${LUMIVANE_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:lumivane-icons> ${LUMIVANE_ICON_DIR} ${LUMIVANE_APP_ID}
  DEPENDS lumivane-icons
  COMMENT "Drawing the icon theme's PNG files"
  VERBATIM)
add_custom_target(lumivane_icon_files ALL DEPENDS ${LUMIVANE_ICON_FILES})

# --- metainfo, copyright and changelog, with the version and home page ----
configure_file(data/${LUMIVANE_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/data/${LUMIVANE_APP_ID}.metainfo.xml @ONLY)
configure_file(data/debian/copyright ${CMAKE_BINARY_DIR}/data/copyright @ONLY)
configure_file(data/debian/changelog ${CMAKE_BINARY_DIR}/data/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/data/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/data/changelog > ${CMAKE_BINARY_DIR}/data/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/data/changelog)

# --- manual pages, made from --help so they say what the programs say -----
find_program(HELP2MAN_EXECUTABLE help2man)
set(LUMIVANE_MAN_PAGES)
if(HELP2MAN_EXECUTABLE)
  set(LUMIVANE_MAN_NAME_lumivane "make colour-gradient pictures for backgrounds, tiles and button faces")
  set(LUMIVANE_MAN_NAME_lumivane-render "write the picture of a Lumivane design without windows")
  foreach(program IN LISTS LUMIVANE_PROGRAMS)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
    add_custom_command(OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              ${HELP2MAN_EXECUTABLE} --no-info --section=1
              --name=${LUMIVANE_MAN_NAME_${program}}
              --include=${CMAKE_CURRENT_SOURCE_DIR}/data/man/${program}.h2m
              --output=${page} $<TARGET_FILE:${program}>
      COMMAND gzip -9n -f ${page}
      DEPENDS ${program} ${CMAKE_CURRENT_SOURCE_DIR}/data/man/${program}.h2m
      COMMENT "Writing the manual page ${program}(1)"
      VERBATIM)
    list(APPEND LUMIVANE_MAN_PAGES ${page}.gz)
  endforeach()
else()
  message(WARNING "help2man not found (tools/setup-debian.sh installs it): no manual pages")
endif()
add_custom_target(lumivane_desktop_files ALL DEPENDS ${LUMIVANE_MAN_PAGES} ${CMAKE_BINARY_DIR}/data/changelog.gz)

# --- install --------------------------------------------------------------
install(TARGETS ${LUMIVANE_PROGRAMS} RUNTIME DESTINATION bin)
# lumivane-render finds its text printer in ../lib/lumivane/plugins/ from its
# own folder. A module of its own, not a library others link: a folder below
# lib/lumivane/ keeps the package from running ldconfig for it.
install(TARGETS lumivane-text LIBRARY DESTINATION lib/lumivane/plugins)
install(FILES src/help/Hueloom.hlp DESTINATION share/lumivane)
# The built-in designs (tools/make-designs.sh writes them), to start from.
install(DIRECTORY data/designs/ DESTINATION share/lumivane/designs FILES_MATCHING PATTERN "*.lmv")
install(FILES data/${LUMIVANE_APP_ID}.desktop DESTINATION share/applications)
# "Set as Desktop Background" in a design's Open With: the command line on the
# file. Its name sorts after the program's entry, which stays the default.
install(FILES data/${LUMIVANE_APP_ID}.wallpaper.desktop DESTINATION share/applications)
install(FILES data/${LUMIVANE_APP_ID}.xml DESTINATION share/mime/packages)
# Thumbnail services run lumivane-render for each design a file manager shows.
install(FILES data/${LUMIVANE_APP_ID}.thumbnailer DESTINATION share/thumbnailers)
install(FILES ${CMAKE_BINARY_DIR}/data/${LUMIVANE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES data/icons/${LUMIVANE_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES data/icons/${LUMIVANE_DESIGN_ICON}.svg DESTINATION share/icons/hicolor/scalable/mimetypes)
install(DIRECTORY ${LUMIVANE_ICON_DIR}/ DESTINATION share/icons/hicolor)
if(LUMIVANE_MAN_PAGES)
  install(FILES ${LUMIVANE_MAN_PAGES} DESTINATION share/man/man1)
endif()
install(FILES ${CMAKE_BINARY_DIR}/data/copyright ${CMAKE_BINARY_DIR}/data/changelog.gz DESTINATION share/doc/lumivane)
# A new background by chance every day: systemd user units for the user to
# copy and enable (README.md and lumivane(1) tell how).
install(FILES data/systemd/lumivane-random-background.service data/systemd/lumivane-random-background.timer
        DESTINATION share/doc/lumivane/examples)

# --- the installed layout, checked from a temporary prefix ----------------
if(LUMIVANE_BUILD_TESTS)
  add_test(NAME installed_program
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/installed_program_test.sh
            ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_VERSION})
  # The systemd units pass systemd-analyze verify (skipped without it).
  add_test(NAME systemd_units
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/systemd_units_test.sh
            ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_tests_properties(systemd_units PROPERTIES SKIP_RETURN_CODE 77)
endif()

# --- the Debian package ---------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lumivane developers")
set(CPACK_PACKAGE_CONTACT "The Lumivane developers <dev@lumivane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-gradient pictures for backgrounds, tiles and button faces")
# CPack puts the summary on the Description line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lumivane makes smooth colour-gradient pictures: twelve pattern kinds
(ellipses, spheres, diamonds, pleats, waves and more) in three colours or a
rainbow, tiled across and down, with up to sixteen texts and four borders.
Pictures are saved as bitmap files or copied to the clipboard, or set as
the desktop background, a picture for each screen; designs are kept in
small .lmv files.
.
The package holds the windowed program lumivane and lumivane-render, which
writes the same pictures without windows, for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(LUMIVANE_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMIVANE_HOMEPAGE_URL})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins itself, so dpkg-shlibdeps finds no link to
# them: the Wayland one, which the program starts on (or falls back to
# where the X server turns it away), is named here; shlibdeps adds the rest.
# The built-in designs' texts are set in DejaVu Sans and DejaVu Serif.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, fonts-dejavu-core")
# Texts default to Arial; this family measures the same.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
include(CPack)
