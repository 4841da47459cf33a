# The Debian packages, built by `cpack` from what `cmake --install` lays out,
# one for each install component: zorvik, the program and its sound module for
# this machine's architecture, and zorvik-data, the media pack, icons and
# documents for every architecture, which the program needs at its own version.
set(ZORVIK_PACKAGE_MAINTAINER "The Zorvik team <team@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VENDOR "The Zorvik team")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME zorvik)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME zorvik-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)

set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "multiplication table game for children\n"
    "Zorvik teaches children the multiplication table from 2 to 9.\n"
    "A cartoon picture lies under a board of 25 buttons, and every right answer\n"
    "uncovers a piece of it. Eight table stages lead to a final of 25 mixed\n"
    "questions and a slideshow of every picture. In Ukrainian, Russian and English,\n"
    "with forty pictures, melodies and captions of its own.")
set(CPACK_DEBIAN_DATA_DESCRIPTION
    "multiplication table game for children - pictures and sounds\n"
    "Zorvik teaches children the multiplication table from 2 to 9.\n"
    "This package holds the game's own forty pictures, their melodies, the\n"
    "captions of the final slideshow, its icons and its documents.")
foreach(component PROGRAM DATA)
  list(JOIN CPACK_DEBIAN_${component}_DESCRIPTION "" CPACK_DEBIAN_${component}_DESCRIPTION)
endforeach()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVIK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVIK_DEVELOPER_ADDRESS}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Most of what the packages hold is sound, packed with xz. (The control files,
# a few hundred bytes, cpack always packs with gzip.) xz on one thread writes
# the same bytes on any machine; cpack's "every core" is one thread on a
# machine with one core and writes other bytes there than on two.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 1)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# cpack reads this at its own start: its archives carry the release's date
# (cmake/release_date.cmake), not the time the package was built.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_settings.cmake.in
               ${CMAKE_BINARY_DIR}/cpack_settings.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_settings.cmake)

# A Debian package lives under /usr, whatever prefix this build folder has for
# `cmake --install`. cpack installs with DESTDIR pointing into its staging
# folder, so the install sees /usr as its prefix and the desktop entry names
# the places the package puts the game.
set(ZORVIK_PACKAGE_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${ZORVIK_PACKAGE_PREFIX})
set(CPACK_PACKAGING_INSTALL_PREFIX ${ZORVIK_PACKAGE_PREFIX})

# dpkg-shlibdeps finds the libraries the program links, and with them the X11
# platform plugin (it ships in libqt6gui6) and the PulseAudio output the sounds
# play through (libqt6multimedia6 links it). The fonts it cannot see: the
# window asks for Liberation Sans, falls back to DejaVu Sans, and its menu bar
# takes Qt's default face, which is DejaVu Sans on Debian; a system without it
# shows the menu in a typewriter face. A Wayland session without Qt's Wayland
# plugin still shows the game through XWayland, so that plugin is only
# recommended. Qt's own dialogs speak the window's language from the
# translations of qt6-translations-l10n; the system's own reasons ("Permission
# denied") come from the C library's, in libc-l10n, and need the language's
# locale generated too, so those are only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "zorvik-data (= ${PROJECT_VERSION}), fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "qt6-wayland, libc-l10n")

# `cpack --config CPackSourceConfig.cmake` leaves out what git does not track;
# the release's source tarball itself is written by scripts/release. The
# patterns go into cpack's config files as they stand, where a backslash would
# start an escape: the dot of .git is matched as [.].
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build/" "/out/" "/Bin/")

include(CPack)
