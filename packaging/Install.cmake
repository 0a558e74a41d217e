# Installs Tavorin where a Linux desktop expects a game, and packs it as a .deb with CPack.
include(GNUInstallDirs)

set(TAVORIN_APP_ID "io.github.tavorin.tavorin" CACHE STRING "Reverse-DNS identifier of the desktop launcher")
set(TAVORIN_SCREENSHOT_URL "" CACHE STRING
    "Public address of a screenshot for the AppStream metainfo (docs/packaging.md); none when empty")
set(TAVORIN_HOMEPAGE_URL "" CACHE STRING
    "Public address of the project's home page for the metainfo and the package (docs/packaging.md); none when empty")
set(TAVORIN_GAMES_BINDIR "games")
# The game program, which the launcher in the games folder starts in the data folder. Below lib/, as
# Debian's games keep theirs, not in the multiarch folder that CMAKE_INSTALL_LIBDIR may name.
set(TAVORIN_PROGRAMDIR "lib/games/tavorin")
set(TAVORIN_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/tavorin")
set(TAVORIN_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/tavorin")
set(TAVORIN_ASSETS "${PROJECT_SOURCE_DIR}/ressources")
set(TAVORIN_ICON "${TAVORIN_ASSETS}/images/icone.png")
set(TAVORIN_CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/changelog")

# The release's date is the one of the changelog's top entry; the version is the project's.
file(STRINGS "${TAVORIN_CHANGELOG}" trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" TAVORIN_RELEASE_DATE_RFC2822 "${trailer}")
execute_process(COMMAND date --utc --date "${TAVORIN_RELEASE_DATE_RFC2822}" +%F
                OUTPUT_VARIABLE TAVORIN_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Directories made by the install are 0755 whatever the umask, as a package must have them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tavorin RUNTIME DESTINATION "${TAVORIN_PROGRAMDIR}")
# A stripped install (cpack's, `cmake --install --strip`) strips the program as Debian does
# (dh_strip): the compiler's .comment and the .note section go too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note --strip-unneeded
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TAVORIN_PROGRAMDIR}/tavorin\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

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

install(FILES "${CMAKE_CURRENT_LIST_DIR}/copyright" DESTINATION "${TAVORIN_DOCDIR}")

# The launcher, the desktop file and the manual page name the paths of the prefix being installed
# to, so that `cmake --install --prefix` gets them for that prefix: they are made while installing,
# and the compressed documents with them.
configure_file("${CMAKE_CURRENT_LIST_DIR}/InstallGenerated.cmake.in" "${PROJECT_BINARY_DIR}/packaging/InstallGenerated.cmake"
               @ONLY)
install(SCRIPT "${PROJECT_BINARY_DIR}/packaging/InstallGenerated.cmake")

set(metainfo "${PROJECT_BINARY_DIR}/packaging/${TAVORIN_APP_ID}.metainfo.xml")
# AppStream 1.0 names the developer in <developer>, which 0.16 (Debian 12's) does not know, and
# calls 0.16's <developer_name> deprecated: the metainfo takes the form of the AppStream found here,
# 1.0's where there is none.
set(developer "The Tavorin developers")
find_program(TAVORIN_APPSTREAMCLI appstreamcli)
set(appstream_version 1.0)
if(TAVORIN_APPSTREAMCLI)
  execute_process(COMMAND "${TAVORIN_APPSTREAMCLI}" --version OUTPUT_VARIABLE appstream_version)
  string(REGEX MATCH "[0-9]+\\.[0-9.]+" appstream_version "${appstream_version}")
endif()
if(appstream_version VERSION_LESS 1.0)
  set(TAVORIN_METAINFO_DEVELOPER "<developer_name>${developer}</developer_name>")
else()
  string(REGEX REPLACE "\\.[^.]+$" "" developer_id "${TAVORIN_APP_ID}")
  set(TAVORIN_METAINFO_DEVELOPER "<developer id=\"${developer_id}\">
    <name>${developer}</name>
  </developer>")
endif()
if(TAVORIN_HOMEPAGE_URL)
  set(TAVORIN_METAINFO_HOMEPAGE "
  <url type=\"homepage\">${TAVORIN_HOMEPAGE_URL}</url>")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TAVORIN_HOMEPAGE_URL}")
endif()
if(TAVORIN_SCREENSHOT_URL)
  set(TAVORIN_METAINFO_SCREENSHOTS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>A match against the computer</caption>
      <image>${TAVORIN_SCREENSHOT_URL}</image>
    </screenshot>
  </screenshots>")
endif()
configure_file("${CMAKE_CURRENT_LIST_DIR}/tavorin.metainfo.xml.in" "${metainfo}" @ONLY)
install(FILES "${metainfo}" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavorin")
set(CPACK_PACKAGE_VENDOR "Tavorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-paddle ball game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION "Tavorin is a small desktop game in a wooden theme. Return the ball with your
paddle, against the computer or a second player on the same keyboard.

There is no score and no end of a match: a ball that gets past a paddle is
gone for good, and Escape starts a new match of the same kind.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavorin developers <tavorin@users.noreply.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package's timestamps come from the last commit, read when cpack runs (CPackTimestamps.cmake).
set(CPACK_TAVORIN_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_TAVORIN_RELEASE_DATE "${TAVORIN_RELEASE_DATE_RFC2822}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/CPackTimestamps.cmake")
include(CPack)
