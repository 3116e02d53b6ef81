# SIGKILLs the game at each step of moving a damaged or newer save aside and checks that a kept
# copy holds every committed row. The ctest run kills it at every step of both kinds of move; the
# full run is `move_aside_kill_test --kills 500`.
add_executable(move_aside_kill_test ${CMAKE_CURRENT_SOURCE_DIR}/move_aside_kill.cpp)
target_link_libraries(move_aside_kill_test PRIVATE carstunts_reliability_support carstunts_warnings)
target_compile_definitions(move_aside_kill_test PRIVATE
  CARSTUNTS_EXE="$<TARGET_FILE:carstunts>"
  CARSTUNTS_CONFIG="${CMAKE_SOURCE_DIR}/config/game.json")
add_dependencies(move_aside_kill_test carstunts)
add_test(NAME reliability.move_aside_kill COMMAND move_aside_kill_test --kills 12)
