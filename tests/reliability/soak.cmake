# Plays races and scene changes in one process and checks memory and the save stay flat. The
# ctest run plays 200 races (100 under the sanitizers, which run it four times slower); the
# full run is `soak_test --races 10000` on a Release build.
add_executable(soak_test ${CMAKE_CURRENT_SOURCE_DIR}/soak.cpp)
target_include_directories(soak_test PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(soak_test PRIVATE carstunts_core carstunts_warnings)
if(CARSTUNTS_SANITIZE)
  set(soak_races 100)
else()
  set(soak_races 200)
endif()
add_test(NAME reliability.soak COMMAND soak_test --races ${soak_races})
