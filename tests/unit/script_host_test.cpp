// What a scenario script asks of the host it runs under (a window): its frames, and a word
// before each input, so that a window can show the frame the input acts on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/host/GameSession.h"
#include "app/host/HeadlessScreen.h"
#include "app/host/ScriptHost.h"
#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"
#include "engine/Engine.h"

namespace cs {
namespace {

// Writes down each call in order, with the steering axis as the input found it.
class RecordingHost final : public ScriptHost {
  public:
    explicit RecordingHost(GameSession& session) : session_(session), screen_(session.engine()) {}
    bool frame() override {
        calls.push_back("frame");
        return session_.frame();
    }
    void beforeInput() override {
        const float steer = session_.engine().input().GetAxis("Horizontal");
        calls.push_back("input (steering " + std::to_string(static_cast<int>(steer * 10)) + ")");
    }
    std::optional<std::string> screenshot(const std::string&) override { return std::nullopt; }
    bool drawn(const GameObject&) const override { return false; }
    ScriptScreen& screen() override { return screen_; }

    std::vector<std::string> calls;

  private:
    GameSession& session_;
    HeadlessScreen screen_;
};

TEST(ScriptHostTest, EachInputIsAnnouncedBeforeItActsAndNothingElseIs) {
    SessionOptions options;
    options.memorySave = true;
    GameSession session(options);
    RecordingHost host(session);
    std::string error;
    const auto commands =
        parseScript("frames 2\nstore earn int 5\nsteer 0.5\nexpect store earn 5\nsteer 0\n", error);
    ASSERT_TRUE(commands) << error;
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(session, out, err, &host);

    EXPECT_EQ(runner.run(*commands), 0) << err.str();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"frame", "frame", "input (steering 0)",
                                                    "input (steering 5)"}));
}

}  // namespace
}  // namespace cs
