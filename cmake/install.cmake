# Installs the game the way a desktop expects it: the program in bin, our media
# pack under share/zorvik, a desktop entry that starts the game in that folder
# (the game finds Bin/Image and Bin/Melody below its working directory), the
# software centre's metainfo, and the icons in the hicolor theme.
include(GNUInstallDirs)

set(ZORVIK_MEDIA_ROOT "${CMAKE_INSTALL_FULL_DATADIR}/zorvik")
set(ZORVIK_SCREENSHOT_URL "https://example.org/zorvik-screenshot.png" CACHE STRING
    "Address of the screenshot the software centre shows")

set(ZORVIK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(ZORVIK_INSTALL_BUILD_DIR ${CMAKE_BINARY_DIR}/install-files)

# The media pack is drawn and synthesised afresh whenever the generator changes:
# the generator keeps files that are already there, so the old pack goes first.
set(ZORVIK_PACK_ROOT ${ZORVIK_INSTALL_BUILD_DIR}/media)
set(ZORVIK_PACK_FILES
  Bin/Image/umnua.tab
  Bin/Image/umnru.tab
  Bin/Image/umnen.tab
  Bin/Melody/01.wav
  Bin/Melody/02.wav
  Bin/Melody/03.wav
  Bin/Melody/39.wav
)
foreach(n RANGE 39)
  list(APPEND ZORVIK_PACK_FILES Bin/Image/${n}.jpg)
endforeach()
foreach(n RANGE 37)
  list(APPEND ZORVIK_PACK_FILES Bin/Melody/${n}.wav)
endforeach()
list(TRANSFORM ZORVIK_PACK_FILES PREPEND ${ZORVIK_PACK_ROOT}/ OUTPUT_VARIABLE ZORVIK_PACK_OUTPUTS)

add_custom_command(
  OUTPUT ${ZORVIK_PACK_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZORVIK_PACK_ROOT}/Bin
  COMMAND zorvik-mediagen ${ZORVIK_PACK_ROOT}
  DEPENDS zorvik-mediagen
  COMMENT "Writing the media pack to install"
  VERBATIM
)
add_custom_target(zorvik_media_pack ALL DEPENDS ${ZORVIK_PACK_OUTPUTS})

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

configure_file(${ZORVIK_PACKAGING_DIR}/zorvik.desktop.in
               ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.desktop @ONLY)
configure_file(${ZORVIK_PACKAGING_DIR}/metainfo.xml.in
               ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.metainfo.xml @ONLY)

install(TARGETS zorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZORVIK_PACK_ROOT}/Bin DESTINATION ${CMAKE_INSTALL_DATADIR}/zorvik)
install(FILES ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORVIK_INSTALL_BUILD_DIR}/${ZORVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(side IN LISTS ZORVIK_ICON_SIDES)
  install(FILES ${ZORVIK_ICON_DIR}/hicolor-${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
          RENAME ${ZORVIK_APP_ID}.png)
endforeach()
install(FILES ${ZORVIK_PACKAGING_DIR}/${ZORVIK_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/packaging.cmake)
