# Starts the game executable on damaged save files and a read-only save folder. As root the
# read-only folder is a bind mount in the test's own mount namespace.
add_executable(damaged_saves_test ${CMAKE_CURRENT_SOURCE_DIR}/damaged_saves.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/game_process.cpp)
target_include_directories(damaged_saves_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(damaged_saves_test PRIVATE carstunts_core carstunts_warnings GTest::gtest_main)
target_compile_definitions(damaged_saves_test PRIVATE CARSTUNTS_EXE="$<TARGET_FILE:carstunts>")
add_dependencies(damaged_saves_test carstunts)
gtest_discover_tests(damaged_saves_test TEST_PREFIX reliability. DISCOVERY_TIMEOUT 60)
