// The scenario commands that decide what the sandbox services answer.
#include <functional>
#include <string_view>

#include "platform/sandbox/SandboxPlatform.h"

namespace cs {

namespace {

using Words = std::vector<std::string>;

// A command's words; a word with '|' accepts any of its alternatives.
struct CommandForm {
    // Serves both as the pattern for matching and as the text quoted in errors. Words are parted
    // by exactly one space, as a second one would add an empty word to the pattern.
    std::string_view usage;
    // Called only with words that match the usage, so it may index them up to the pattern's length
    // without a check.
    void (*run)(SandboxPlatform&, const Words&);
};

// The parts point into the given text, which must outlive them. "yes|no" split at '|' gives "yes"
// and "no"; an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the oversized length down to what is
        // left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// How many leading words fit the form; the form matches when all of them do.
std::size_t fittingWords(std::string_view usage, const Words& words, bool& matches) {
    const std::vector<std::string_view> pattern = split(usage, ' ');
    std::size_t fitting = 0;
    // Counting stops at the first word that does not fit, so "gpg signin maybe" scores 2 against
    // "gpg signin ok|fail".
    while (fitting < pattern.size() && fitting < words.size()) {
        bool fits = false;
        for (std::string_view choice : split(pattern[fitting], '|')) {
            fits = fits || choice == words[fitting];
        }
        if (!fits) {
            break;
        }
        ++fitting;
    }
    // Both lengths must be used up: a missing word fails the match, and so does an extra one.
    matches = fitting == pattern.size() && fitting == words.size();
    return fitting;
}

std::string joined(const Words& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// The final fallback stands for "earned", the only other word the command form lets through. A new
// alternative in the usage needs its own case here, or it would silently count as a reward.
RewardedEvent rewardedEvent(const std::string& word) {
    if (word == "loaded") {
        return RewardedEvent::Loaded;
    }
    return word == "failed" ? RewardedEvent::FailedToLoad : RewardedEvent::RewardEarned;
}

// Here "failed" is the fallback, under the same rule.
AdEnding adEnding(const std::string& word) {
    if (word == "watched") {
        return AdEnding::Watched;
    }
    return word == "skipped" ? AdEnding::Skipped : AdEnding::Failed;
}

// The word "error" falls through to a failing query.
GamesAppState gamesAppState(const std::string& word) {
    if (word == "yes") {
        return GamesAppState::Installed;
    }
    return word == "no" ? GamesAppState::NotInstalled : GamesAppState::QueryFails;
}

// The word "other" falls through to the answer that is neither yes nor no.
DialogAnswer dialogAnswer(const std::string& word) {
    if (word == "yes") {
        return DialogAnswer::Yes;
    }
    return word == "no" ? DialogAnswer::No : DialogAnswer::Other;
}

// The word "launch-error" falls through to the last outcome.
ReviewOutcome reviewOutcome(const std::string& word) {
    if (word == "ok") {
        return ReviewOutcome::Ok;
    }
    return word == "request-error" ? ReviewOutcome::RequestError : ReviewOutcome::LaunchError;
}

// The table is built on the first call and kept until the program ends, so the pointers that
// matchingForm returns stay valid.
const std::vector<CommandForm>& commandForms() {
    static const std::vector<CommandForm> forms{
        {"ads admob interstitial loaded|failed",
         [](SandboxPlatform& p, const Words& w) {
             // Words count from 0, the group name included: in "ads admob interstitial loaded" the
             // answer is w[3].
             p.adMob().interstitialReports(w[3] == "loaded");
         }},
        {"ads admob rewarded loaded|failed|earned",
         [](SandboxPlatform& p, const Words& w) {
             p.adMob().rewardedReports(rewardedEvent(w[3]));
         }},
        {"ads orbis supported yes|no",
         [](SandboxPlatform& p, const Words& w) { p.orbisAds().setSupported(w[3] == "yes"); }},
        {"ads orbis ready default|rewardedVideo yes|no",
         [](SandboxPlatform& p, const Words& w) { p.orbisAds().setReady(w[3], w[4] == "yes"); }},
        {"ads startapp fill yes|no",
         [](SandboxPlatform& p, const Words& w) { p.startApp().setFill(w[3] == "yes"); }},
        {"ads fill auto", [](SandboxPlatform& p, const Words&) { p.handOverAds(); }},
        {"ads finish watched|skipped|failed",
         [](SandboxPlatform& p, const Words& w) { p.screen().finish(adEnding(w[2])); }},
        {"gpg signin ok|fail",
         [](SandboxPlatform& p, const Words& w) {
             p.gamesService().setSignInSucceeds(w[2] == "ok");
         }},
        {"gpg signout", [](SandboxPlatform& p, const Words&) { p.gamesService().signOut(); }},
        {"gpg player", [](SandboxPlatform& p, const Words&) { p.handOverGames(); }},
        {"gpg installed yes|no|error",
         [](SandboxPlatform& p, const Words& w) {
             p.packageQuery().setGamesApp(gamesAppState(w[2]));
         }},
        {"gpg reports ok|fail",
         [](SandboxPlatform& p, const Words& w) {
             p.gamesService().setReportsSucceed(w[2] == "ok");
         }},
        {"dialog yes|no|other",
         [](SandboxPlatform& p, const Words& w) { p.nativeDialog().answer(dialogAnswer(w[1])); }},
        {"dialog player", [](SandboxPlatform& p, const Words&) { p.handOverDialog(); }},
        {"review player", [](SandboxPlatform& p, const Words&) { p.handOverReview(); }},
        {"review ok|request-error|launch-error",
         [](SandboxPlatform& p, const Words& w) {
             p.inAppReview().setOutcome(reviewOutcome(w[1]));
         }},
    };
    return forms;
}

// The form `words` match, or null with a one-line `error`.
const CommandForm* matchingForm(const Words& words, std::string& error) {
    if (words.empty()) {
        error = "empty command";
        return nullptr;
    }
    // For the error message, the forms with the longest partial fit are collected. "gpg signin
    // maybe" fits two words of the sign-in form and one of the other gpg forms, so only the
    // sign-in form is named.
    std::size_t best = 0;
    std::string expected;
    for (const CommandForm& form : commandForms()) {
        bool matches = false;
        const std::size_t fitting = fittingWords(form.usage, words, matches);
        if (matches) {
            return &form;
        }
        if (fitting > best) {
            // A longer fit discards the forms gathered so far.
            best = fitting;
            expected = "'" + std::string(form.usage) + "'";
        } else if (fitting == best && fitting > 0) {
            // Equal fits are listed together: "review maybe" fits one word of both review forms,
            // so the message offers both.
            expected += " or '" + std::string(form.usage) + "'";
        }
    }
    if (best == 0) {
        // No form shares even the first word. The group names in this text are written by hand and
        // must follow the table.
        error = "unknown command '" + words[0] + "' (expected ads, gpg, dialog or review)";
    } else {
        error = "expected " + expected + ", got '" + joined(words) + "'";
    }
    return nullptr;
}

}  // namespace

// Checks a command without running it; the error is left untouched when the command is valid.
bool SandboxPlatform::isCommand(const std::vector<std::string>& words, std::string& error) {
    return matchingForm(words, error) != nullptr;
}

// True means that the words matched and the handler ran, not that it had an effect: "ads finish
// watched" returns true even with no advert on screen.
bool SandboxPlatform::command(const std::vector<std::string>& words, std::string& error) {
    const CommandForm* form = matchingForm(words, error);
    if (form != nullptr) {
        form->run(*this, words);
    }
    return form != nullptr;
}

}  // namespace cs
