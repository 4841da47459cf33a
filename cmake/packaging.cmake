# The Debian package, built by `cpack` from what `cmake --install` lays out.
set(ZORVIK_PACKAGE_MAINTAINER "The Zorvik team <team@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvik)
set(CPACK_PACKAGE_VENDOR "The Zorvik team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multiplication table game for children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zorvik teaches children the multiplication table from 2 to 9.\n"
    "A cartoon picture lies under a board of 25 buttons, and every right answer\n"
    "uncovers a piece of it. Eight table stages lead to a final of 25 mixed\n"
    "questions and a slideshow of every picture. In Ukrainian, Russian and English,\n"
    "with forty pictures, melodies and captions of its own.")
list(JOIN CPACK_DEBIAN_PACKAGE_DESCRIPTION "" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZORVIK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVIK_DEVELOPER_ADDRESS}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Most of the package is sound; xz packs it on every core.
set(CPACK_THREADS 0)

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
# recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
