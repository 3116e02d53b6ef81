/*
 * Reduces a transcript to a fixed-size fingerprint after swapping the save folder's path for a
 * constant word, because the path can differ from run to run.
 */
#include "app/host/TranscriptHash.h"

#include <cstdio>

namespace cs {

namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    // An empty `from` would match at the same place forever, so it skips the loop and the text
    // comes back unchanged.
    for (std::size_t found = text.find(from); !from.empty() && found != std::string_view::npos;
         found = text.find(from, start)) {
        result.append(text.substr(start, found - start)).append(to);
        start = found + from.size();
    }
    return result.append(text.substr(start));
}

}  // namespace

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = kFnvOffsetBasis;
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 could be sign-extended and change the upper bits of
        // the hash.
        hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    }
    return hash;
}

std::string transcriptHash(std::string_view transcript, std::string_view saveFolder) {
    char hex[17];
    std::snprintf(
        hex, sizeof hex, "%016llx",
        static_cast<unsigned long long>(fnv1a64(replaceAll(transcript, saveFolder, "SAVE"))));
    return hex;
}

}  // namespace cs
