# Installs the game the way Debian lays out a game: the program in games, its
# sound module in lib/games/zorvik, our media pack under share/games/zorvik, a
# desktop entry that starts the game in that folder (the game finds Bin/Image and Bin/Melody below its working
# directory), the software centre's metainfo, the icons in the hicolor theme,
# the manual page, and the copyright and changelog in the documentation folder.
# Two components, packaged apart: `program`, what depends on the machine, and
# `data`, the pack, icons and documents, the same on every machine.
# ZORVIK_INSTALL_GAMEDIR and ZORVIK_INSTALL_MEDIADIR come from settings.cmake:
# the program is built knowing where its pack lies.
set(ZORVIK_INSTALL_DATA_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zorvik-data)
# Folders the install makes are 0755 and files 0644 or 0755, whatever the
# umask of the shell that installs or packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(ZORVIK_SCREENSHOT_URL "https://example.org/zorvik-screenshot.png" CACHE STRING
    "Address of the screenshot the software centre shows")

set(ZORVIK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(ZORVIK_INSTALL_BUILD_DIR ${CMAKE_BINARY_DIR}/install-files)

# The media pack is drawn and synthesised afresh whenever the generator changes:
# the generator keeps files that are already there, so the old pack goes first.
set(ZORVIK_PACK_ROOT ${ZORVIK_INSTALL_BUILD_DIR}/media)
# The generator knows the pack's files (zorvik-mediagen --list); the stamp
# stands for all of them.
set(ZORVIK_PACK_STAMP ${ZORVIK_INSTALL_BUILD_DIR}/media.stamp)
add_custom_command(
  OUTPUT ${ZORVIK_PACK_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZORVIK_PACK_ROOT}/Bin
  COMMAND zorvik-mediagen ${ZORVIK_PACK_ROOT}
  COMMAND ${CMAKE_COMMAND} -E touch ${ZORVIK_PACK_STAMP}
  DEPENDS zorvik-mediagen
  COMMENT "Writing the media pack to install"
  VERBATIM
)
add_custom_target(zorvik_media_pack ALL DEPENDS ${ZORVIK_PACK_STAMP})

# The desktop icons come from the same drawing as the window's icons, at the
# sizes of HicolorIconSides in tools/art/icons.h.
set(ZORVIK_ICON_DIR ${ZORVIK_INSTALL_BUILD_DIR}/icons)
set(ZORVIK_ICON_SIDES 16 22 24 32 48 64 128 256)
list(TRANSFORM ZORVIK_ICON_SIDES REPLACE "(.+)" "${ZORVIK_ICON_DIR}/hicolor-\\1.png"
     OUTPUT_VARIABLE ZORVIK_ICON_FILES)
add_custom_command(
  OUTPUT ${ZORVIK_ICON_FILES}
  COMMAND zorvik-mediagen --assets ${ZORVIK_ICON_DIR}
  DEPENDS zorvik-mediagen
  COMMENT "Drawing the desktop icons"
  VERBATIM
)
add_custom_target(zorvik_desktop_icons ALL DEPENDS ${ZORVIK_ICON_FILES})

# The manual page is written in scdoc and dated with the release
# (cmake/release_date.cmake). It, the changelog and the README are packed as
# Debian wants them, with gzip -9n: no time stamp, so every build packs the same bytes.
find_program(ZORVIK_SCDOC scdoc REQUIRED)
find_program(ZORVIK_GZIP gzip REQUIRED)
set(ZORVIK_MANUAL_PAGE ${ZORVIK_INSTALL_BUILD_DIR}/zorvik.6.gz)
add_custom_command(
  OUTPUT ${ZORVIK_MANUAL_PAGE}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZORVIK_SOURCE_DATE_EPOCH}
          ${ZORVIK_SCDOC} < ${CMAKE_SOURCE_DIR}/docs/zorvik.6.scd > ${ZORVIK_INSTALL_BUILD_DIR}/zorvik.6
  COMMAND ${ZORVIK_GZIP} -9nf ${ZORVIK_INSTALL_BUILD_DIR}/zorvik.6
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/zorvik.6.scd
  COMMENT "Writing the manual page"
  VERBATIM
)
set(ZORVIK_PACKED_DOCUMENTS)
foreach(document ${ZORVIK_PACKAGING_DIR}/changelog ${CMAKE_SOURCE_DIR}/README.md)
  cmake_path(GET document FILENAME name)
  set(packed ${ZORVIK_INSTALL_BUILD_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${ZORVIK_GZIP} -9nc ${document} > ${packed}
    DEPENDS ${document}
    COMMENT "Packing ${name}"
    VERBATIM
  )
  list(APPEND ZORVIK_PACKED_DOCUMENTS ${packed})
endforeach()
add_custom_target(zorvik_documents ALL DEPENDS ${ZORVIK_MANUAL_PAGE} ${ZORVIK_PACKED_DOCUMENTS})

configure_file(${ZORVIK_PACKAGING_DIR}/metainfo.xml.in
               ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.metainfo.xml @ONLY)
# The desktop entry names the program and the media folder under the prefix
# actually installed into, which only the install itself knows.
configure_file(${ZORVIK_PACKAGING_DIR}/install_desktop_entry.cmake.in
               ${ZORVIK_INSTALL_BUILD_DIR}/install_desktop_entry.cmake @ONLY)

install(TARGETS zorvik RUNTIME DESTINATION ${ZORVIK_INSTALL_GAMEDIR} COMPONENT program)
install(TARGETS zorvik-sound LIBRARY DESTINATION ${ZORVIK_SOUND_MODULE_DIR} COMPONENT program)
# A stripping install (cpack's, or `cmake --install --strip`) also drops the
# compiler's notes in .comment, as Debian's own strip does: nothing reads them.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZORVIK_INSTALL_GAMEDIR}/zorvik\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZORVIK_SOUND_MODULE_DIR}/zorvik-sound.so\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT program)
# The desktop entry and the metainfo go with the program they start; the
# manual page with the command it describes.
install(SCRIPT ${ZORVIK_INSTALL_BUILD_DIR}/install_desktop_entry.cmake COMPONENT program)
install(FILES ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES ${ZORVIK_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
install(FILES ${ZORVIK_PACKAGING_DIR}/copyright ${ZORVIK_INSTALL_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT program)

install(DIRECTORY ${ZORVIK_PACK_ROOT}/Bin DESTINATION ${ZORVIK_INSTALL_MEDIADIR} COMPONENT data)
foreach(side IN LISTS ZORVIK_ICON_SIDES)
  install(FILES ${ZORVIK_ICON_DIR}/hicolor-${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${ZORVIK_APP_ID}.png COMPONENT data)
endforeach()
install(FILES ${ZORVIK_PACKAGING_DIR}/${ZORVIK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT data)
install(FILES ${ZORVIK_PACKAGING_DIR}/copyright ${ZORVIK_PACKED_DOCUMENTS}
        DESTINATION ${ZORVIK_INSTALL_DATA_DOCDIR} COMPONENT data)

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
