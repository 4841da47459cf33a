# Installs the game the way Debian lays out a game: the program in games, its
# sound module in lib/games/zorvik, our media pack under share/games/zorvik, a
# desktop entry that starts the game in that folder (the game finds Bin/Image and Bin/Melody below its working
# directory), the software centre's metainfo, the icons in the hicolor theme,
# the manual page, and the copyright and changelog in the documentation folder.

# ZORVIK_INSTALL_GAMEDIR and ZORVIK_INSTALL_MEDIADIR come from settings.cmake:
# the program is built knowing where its pack lies.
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

# The manual page is written in scdoc and dated with the release at the top of
# the changelog. It, the changelog and the README are packed as Debian wants
# them, with gzip -9n: no time stamp, so every build packs the same bytes.
find_program(ZORVIK_SCDOC scdoc REQUIRED)
find_program(ZORVIK_GZIP gzip REQUIRED)
find_program(ZORVIK_PARSE_CHANGELOG dpkg-parsechangelog REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORVIK_PACKAGING_DIR}/changelog)
execute_process(
  COMMAND ${ZORVIK_PARSE_CHANGELOG} --file ${ZORVIK_PACKAGING_DIR}/changelog --show-field Timestamp
  OUTPUT_VARIABLE ZORVIK_RELEASE_TIMESTAMP OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY
)
set(ZORVIK_MANUAL_PAGE ${ZORVIK_INSTALL_BUILD_DIR}/zorvik.6.gz)
add_custom_command(
  OUTPUT ${ZORVIK_MANUAL_PAGE}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${ZORVIK_RELEASE_TIMESTAMP}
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

install(TARGETS zorvik RUNTIME DESTINATION ${ZORVIK_INSTALL_GAMEDIR})
install(TARGETS zorvik-sound LIBRARY DESTINATION ${ZORVIK_SOUND_MODULE_DIR})
# A stripping install (cpack's, or `cmake --install --strip`) also drops the
# compiler's notes in .comment, as Debian's own strip does: nothing reads them.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZORVIK_INSTALL_GAMEDIR}/zorvik\"
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZORVIK_SOUND_MODULE_DIR}/zorvik-sound.so\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(DIRECTORY ${ZORVIK_PACK_ROOT}/Bin DESTINATION ${ZORVIK_INSTALL_MEDIADIR})
install(SCRIPT ${ZORVIK_INSTALL_BUILD_DIR}/install_desktop_entry.cmake)
install(FILES ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side IN LISTS ZORVIK_ICON_SIDES)
  install(FILES ${ZORVIK_ICON_DIR}/hicolor-${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${ZORVIK_APP_ID}.png)
endforeach()
install(FILES ${ZORVIK_PACKAGING_DIR}/${ZORVIK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ZORVIK_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZORVIK_PACKAGING_DIR}/copyright ${ZORVIK_PACKED_DOCUMENTS}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
