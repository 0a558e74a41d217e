# The files of the Linux download that the build makes (scripts/linux-build packs them): the player's
# README.txt, and a desktop entry for the folder the README suggests, from the installed game's own.
set(TAVORIN_DOWNLOAD_FOLDER "/opt/tavorin-${PROJECT_VERSION}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/README.txt.in" "${PROJECT_BINARY_DIR}/README.txt" @ONLY)
set(TAVORIN_EXECUTABLE "${TAVORIN_DOWNLOAD_FOLDER}/tavorin")
set(TAVORIN_DATA_DIR "${TAVORIN_DOWNLOAD_FOLDER}")
configure_file("${PROJECT_SOURCE_DIR}/packaging/tavorin.desktop.in" "${PROJECT_BINARY_DIR}/tavorin.desktop" @ONLY)
