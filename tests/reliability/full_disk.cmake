# Plays the game executable on a small tmpfs that fills up and empties again while it runs
# (root only: the disk is a mount in the test's own mount namespace; others skip).
add_executable(full_disk_test ${CMAKE_CURRENT_SOURCE_DIR}/full_disk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/game_process.cpp)
target_include_directories(full_disk_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(full_disk_test PRIVATE carstunts_core carstunts_warnings GTest::gtest_main)
target_compile_definitions(full_disk_test PRIVATE CARSTUNTS_EXE="$<TARGET_FILE:carstunts>")
add_dependencies(full_disk_test carstunts)
gtest_discover_tests(full_disk_test TEST_PREFIX reliability. DISCOVERY_TIMEOUT 60)
