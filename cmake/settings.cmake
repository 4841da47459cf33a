# Build-time settings of the footer: the two sites behind the links and the
# author credit in each language. Override with -D on the cmake command line.
set(ZORVIK_PUBLISHER_SITE_NAME "example.org" CACHE STRING "Caption of the publisher's link")
set(ZORVIK_PUBLISHER_ADDRESS "https://example.org/" CACHE STRING "Address opened by the publisher's link")
set(ZORVIK_DEVELOPER_SITE_NAME "example.com" CACHE STRING "Caption of the developer's link")
set(ZORVIK_DEVELOPER_ADDRESS "https://example.com/" CACHE STRING "Address opened by the developer's link")
# Each credit in its language's own script: the team's name is Cyrillic in the
# Ukrainian and Russian credits.
set(ZORVIK_AUTHOR_CREDIT_UA "Команда Зорвік, 2026" CACHE STRING "Author credit, Ukrainian")
set(ZORVIK_AUTHOR_CREDIT_RU "Команда Зорвик, 2026" CACHE STRING "Author credit, Russian")
set(ZORVIK_AUTHOR_CREDIT_EN "The Zorvik team, 2026" CACHE STRING "Author credit, English")

# The desktop's name for the game: desktop entry, metainfo, icons and the window's own id.
set(ZORVIK_APP_ID "org.zorvik.Zorvik")

# The sound module lies in lib/games/zorvik beside the program's folder: in the
# build folder (programs in bin) as where it is installed (the program in games).
set(ZORVIK_SOUND_MODULE_DIR lib/games/zorvik)
set(ZORVIK_SOUND_MODULE_BUILD_DIR ${CMAKE_BINARY_DIR}/${ZORVIK_SOUND_MODULE_DIR})
set(ZORVIK_SOUND_MODULE_FROM_PROGRAM ../${ZORVIK_SOUND_MODULE_DIR}/zorvik-sound.so)

# Where the game installs, as Debian lays out a game: the program in games and
# the media pack in share/games/zorvik. The program finds the pack from its own
# place, so the same path leads there under any prefix.
include(GNUInstallDirs)
set(ZORVIK_INSTALL_GAMEDIR games)
set(ZORVIK_INSTALL_MEDIADIR ${CMAKE_INSTALL_DATADIR}/games/zorvik)
file(RELATIVE_PATH ZORVIK_MEDIA_PACK_FROM_PROGRAM /${ZORVIK_INSTALL_GAMEDIR} /${ZORVIK_INSTALL_MEDIADIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(zorvik_build_settings INTERFACE)
target_include_directories(zorvik_build_settings INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/generated)
