/*
 * Exercises PreferenceStore against a fake backend that can refuse writes, then checks how values
 * are described and where saves go by default. The store owns a FakeBackend, but the state behind
 * it sits in a FakeMedium shared with the fixture, so a test can start or stop refusals while the
 * store is in use. Results are read from three sides: the store's getters, what reached the
 * medium, and the lines and observer calls the store produced. A lone write with no backlog goes
 * through write(), while batches and retries go through writeMany().
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cs {
namespace {

// A backend whose writes can be refused, to play a full disk or a folder turned read-only.
struct FakeMedium {
    std::map<std::string, PreferenceValue> stored;
    // Holds the keys passed to write(), refused ones included; writeMany() records its keys in
    // commits instead.
    std::vector<std::string> writes;
    std::vector<std::vector<std::string>> commits;  // the keys of each writeMany
    int loads = 0;
    bool refuseAll = false;
    std::optional<std::string> refuseKey;  // refused even when the others are accepted
    // A nearly full disk: a commit of more bytes than this is refused.
    std::optional<std::size_t> room;

    // Judges a set of entries as a whole, so one refused key or too many bytes rejects them all.
    // An entry costs its key length plus its text length, or plus 4 for a number: "earn" with an
    // integer is 4 + 4 = 8. An unset refuseKey equals no key, not even an empty one, and an unset
    // room means no size limit.
    bool refuses(const PreferenceEntries& entries) const {
        std::size_t bytes = 0;
        for (const auto& [key, value] : entries) {
            if (refuseKey == key) {
                return true;
            }
            const auto* text = std::get_if<std::string>(&value);
            bytes += key.size() + (text != nullptr ? text->size() : 4);
        }
        return refuseAll || (room && bytes > *room);
    }
};

class FakeBackend final : public PreferenceBackend {
  public:
    explicit FakeBackend(std::shared_ptr<FakeMedium> medium) : medium_(std::move(medium)) {}

    std::map<std::string, PreferenceValue> loadAll() override {
        ++medium_->loads;
        return medium_->stored;
    }
    bool write(const std::string& key, const PreferenceValue& value) override {
        medium_->writes.push_back(key);
        if (medium_->refuses({{key, value}})) {
            return false;
        }
        medium_->stored[key] = value;
        return true;
    }
    // All or nothing: the check covers every entry before the first is stored, so a refused commit
    // leaves stored untouched. Its keys are recorded either way, in the order the store handed
    // them over.
    bool writeMany(const PreferenceEntries& entries) override {
        std::vector<std::string>& keys = medium_->commits.emplace_back();
        for (const auto& entry : entries) {
            keys.push_back(entry.first);
        }
        if (medium_->refuses(entries)) {
            return false;
        }
        for (const auto& [key, value] : entries) {
            medium_->stored[key] = value;
        }
        return true;
    }
    std::string describe() const override { return "fake medium"; }

  private:
    std::shared_ptr<FakeMedium> medium_;
};

class PreferenceStoreTest : public ::testing::Test {
  protected:
    // Opens the store on first use, so a test can fill medium_->stored beforehand. Values put
    // there after the first call would not be seen by the getters, which read the cache filled at
    // opening.
    PreferenceStore& store() {
        if (!store_) {
            store_.emplace(std::make_unique<FakeBackend>(medium_),
                           [this](std::string line) { lines_.push_back(std::move(line)); });
        }
        return *store_;
    }

    std::shared_ptr<FakeMedium> medium_ = std::make_shared<FakeMedium>();
    std::vector<std::string> lines_;
    // Declared last so that it is destroyed first, while lines_, which its log callback appends
    // to, still exists.
    std::optional<PreferenceStore> store_;
};

TEST_F(PreferenceStoreTest, ReadsEachTypeAndTheZeroOfAbsentKeys) {
    medium_->stored = {{"earn", 120}, {"Sound", 0.25f}, {"Color", std::string("#FF0000")}};

    EXPECT_EQ(store().getInt("earn"), 120);
    EXPECT_EQ(store().getFloat("Sound"), 0.25f);
    EXPECT_EQ(store().getString("Color"), "#FF0000");
    // An integer converts to a float, but text read as a number gives 0 and a number read as text
    // gives an empty string.
    EXPECT_EQ(store().getFloat("earn"), 120.0f);
    EXPECT_EQ(store().getInt("Color"), 0);
    EXPECT_EQ(store().getFloat("Color"), 0.0f);
    EXPECT_EQ(store().getString("earn"), "");
    EXPECT_EQ(store().getString("Sound"), "");

    EXPECT_FALSE(store().has("missing"));
    EXPECT_EQ(store().getInt("missing"), 0);
    EXPECT_EQ(store().getFloat("missing"), 0.0f);
    EXPECT_EQ(store().getString("missing"), "");
    EXPECT_FALSE(store().has("EARN")) << "keys are case-sensitive";
    EXPECT_EQ(medium_->loads, 1) << "reads come from the cache filled at open";
}

// Rounding goes towards positive infinity: 0.3 reads as 1, and -1.5 as -1 rather than -2. NaN
// reads as 0, and values beyond the 32-bit range stop at its ends, where a plain cast would be
// undefined behaviour. 2147483520 is 2^31 - 128, so it must come through unclamped.
TEST_F(PreferenceStoreTest, FloatReadsAsIntRoundedUp) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        float stored;
        std::int32_t read;
    } cases[] = {
        {0.0f, 0},
        {0.3f, 1},
        {0.5f, 1},
        {1.0f, 1},
        {2.0f, 2},
        {-0.5f, 0},
        {-1.5f, -1},
        {1e-30f, 1},
        {std::nanf(""), 0},
        {1e30f, kMax},
        {-1e30f, kMin},
        {std::numeric_limits<float>::infinity(), kMax},
        {-std::numeric_limits<float>::infinity(), kMin},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {-2147483648.0f, kMin},
    };
    for (const auto& c : cases) {
        store().setFloat("Sound", c.stored);
        EXPECT_EQ(store().getInt("Sound"), c.read) << "stored float " << c.stored;
    }
}

TEST_F(PreferenceStoreTest, LastWriteWinsWhenAKeyChangesType) {
    store().setInt("Sound", 1);
    store().setString("Sound", "loud");
    store().setFloat("Sound", 0.5f);

    // The float has replaced both the integer and the text, so getString finds no trace of "loud".
    EXPECT_EQ(store().getFloat("Sound"), 0.5f);
    EXPECT_EQ(store().getString("Sound"), "");
    EXPECT_EQ(medium_->stored.at("Sound"), PreferenceValue(0.5f));
}

TEST_F(PreferenceStoreTest, ObserverRunsAfterTheBackendHasTheWrite) {
    std::vector<std::string> seen;
    store().setWriteObserver([&](const std::string& key, const PreferenceValue& value, auto) {
        seen.push_back(key + " " + describeValue(value) +
                       " stored=" + std::to_string(medium_->stored.count(key)));
    });
    store().setInt("earn", 5);
    store().setString("", "empty key");

    EXPECT_EQ(seen,
              (std::vector<std::string>{"earn int 5 stored=1", " string empty key stored=1"}));
}

TEST_F(PreferenceStoreTest, RefusedWritesStayInMemoryAndAreRetriedWhenWritingWorksAgain) {
    medium_->refuseAll = true;
    store().setInt("earn", 10);
    store().setInt("Score", 7);
    store().setInt("earn", 30);

    EXPECT_FALSE(store().durable());
    EXPECT_EQ(store().getInt("earn"), 30);
    EXPECT_EQ(store().getInt("Score"), 7);
    // ASSERT rather than EXPECT, because lines_[0] below would be out of range if nothing had been
    // logged.
    ASSERT_EQ(lines_.size(), 1u) << "one warning, not one per write";
    EXPECT_NE(lines_[0].find("warning"), std::string::npos) << lines_[0];

    medium_->refuseAll = false;
    // A new write carries the unsaved ones along: earn at its latest value 30, not 10, and Score 7
    // reach the medium together with Color.
    store().setString("Color", "#00FF00");

    EXPECT_TRUE(store().durable());
    const std::map<std::string, PreferenceValue> expected = {
        {"earn", 30}, {"Score", 7}, {"Color", std::string("#00FF00")}};
    EXPECT_EQ(medium_->stored, expected);
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_NE(lines_[1].find("resumed"), std::string::npos) << lines_[1];

    // Forgets the earlier refused attempt, so the list shows what a single write costs once the
    // backlog is gone.
    medium_->writes.clear();
    store().setInt("earn", 31);
    EXPECT_EQ(medium_->writes, std::vector<std::string>{"earn"}) << "saved keys are not rewritten";
}

TEST_F(PreferenceStoreTest, StaysNotDurableWhileAnyRefusedKeyIsStillUnsaved) {
    medium_->refuseAll = true;
    store().setInt("a", 1);
    store().setInt("b", 2);
    medium_->refuseAll = false;
    medium_->refuseKey = "a";

    // The commit holds a, b and c together, so refusing a keeps the other two out as well. Once
    // the refusal is lifted, writing d saves all four.
    store().setInt("c", 3);
    EXPECT_FALSE(store().durable());
    EXPECT_EQ(medium_->stored.count("a"), 0u);
    EXPECT_EQ(lines_.size(), 1u) << "no 'resumed' line while a key is still unsaved";

    medium_->refuseKey.reset();
    store().setInt("d", 4);
    EXPECT_TRUE(store().durable());
    EXPECT_EQ(medium_->stored.size(), 4u);
    EXPECT_EQ(medium_->stored.at("a"), PreferenceValue(1));
}

// Three writes, earn 40, SpeedBar0 0.2 and earn 0, become one commit of two keys, ordered by each
// key's latest write, so earn comes last. The observer still hears all three with their own
// values, and even the first report finds 0 saved, because the commit precedes the reports.
TEST_F(PreferenceStoreTest, BatchIsReadAtOnceAndCommittedTogetherWhenTheOutermostEnds) {
    store().setInt("earn", 100);
    std::vector<std::string> seen;
    store().setWriteObserver([&](const std::string& key, const PreferenceValue& value, auto) {
        seen.push_back(key + " " + describeValue(value) + ", saved " +
                       describeValue(medium_->stored.at(key)));
    });
    {
        // The commit happens in the destructor, so the closing brace of the outer block is what
        // saves the purchase.
        const PreferenceStore::Batch purchase(store());
        store().setInt("earn", 40);
        EXPECT_EQ(store().getInt("earn"), 40);
        {
            const PreferenceStore::Batch joined(store());
            store().setFloat("SpeedBar0", 0.2f);
        }
        store().setInt("earn", 0);
        EXPECT_EQ(medium_->stored.at("earn"), PreferenceValue(100)) << "nothing saved yet";
        EXPECT_TRUE(medium_->commits.empty()) << "the inner batch joined the outer one";
        EXPECT_TRUE(seen.empty()) << "no write is reported before it is saved";
    }
    EXPECT_EQ(medium_->commits, (std::vector<std::vector<std::string>>{{"SpeedBar0", "earn"}}));
    EXPECT_EQ(seen, (std::vector<std::string>{"earn int 40, saved int 0",
                                              "SpeedBar0 float 0.2, saved float 0.2",
                                              "earn int 0, saved int 0"}))
        << "every write in order, each with its own value";
}

TEST_F(PreferenceStoreTest, RefusedBatchStaysInMemoryAndIsSavedWhenWritingWorksAgain) {
    std::vector<std::string> seen;
    store().setWriteObserver(
        [&](const std::string& key, const PreferenceValue&, auto) { seen.push_back(key); });
    medium_->refuseAll = true;
    {
        const PreferenceStore::Batch purchase(store());
        store().setInt("earn", 40);
        store().setInt("Upgrade0", 1);
    }
    EXPECT_FALSE(store().durable());
    EXPECT_TRUE(medium_->stored.empty());
    EXPECT_EQ(store().getInt("earn"), 40);
    // The observer is told of both writes although the commit failed; the outcome argument,
    // ignored here, is what tells the two cases apart.
    EXPECT_EQ(seen, (std::vector<std::string>{"earn", "Upgrade0"}));
    ASSERT_EQ(lines_.size(), 1u);

    medium_->refuseAll = false;
    // A refused batch joins the ordinary backlog, so the next single write saves it too.
    store().setInt("Score", 7);
    EXPECT_TRUE(store().durable());
    const std::map<std::string, PreferenceValue> expected = {
        {"earn", 40}, {"Upgrade0", 1}, {"Score", 7}};
    EXPECT_EQ(medium_->stored, expected);
}

// The first write of earn goes alone through write(), so commits begins with the second call,
// which carries both keys. Rewriting earn moves it behind Score. Retrying Score does not report
// its refusal again, and the replaced value 10 is never reported as committed.
TEST_F(PreferenceStoreTest, ObserverHearsARefusedWriteAsRefusedAndAgainOnceItCommits) {
    std::vector<std::string> heard;
    store().setWriteObserver([&](const std::string& key, const PreferenceValue& value,
                                 PreferenceStore::WriteOutcome outcome) {
        const bool committed = outcome == PreferenceStore::WriteOutcome::Committed;
        heard.push_back(key + " " + describeValue(value) + (committed ? " committed" : " refused"));
    });
    medium_->refuseAll = true;
    store().setInt("earn", 10);
    store().setInt("Score", 7);
    store().setInt("earn", 30);
    EXPECT_EQ(heard, (std::vector<std::string>{"earn int 10 refused", "Score int 7 refused",
                                               "earn int 30 refused"}));
    EXPECT_EQ(store().unsavedCount(), 2u);

    heard.clear();
    medium_->refuseAll = false;
    store().setString("Color", "#00FF00");

    EXPECT_EQ(medium_->commits,
              (std::vector<std::vector<std::string>>{
                  {"earn", "Score"}, {"Score", "earn"}, {"Score", "earn", "Color"}}))
        << "every try is one commit of every refused write, in the order of their latest writes";
    EXPECT_EQ(heard, (std::vector<std::string>{"Score int 7 committed", "earn int 30 committed",
                                               "Color string #00FF00 committed"}));
    EXPECT_EQ(store().unsavedCount(), 0u);
}

// CarColor0 costs 9 + 100 = 109 bytes against a room of 40 and is refused. The 8 bytes of earn
// would fit alone, but the store commits them with the backlog, 117 bytes in all, and is refused
// again. This keeps the order of writes intact in the save.
TEST_F(PreferenceStoreTest, AWriteThatFitsIsNotSavedAheadOfEarlierRefusedOnes) {
    medium_->room = 40;
    store().setString("CarColor0", std::string(100, 'F'));
    store().setInt("earn", 5);

    EXPECT_TRUE(medium_->stored.empty()) << "the save never holds a later write without an earlier";
    EXPECT_FALSE(store().durable());

    medium_->room.reset();
    store().setInt("Score", 1);
    EXPECT_TRUE(store().durable());
    EXPECT_EQ(medium_->stored.size(), 3u);
}

// With an empty backlog flush succeeds at once. A refused flush returns false and keeps the write
// in the backlog, so a later flush can still save it and report it as committed, with no new write
// needed.
TEST_F(PreferenceStoreTest, FlushTriesTheRefusedWritesOnceMore) {
    std::vector<std::string> committed;
    store().setWriteObserver(
        [&](const std::string& key, const PreferenceValue&, PreferenceStore::WriteOutcome outcome) {
            if (outcome == PreferenceStore::WriteOutcome::Committed) {
                committed.push_back(key);
            }
        });
    EXPECT_TRUE(store().flush()) << "nothing to save";
    medium_->refuseAll = true;
    store().setInt("earn", 10);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(store().unsavedCount(), 1u);
    EXPECT_TRUE(committed.empty());

    medium_->refuseAll = false;
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(store().unsavedCount(), 0u);
    EXPECT_EQ(committed, std::vector<std::string>{"earn"});
    EXPECT_EQ(medium_->stored.at("earn"), PreferenceValue(10));
}

TEST_F(PreferenceStoreTest, AValueReadAsTheWrongTypeReadsAsZeroAndIsLoggedOncePerKey) {
    medium_->stored = {{"TutStates", std::string("x")},
                       {"earn", 5},
                       {"CarColor0", std::string("#FF0000")},
                       {"Sound", 0.5f}};

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(store().getInt("TutStates"), 0);
        EXPECT_EQ(store().getString("earn"), "");
        EXPECT_EQ(store().getFloat("CarColor0"), 0.0f);
    }
    EXPECT_EQ(store().getInt("Sound"), 1) << "a float read as an integer is no mistake";
    EXPECT_EQ(store().getFloat("earn"), 5.0f) << "nor an integer read as a float";

    // Six mismatched reads log three lines, in the order the keys were first read. The assertion
    // also keeps the loop below within the three entries of its keys array.
    ASSERT_EQ(lines_.size(), 3u);
    const char* keys[] = {"\"TutStates\"", "\"earn\"", "\"CarColor0\""};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        EXPECT_NE(lines_[i].find(keys[i]), std::string::npos) << lines_[i];
    }
}

// The text has just enough digits to parse back to the same float: 0.1f is really about
// 0.1000000015 yet prints as 0.1, and 1e30f takes exponent form rather than 31 digits.
TEST(DescribeValue, UsesTheShortestTextThatReadsBack) {
    const struct {
        PreferenceValue value;
        const char* text;
    } cases[] = {
        {12, "int 12"},
        {-7, "int -7"},
        {0.5f, "float 0.5"},
        {0.1f, "float 0.1"},
        {0.3f, "float 0.3"},
        {16777216.0f, "float 16777216"},
        {1e30f, "float 1e+30"},
        {std::string("#FF0000"), "string #FF0000"},
        {std::string(), "string "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describeValue(c.value), c.text);
    }
}

// Sets or clears environment variables for one test and puts them back after it.
class EnvironmentGuard {
  public:
    // Copies the old value first, because the pointer from getenv may not survive setenv or
    // unsetenv. An empty optional records that the variable was unset, which is not the same as
    // set to an empty text.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Restores in reverse order, so that if a name was set twice, the value it had before the
    // first change is put back last.
    ~EnvironmentGuard() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// XDG_DATA_HOME counts when it is an absolute path. If it is relative, empty or unset, the folder
// goes under HOME, and with neither variable it lies in the working folder under a different name.
TEST(DefaultSaveDirectory, FollowsXdgThenHomeThenTheWorkingFolder) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/p", "/data/carstunts"},
        {"relative/data", "/home/p", "/home/p/.local/share/carstunts"},
        {"", "/home/p", "/home/p/.local/share/carstunts"},
        {nullptr, "/home/p", "/home/p/.local/share/carstunts"},
        {nullptr, nullptr, "./carstunts-save"},
    };
    for (const auto& c : cases) {
        // Lives inside the loop, so each case is undone before the next begins.
        EnvironmentGuard environment;
        environment.set("XDG_DATA_HOME", c.xdg);
        environment.set("HOME", c.home);
        EXPECT_EQ(defaultSaveDirectory(), std::filesystem::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace cs
