# Installs Tavorin where a Linux desktop expects a game, and packs it as a .deb with CPack.
include(GNUInstallDirs)

set(TAVORIN_APP_ID "io.github.tavorin.Tavorin" CACHE STRING "Reverse-DNS identifier of the desktop launcher")
set(TAVORIN_SCREENSHOT_URL "https://tavorin.example/screenshots/match.png"
    CACHE STRING "Public address of the screenshot named in the AppStream metainfo")
set(TAVORIN_GAMES_BINDIR "games")
set(TAVORIN_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/tavorin")
set(TAVORIN_ICON "${PROJECT_SOURCE_DIR}/ressources/images/icone.png")

install(TARGETS tavorin RUNTIME DESTINATION "${TAVORIN_GAMES_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/ressources" DESTINATION "${TAVORIN_DATADIR}")

# The game reads "./ressources/" from its working directory, so the launcher starts it in the
# data folder. The launcher's paths are made when installing, so that `cmake --install --prefix`
# gets a launcher for that prefix.
set(generated "${PROJECT_BINARY_DIR}/packaging")
install(CODE "
  set(TAVORIN_APP_ID \"${TAVORIN_APP_ID}\")
  set(TAVORIN_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${TAVORIN_GAMES_BINDIR}/tavorin\")
  set(TAVORIN_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${TAVORIN_DATADIR}\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/tavorin.desktop.in\" \"${generated}/${TAVORIN_APP_ID}.desktop\" @ONLY)
")
install(FILES "${generated}/${TAVORIN_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")

configure_file("${CMAKE_CURRENT_LIST_DIR}/tavorin.metainfo.xml.in" "${generated}/${TAVORIN_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${generated}/${TAVORIN_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")

# The icon goes into the hicolor theme folder of its own size, read from the PNG header.
if(EXISTS "${TAVORIN_ICON}")
  file(READ "${TAVORIN_ICON}" header OFFSET 16 LIMIT 4 HEX)
  math(EXPR icon_size "0x${header}")
  install(FILES "${TAVORIN_ICON}"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${icon_size}x${icon_size}/apps"
          RENAME "${TAVORIN_APP_ID}.png")
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavorin")
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two-paddle ball game for one or two players")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavorin developers <tavorin@users.noreply.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
