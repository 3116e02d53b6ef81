# Starts a second game on the save of a game that is playing.
add_executable(one_game_per_save_test ${CMAKE_CURRENT_SOURCE_DIR}/one_game_per_save.cpp)
target_link_libraries(one_game_per_save_test
  PRIVATE carstunts_game_process carstunts_warnings GTest::gtest_main)
gtest_discover_tests(one_game_per_save_test TEST_PREFIX reliability. DISCOVERY_TIMEOUT 60)
