/*
 * Looks for a level's ghost under one file name in two places, the player's records first and the
 * shipped folder second. A file counts only if it can be read, decodes and matches the level's
 * hash; the first step that fails leaves its reason in `problem`, which ends up in the log.
 */
#include "race/GhostLoading.h"

#include <span>
#include <system_error>

#include "engine/Engine.h"
#include "engine/TextEscape.h"
#include "engine/replay/GhostFile.h"
#include "platform/RegularFile.h"
#include "race/LevelFileHashes.h"
#include "race/RaceRecords.h"
#include "race/RecordBook.h"

namespace cs {

namespace {

constexpr std::size_t kGhostFileLimit = 4 << 20;

std::optional<GhostTrack> readGhost(Engine& engine, const std::filesystem::path& file,
                                    std::uint64_t levelHash) {
    std::error_code error;
    // The overload with an error code does not throw for a failed lookup, and a missing file is
    // passed over without a log line.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    const FileBytes read = readRegularFile(file, kGhostFileLimit);
    std::string problem = read.problem;
    std::optional<GhostTrack> track;
    if (problem.empty()) {
        const std::span<const std::uint8_t> bytes(
            reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size());
        track = decodeGhost(bytes, problem);
    }
    if (track) {
        problem = ghostMismatch(*track, levelHash);
    }
    if (!problem.empty()) {
        engine.log("ghost: " + escapeControls(file.string()) + ": " + problem +
                   "; raced without it");
        return std::nullopt;
    }
    return track;
}

}  // namespace

std::optional<GhostTrack> loadLevelGhost(Engine& engine, LevelSet set, int index) {
    // File names count levels from 1 while `index` counts from 0.
    const std::string name = recordName(set == LevelSet::Impossible, index + 1) + ".ghost";
    const std::uint64_t levelHash = engine.global<LevelFileHashes>().of(set, index);
    if (const std::optional<std::filesystem::path> own = RaceRecords(engine).folder()) {
        // A ghost of the player's that was turned down falls through to the shipped one.
        if (std::optional<GhostTrack> track = readGhost(engine, *own / name, levelHash)) {
            return track;
        }
    }
    if (const auto& shipped = engine.global<ShippedGhostsFolder>().folder) {
        return readGhost(engine, *shipped / name, levelHash);
    }
    return std::nullopt;
}

}  // namespace cs
