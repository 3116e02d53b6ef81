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

# The harness fails when a replay does not repeat its killed run: played against a game whose runs
# never repeat, it must say so and exit 1.
add_executable(play_kill_diverging_game ${CMAKE_CURRENT_SOURCE_DIR}/play_kill_diverging_game.cpp)
target_link_libraries(play_kill_diverging_game PRIVATE carstunts_core carstunts_warnings)
add_test(NAME reliability.play_kill_fails_on_a_diverging_replay
  COMMAND sh -c "out=$(\"$0\" \"$@\"); code=$?; echo \"$out\"; [ $code -eq 1 ] && echo \"$out\" | grep -q 'replays diverged [1-9][0-9]*, failures 0'"
    $<TARGET_FILE:play_kill_test> --kills 3 --min-delay-ms 60 --max-delay-ms 200
    --game $<TARGET_FILE:play_kill_diverging_game>)
