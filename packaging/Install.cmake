# Installs Tavorin where a Linux desktop expects a game, and packs it as a .deb with CPack.
include(GNUInstallDirs)

set(TAVORIN_APP_ID "io.github.tavorin.Tavorin" CACHE STRING "Reverse-DNS identifier of the desktop launcher")
set(TAVORIN_SCREENSHOT_URL "https://tavorin.example/screenshots/match.png"
    CACHE STRING "Public address of the screenshot named in the AppStream metainfo")
set(TAVORIN_GAMES_BINDIR "games")
set(TAVORIN_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/tavorin")
set(TAVORIN_ASSETS "${PROJECT_SOURCE_DIR}/ressources")
set(TAVORIN_ICON "${TAVORIN_ASSETS}/images/icone.png")

install(TARGETS tavorin RUNTIME DESTINATION "${TAVORIN_GAMES_BINDIR}")

# A checkout without its asset tree still installs, as a game that shows and plays nothing.
if(EXISTS "${TAVORIN_ASSETS}")
  install(DIRECTORY "${TAVORIN_ASSETS}" DESTINATION "${TAVORIN_DATADIR}")

  # The icon goes into the hicolor folder of its own size, read from the PNG header.
  file(READ "${TAVORIN_ICON}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 icon_width)
  string(SUBSTRING "${header}" 8 8 icon_height)
  math(EXPR icon_width "0x${icon_width}")
  math(EXPR icon_height "0x${icon_height}")
  if(NOT icon_width EQUAL icon_height)
    message(FATAL_ERROR "${TAVORIN_ICON} is ${icon_width}x${icon_height}; an icon theme needs a square icon")
  endif()
  install(FILES "${TAVORIN_ICON}"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${icon_width}x${icon_width}/apps"
          RENAME "${TAVORIN_APP_ID}.png")
else()
  message(WARNING "${TAVORIN_ASSETS} is missing: the game installs without its pictures, sounds and icon")
endif()

# The game reads "./ressources/" from its working directory, so the launcher starts it in the
# data folder. The launcher names the paths of the prefix being installed to, so that
# `cmake --install --prefix` gets a launcher for that prefix: it is made while installing.
configure_file("${CMAKE_CURRENT_LIST_DIR}/InstallLauncher.cmake.in" "${PROJECT_BINARY_DIR}/packaging/InstallLauncher.cmake"
               @ONLY)
install(SCRIPT "${PROJECT_BINARY_DIR}/packaging/InstallLauncher.cmake")

set(metainfo "${PROJECT_BINARY_DIR}/packaging/${TAVORIN_APP_ID}.metainfo.xml")
configure_file("${CMAKE_CURRENT_LIST_DIR}/tavorin.metainfo.xml.in" "${metainfo}" @ONLY)
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavorin")
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-paddle ball game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION
    "Return the ball with your paddle, against the computer or a second player on the same keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavorin developers <tavorin@users.noreply.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
