// Starts a second game on the save of a game that is playing, and checks that the second one
// says which game has the save and leaves without touching it, while `save show` still reads it.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "reliability/SaveFiles.h"
#include "reliability/game_process.h"
#include "support/TempFolder.h"

namespace cs::reliability {
namespace {

// Every name in the folder with the bytes it holds; the index's are left out, as SQLite may
// rewrite them whenever it reads.
std::map<std::string, std::string> folderContent(const fs::path& dir) {
    std::map<std::string, std::string> content;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        // The index keeps its name with empty bytes, so a comparison still notices when it appears
        // or disappears.
        content[name] = name.ends_with("-shm") ? "" : bytes;
    }
    return content;
}

// Gives each test a temp folder in which all its games share one save. Scripts are written beside
// the save folder, not in it, so they never show up in folderContent.
class OneGamePerSaveTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()) << "no temp folder"; }

    fs::path saveDir() const { return folder_.path() / "save"; }

    GameRun play(const std::string& name, const std::string& script,
                 const PauseHandler& onPause = {}) {
        const fs::path file = folder_.path() / name;
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the game opens it.
        std::ofstream(file, std::ios::trunc) << script;
        return playScript(file.string(), saveDir(), onPause);
    }

    test::TempFolder folder_;
};

TEST_F(OneGamePerSaveTest, ASecondGameNamesTheFirstAndLeavesTheSaveAsItWas) {
    GameRun second;
    GameRun shown;
    pid_t firstGame = 0;
    std::map<std::string, std::string> before;
    std::map<std::string, std::string> after;
    // This call returns only when the first game has ended. The script has one wait, so the
    // handler runs once, with the first game stopped between its two presses; a stopped process
    // keeps its files open and its locks held.
    const GameRun first = play("first.txt",
                               "load TestYard\n"
                               "press AddCoins\n"
                               "wait 300\n"
                               "press AddCoins\n"
                               "expect store earn 200\n",
                               [&](int, pid_t game) {
                                   firstGame = game;
                                   // Both snapshots are taken while the first game is stopped and
                                   // can't write, so a difference between them comes from the
                                   // second game.
                                   before = folderContent(saveDir());
                                   second = play("second.txt",
                                                 "load TestYard\n"
                                                 "press AddCoins\n");
                                   after = folderContent(saveDir());
                                   // Runs after the second snapshot, so whatever reading the save
                                   // does to its files can't be blamed on the second game.
                                   shown = runGame({"save", "show", "--save", saveDir().string()});
                               });

    EXPECT_EQ(second.exitCode, 2);
    // Fatal on purpose: the checks below index the first line.
    ASSERT_EQ(second.lines.size(), 1u) << joined(second.lines);
    EXPECT_NE(
        second.lines[0].find("in use by another game (pid " + std::to_string(firstGame) + ")"),
        std::string::npos)
        << second.lines[0];
    EXPECT_EQ(after, before) << "the second game touched the save";
    EXPECT_EQ(shown.exitCode, 0) << joined(shown.lines);
    // One press had been saved at the pause, hence 100; the second press, after the wait, brings
    // it to the 200 checked below.
    EXPECT_NE(joined(shown.lines).find("earn int 100\n"), std::string::npos) << joined(shown.lines);

    EXPECT_EQ(first.exitCode, 0) << joined(first.lines);
    std::vector<std::string> reopening;
    EXPECT_EQ(readSave(saveDir(), reopening).at("earn"), PreferenceValue(200));
    // The third game must both get hold of the save and load the 200 the first one left.
    EXPECT_EQ(play("third.txt", "load TestYard\nexpect store earn 200\n").exitCode, 0)
        << "the save is free once the first game has ended";
}

}  // namespace
}  // namespace cs::reliability
