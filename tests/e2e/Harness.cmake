# The parts of the end-to-end harness that the benchmarks drive the game with too: child
# processes, a private X server with its keyboard, and the game's window and pixels.
find_package(GTest REQUIRED)
find_package(X11 REQUIRED)

add_library(e2e_harness STATIC
  ${CMAKE_CURRENT_LIST_DIR}/../testsupport/process/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../testsupport/display/GameWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../testsupport/display/VirtualDisplay.cpp
)
target_include_directories(e2e_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(e2e_harness PUBLIC GTest::gtest X11::X11 X11::Xtst sfml-graphics)
tavorin_warnings(e2e_harness)
