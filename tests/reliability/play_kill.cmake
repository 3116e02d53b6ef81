# SIGKILLs the game itself, playing a long script headless (purchases, upgrades, paint, settings,
# races claimed), and checks after each kill that the save holds every write its transcript had
# reported. The ctest run does 40 kills in the script's first 300 ms of each run (every run starts
# at a random part of it); the full run is `play_kill_test --kills 500`.
add_executable(play_kill_test
  ${CMAKE_CURRENT_SOURCE_DIR}/play_kill.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/play_kill_game.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/play_kill_save.cpp)
target_link_libraries(play_kill_test PRIVATE carstunts_reliability_support carstunts_warnings)
target_compile_definitions(play_kill_test PRIVATE
  CARSTUNTS_EXE="$<TARGET_FILE:carstunts>"
  CARSTUNTS_GAME_CONFIG="${CMAKE_SOURCE_DIR}/config/game.json"
  PLAY_KILL_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/play_kill.txt")
add_dependencies(play_kill_test carstunts)
add_test(NAME reliability.play_kill COMMAND play_kill_test --kills 40 --max-delay-ms 300)
set_tests_properties(reliability.play_kill PROPERTIES TIMEOUT 120)
