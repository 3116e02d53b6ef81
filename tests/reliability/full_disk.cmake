# Plays the game executable on a small tmpfs that fills up and empties again while it runs
# (root only: the disk is a mount in the test's own mount namespace; others skip).
add_executable(full_disk_test ${CMAKE_CURRENT_SOURCE_DIR}/full_disk.cpp)
target_link_libraries(full_disk_test PRIVATE carstunts_game_process carstunts_warnings GTest::gtest_main)
gtest_discover_tests(full_disk_test TEST_PREFIX reliability. DISCOVERY_TIMEOUT 60)
