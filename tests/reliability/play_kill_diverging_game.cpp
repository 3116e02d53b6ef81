// Plays the game's part in a test of play_kill_test itself: a game whose runs never repeat one
// another. A run commits "earn" (its process id, so each run's differs) and prints its line,
// commits "Score" without a line, waits, then prints Score's line and ends. Killed in the wait,
// the save holds a commit beyond the transcript, and the replay reports another "earn".
//
//   play_kill_diverging_game play --headless --script S --save DIR --config C

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/PreferenceStore.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const char* save = nullptr;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--save") {
            save = argv[i + 2];
        }
    }
    if (save == nullptr) {
        std::fprintf(stderr, "play_kill_diverging_game: no --save\n");
        return 2;
    }
    cs::PreferenceStore store(cs::openSqliteBackend(save, {}), {});
    const int value = static_cast<int>(::getpid());
    store.setInt("earn", value);
    std::printf("0.000 store earn int %d\n", value);
    std::fflush(stdout);
    store.setInt("Score", value);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::printf("0.000 store Score int %d\n", value);
    return 0;
}
