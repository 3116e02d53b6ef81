/*
 * Keeps unlocked achievement ids and the best scores in memory, mirrored to a small text file when
 * a folder is given. The constructor loads the file, and unlock and score rewrite it when they
 * change something. best_ stays sorted highest first and no longer than kBestScoresKept, which the
 * search in score relies on.
 */
#include "platform/sandbox/SandboxGamesRecord.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "platform/RegularFile.h"

namespace cs {

namespace {

constexpr std::size_t kRecordLimit = 1 << 20;

}  // namespace

SandboxGamesRecord::SandboxGamesRecord(Transcript& transcript,
                                       std::optional<std::filesystem::path> folder)
    : transcript_(transcript) {
    // Without a folder file_ stays empty, which is what makes write do nothing.
    if (folder) {
        file_ = *folder / "playgames.txt";
        read();
    }
}

// Lines "achievement ID" and "score N"; anything else is skipped.
void SandboxGamesRecord::read() {
    // The error_code overload reports trouble without throwing. A file that isn't there is an
    // ordinary first run, so it is not logged.
    std::error_code error;
    if (!std::filesystem::exists(*file_, error)) {
        return;
    }
    const FileBytes read = readRegularFile(*file_, kRecordLimit);
    if (!read.problem.empty()) {
        transcript_.log("sandbox: playgames: cannot read " + file_->string() + ": " + read.problem);
        return;
    }
    std::istringstream lines(read.bytes);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string value;
        words >> kind >> value;
        if (kind == "achievement" && !value.empty()) {
            unlocked_.insert(value);
        } else if (kind == "score" && !value.empty() && value.size() < 19 &&
                   value.find_first_not_of("0123456789") == std::string::npos) {
            // At most 18 digits get here, and the largest 64-bit value has 19, so stoll can't
            // overflow and throw.
            best_.push_back(std::stoll(value));
        }
    }
    // The order and number of lines in the file are not relied on: sorting and trimming here
    // restore what score expects.
    std::sort(best_.begin(), best_.end(), std::greater<>());
    best_.resize(std::min(best_.size(), kBestScoresKept));
}

void SandboxGamesRecord::unlock(const std::string& achievementId) {
    // A repeated unlock inserts nothing and so skips the file write.
    if (unlocked_.insert(achievementId).second) {
        write();
    }
}

void SandboxGamesRecord::score(std::int64_t score) {
    // Finds the first score lower than the new one, so a tie goes after its equals: 70 into 90,
    // 70, 50 lands at index 2. An index of kBestScoresKept means the list is full of scores at
    // least as good, and nothing is written.
    const auto at = std::upper_bound(best_.begin(), best_.end(), score, std::greater<>());
    if (static_cast<std::size_t>(at - best_.begin()) >= kBestScoresKept) {
        return;
    }
    best_.insert(at, score);
    best_.resize(std::min(best_.size(), kBestScoresKept));
    write();
}

// The whole record each time: a few dozen lines. A failure is said once; the run goes on.
void SandboxGamesRecord::write() {
    if (!file_) {
        return;
    }
    std::ostringstream text;
    for (const std::string& id : unlocked_) {
        text << "achievement " << id << "\n";
    }
    for (const std::int64_t score : best_) {
        text << "score " << score << "\n";
    }
    std::ofstream out(*file_, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.flush();
    // The exchange runs just when the stream has failed, so the first failure sets the flag and
    // logs, and later ones stay quiet.
    if (!out && !std::exchange(writeFailed_, true)) {
        transcript_.log("sandbox: playgames: cannot write " + file_->string() +
                        "; unlocked achievements are kept for this run only");
    }
}

}  // namespace cs
