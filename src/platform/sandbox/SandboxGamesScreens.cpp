/*
 * Builds the sign-in dialog, the achievements list and the leaderboard as hidden cards, then shows
 * them according to the games service's state. Buttons call the service (answerSignIn,
 * closeScreen) and don't hide anything themselves; the next update does. Row texts are filled from
 * the service's record while their screen is up. build must come before update and dismiss, which
 * use the stored widgets unchecked.
 */
#include "platform/sandbox/SandboxGamesScreens.h"

#include <cctype>

#include "platform/sandbox/SandboxPlatform.h"
#include "platform/sandbox/SandboxWidgets.h"

namespace cs {

namespace {

// Rows from this index on go to the second column, starting again at the top.
constexpr std::size_t kRowsInFirstColumn = 12;
constexpr float kRowStep = 62.0f;

// Returns the card; its parent is the curtain that callers store and toggle. The curtain starts
// inactive, so nothing shows until update asks for it.
GameObject& screenWithCard(GameObject& overlay, const std::string& name, Vec2 cardSize,
                           const std::string& title) {
    GameObject& screen =
        addSandboxPanel(overlay, name, wholeScreen(), sandboxColors::kCurtain).gameObject();
    GameObject& card =
        addSandboxPanel(screen, name + "Card", centredRect(0, 0, cardSize.x, cardSize.y),
                        sandboxColors::kCard)
            .gameObject();
    Text& heading = addSandboxText(card, name + "Title", title,
                                   {{0.5f, 1}, {0, -70}, {cardSize.x - 80, 90}}, 56);
    heading.color = sandboxColors::kDarkText;
    screen.SetActive(false);
    return card;
}

// Pads to two digits, 7 to "07" and 12 to "12", so the numbered widget names have equal length and
// sort in slot order.
std::string twoDigits(std::size_t n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Works in steps: "achievement_beat_gt_mode" loses its prefix, becomes "beat gt mode", then "beat
// GT mode", then "Beat GT mode". A name without the prefix goes through the same later steps
// whole.
std::string achievementTitle(std::string_view configName) {
    constexpr std::string_view kPrefix = "achievement_";
    if (configName.substr(0, kPrefix.size()) == kPrefix) {
        configName.remove_prefix(kPrefix.size());
    }
    std::string title(configName);
    for (char& c : title) {
        c = c == '_' ? ' ' : c;
    }
    // The spaces on both sides keep letters inside longer words untouched, and also leave a "gt"
    // at the very start or end as it is. The search restarts from the front, so two neighbours
    // sharing a space are both found; it ends because the upper-case replacement no longer
    // matches.
    for (std::size_t at = title.find(" gt "); at != std::string::npos; at = title.find(" gt ")) {
        title.replace(at, 4, " GT ");
    }
    if (!title.empty()) {
        // toupper is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast to unsigned char first.
        title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    }
    return title;
}

void SandboxGamesScreens::build(GameObject& overlay, SandboxPlatform& platform,
                                const GameConfig& config) {
    // The ids are copied because showAchievements needs them on later updates, when the
    // configuration isn't passed in.
    ids_ = config.AchievementIDs;
    buildAchievements(overlay, platform);
    buildLeaderboard(overlay, platform);
    buildSignIn(overlay, platform);
}

void SandboxGamesScreens::buildSignIn(GameObject& overlay, SandboxPlatform& platform) {
    GameObject& card = screenWithCard(overlay, "SignInDialog", {1000, 520}, "Play Games");
    Text& message =
        addSandboxText(card, "SignInMessage", "Sign in to keep your achievements\nand scores",
                       {{0.5f, 0.5f}, {0, 30}, {900, 140}}, 40);
    message.color = sandboxColors::kDarkText;
    // The buttons keep a reference to the service, so it has to outlive these widgets.
    SandboxGamesService& games = platform.gamesService();
    addSandboxButton(card, "SignInAccept", "Sign in", {{0.5f, 0}, {-200, 100}, {340, 110}},
                     [&games] { games.answerSignIn(true); });
    Button& cancel =
        addSandboxButton(card, "SignInCancel", "Cancel", {{0.5f, 0}, {200, 100}, {340, 110}},
                         [&games] { games.answerSignIn(false); });
    cancel.color = sandboxColors::kSecondary;
    cancelSignIn_ = &cancel;
    signIn_ = card.parent();
}

void SandboxGamesScreens::buildAchievements(GameObject& overlay, SandboxPlatform& platform) {
    GameObject& card = screenWithCard(overlay, "AchievementsScreen", {1840, 1040}, "Achievements");
    unlockedCount_ =
        &addSandboxText(card, "AchievementsCount", "", {{0.5f, 1}, {0, -140}, {900, 50}}, 32);
    unlockedCount_->color = sandboxColors::kSecondary;
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        const bool first = i < kRowsInFirstColumn;
        // The row counts from the top of its own column. Slot 11 is row 11 on the left at -215 -
        // 11 * 62 = -897; slot 12 is row 0 on the right at -215.
        const float row = static_cast<float>(first ? i : i - kRowsInFirstColumn);
        const std::string name = "Achievement" + twoDigits(i + 1);
        GameObject& entry = card.createChild(name);
        Text& title = addSandboxText(
            entry, name + "Name", achievementTitle(kAchievementNames[i]),
            {{0.5f, 1}, {first ? -560.0f : 360.0f, -215 - row * kRowStep}, {640, 52}}, 30);
        title.color = sandboxColors::kDarkText;
        // The state sits 440 to the right of the name in both columns (-560 to -120, 360 to 800).
        // Its text and colour stay unset until showAchievements runs.
        states_[i] = &addSandboxText(
            entry, name + "State", "",
            {{0.5f, 1}, {first ? -120.0f : 800.0f, -215 - row * kRowStep}, {220, 52}}, 30);
    }
    closeAchievements_ =
        &addSandboxButton(card, "CloseAchievements", "Close", {{0.5f, 0}, {0, 80}, {320, 100}},
                          [&games = platform.gamesService()] { games.closeScreen(); });
    achievements_ = card.parent();
}

void SandboxGamesScreens::buildLeaderboard(GameObject& overlay, SandboxPlatform& platform) {
    GameObject& card = screenWithCard(overlay, "LeaderboardScreen", {1000, 1000}, "Leaderboard");
    Text& subtitle = addSandboxText(card, "LeaderboardSubtitle", "Your best scores",
                                    {{0.5f, 1}, {0, -140}, {800, 50}}, 34);
    subtitle.color = sandboxColors::kSecondary;
    // One row for each score the record can keep, so showLeaderboard can index both by the same
    // position. Row 0 is at -220 and row 9 at -220 - 9 * 62 = -778.
    for (std::size_t i = 0; i < scores_.size(); ++i) {
        scores_[i] =
            &addSandboxText(card, "Score" + std::to_string(i + 1), "",
                            {{0.5f, 1}, {0, -220 - static_cast<float>(i) * 62}, {700, 52}}, 34);
        scores_[i]->color = sandboxColors::kDarkText;
    }
    noScores_ =
        &addSandboxText(card, "NoScores", "No scores yet", {{0.5f, 0.5f}, {0, 0}, {700, 60}}, 40);
    noScores_->color = sandboxColors::kSecondary;
    closeLeaderboard_ =
        &addSandboxButton(card, "CloseLeaderboard", "Close", {{0.5f, 0}, {0, 80}, {320, 100}},
                          [&games = platform.gamesService()] { games.closeScreen(); });
    leaderboard_ = card.parent();
}

// Tolerates widgets that aren't built yet, unlike dismiss.
bool SandboxGamesScreens::shown() const {
    return (signIn_ && signIn_->activeSelf()) || (achievements_ && achievements_->activeSelf()) ||
           (leaderboard_ && leaderboard_->activeSelf());
}

// The sign-in dialog can be up together with a screen, so it is cancelled first and the screen
// needs another call. The result is that of the button's own click.
bool SandboxGamesScreens::dismiss() {
    if (signIn_->activeSelf()) {
        return cancelSignIn_->click();
    }
    if (achievements_->activeSelf()) {
        return closeAchievements_->click();
    }
    return leaderboard_->activeSelf() && closeLeaderboard_->click();
}

void SandboxGamesScreens::update(SandboxPlatform& platform) {
    const SandboxGamesService& games = platform.gamesService();
    // When the script answers, all three stay hidden whatever the service holds.
    const bool byPlayer = platform.control().gamesByPlayer;
    signIn_->SetActive(byPlayer && games.signInAsked());
    const bool achievements =
        byPlayer && games.screen() == SandboxGamesService::Screen::Achievements;
    const bool leaderboard = byPlayer && games.screen() == SandboxGamesService::Screen::Leaderboard;
    // The texts are filled before the screen is activated, so it never appears with stale rows.
    // This repeats on each update while it is open, so a new unlock shows up at once.
    if (achievements) {
        showAchievements(games.record());
    }
    if (leaderboard) {
        showLeaderboard(games.record());
    }
    achievements_->SetActive(achievements);
    leaderboard_->SetActive(leaderboard);
}

void SandboxGamesScreens::showAchievements(const SandboxGamesRecord& record) {
    std::size_t unlocked = 0;
    for (std::size_t i = 0; i < kAchievementCount; ++i) {
        // A slot without a configured id counts as locked and isn't looked up in the record. The
        // array index ties ids_, states_ and kAchievementNames together, so their order must
        // match.
        const bool done = !ids_[i].empty() && record.unlocked(ids_[i]);
        unlocked += done ? 1 : 0;
        states_[i]->text = done ? "Unlocked" : "Locked";
        states_[i]->color = done ? sandboxColors::kUnlocked : sandboxColors::kLocked;
    }
    unlockedCount_->text =
        std::to_string(unlocked) + " of " + std::to_string(kAchievementCount) + " unlocked";
}

void SandboxGamesScreens::showLeaderboard(const SandboxGamesRecord& record) {
    const auto& best = record.bestScores();
    for (std::size_t i = 0; i < scores_.size(); ++i) {
        // Rows beyond the recorded scores are hidden, not blanked. With three scores, rows 1 to 3
        // show, the last as "3.   1200" for a score of 1200.
        scores_[i]->gameObject().SetActive(i < best.size());
        if (i < best.size()) {
            scores_[i]->text = std::to_string(i + 1) + ".   " + std::to_string(best[i]);
        }
    }
    noScores_->gameObject().SetActive(best.empty());
}

}  // namespace cs
