/*
 * Checks which addresses are passed on to a browser and what is recorded about each request. The
 * services object writes to a transcript and hands accepted addresses to an opener, which the
 * tests replace with their own function. Each test then reads the transcript back by kind: calls
 * for the requests, log lines for those that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AppServices.h"
#include "engine/Transcript.h"

namespace cs {
namespace {

// Picks the texts of one kind in the order they were recorded, so unrelated entries do not disturb
// the comparison.
std::vector<std::string> texts(const Transcript& transcript, TranscriptKind kind) {
    std::vector<std::string> found;
    for (const TranscriptEntry& entry : transcript.entries()) {
        if (entry.kind == kind) {
            found.push_back(entry.text);
        }
    }
    return found;
}

struct UrlCase {
    std::string url;
    bool opened;
};

class OpenUrlTest : public ::testing::TestWithParam<UrlCase> {};

// With the window's opener, only an https address reaches the browser; everything else is one
// log line. Every request is recorded either way.
TEST_P(OpenUrlTest, OnlyHttpsAddressesReachTheBrowser) {
    Transcript transcript;
    AppServices app(transcript, "/tmp");
    std::vector<std::string> opened;
    // Stands in for the browser: it keeps the address and returns true, which means the browser
    // was started and no log line follows.
    app.setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    app.OpenURL(GetParam().url);
    EXPECT_EQ(texts(transcript, TranscriptKind::Call),
              std::vector<std::string>{"app.openURL " + GetParam().url});
    EXPECT_EQ(opened.size(), GetParam().opened ? 1u : 0u);
    const std::vector<std::string> logs = texts(transcript, TranscriptKind::Log);
    // Has to stop the test on a mismatch, because `logs[0]` below would read past the end of an
    // empty list.
    ASSERT_EQ(logs.size(), GetParam().opened ? 0u : 1u);
    if (!GetParam().opened) {
        EXPECT_EQ(logs[0], "app: not opened, only https addresses are: " + GetParam().url);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrlTest,
    ::testing::Values(UrlCase{"https://play.google.com/store/apps/details?id=x", true},
                      UrlCase{"https://a", true}, UrlCase{"http://example.com", false},
                      UrlCase{"HTTPS://example.com", false}, UrlCase{"https://", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"https://a b", false}, UrlCase{"https://a\n--flag", false},
                      UrlCase{"", false}));

TEST(OpenUrl, WithoutAnOpenerTheRequestIsOnlyRecorded) {
    Transcript transcript;
    AppServices app(transcript, "/tmp");
    app.OpenURL("https://example.com");
    app.OpenURL("http://example.com");
    EXPECT_EQ(texts(transcript, TranscriptKind::Call),
              (std::vector<std::string>{"app.openURL https://example.com",
                                        "app.openURL http://example.com"}));
    // Without an opener not even the http address is logged as refused, so the log line depends on
    // an opener being set.
    EXPECT_TRUE(texts(transcript, TranscriptKind::Log).empty());
}

TEST(OpenUrl, ABrowserThatCannotStartIsOneLogLine) {
    Transcript transcript;
    AppServices app(transcript, "/tmp");
    // Returning false reports a failed start. The address itself was acceptable, so the log line
    // differs from the one for refused addresses.
    app.setUrlOpener([](const std::string&) { return false; });
    app.OpenURL("https://example.com");
    EXPECT_EQ(texts(transcript, TranscriptKind::Log),
              std::vector<std::string>{"app: the browser could not be started for "
                                       "https://example.com"});
}

}  // namespace
}  // namespace cs
