# Starts the game executable on damaged save files and a read-only save folder. As root the
# read-only folder is a bind mount in the test's own mount namespace.
add_executable(damaged_saves_test ${CMAKE_CURRENT_SOURCE_DIR}/damaged_saves.cpp)
target_link_libraries(damaged_saves_test PRIVATE carstunts_game_process carstunts_warnings GTest::gtest_main)
gtest_discover_tests(damaged_saves_test TEST_PREFIX reliability. DISCOVERY_TIMEOUT 60)
