/*
 * Pins the transcript hash to known FNV-1a values and checks that where a run keeps its saves does
 * not change its hash.
 */
#include "app/host/TranscriptHash.h"

#include <gtest/gtest.h>

namespace cs {
namespace {

TEST(TranscriptHashTest, IsTheStandardFnv1aOf64Bits) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
    EXPECT_EQ(transcriptHash("foobar", ""), "85944171f73967e8");
}

TEST(TranscriptHashTest, ReadsEveryMentionOfTheSaveFolderAsTheSame) {
    const std::string hash =
        transcriptHash("0.033 log Application Path= /tmp/a-1\nsaved in /tmp/a-1/x\n", "/tmp/a-1");
    EXPECT_EQ(hash, transcriptHash("0.033 log Application Path= /tmp/bcd\nsaved in /tmp/bcd/x\n",
                                   "/tmp/bcd"));
    // The folder counts as the word SAVE, so text already holding that word hashes alike.
    EXPECT_EQ(hash, transcriptHash("0.033 log Application Path= SAVE\nsaved in SAVE/x\n", ""));
    // Only the time differs, 0.050 for 0.033, and that must still change the hash.
    EXPECT_NE(hash, transcriptHash("0.050 log Application Path= /tmp/a-1\nsaved in /tmp/a-1/x\n",
                                   "/tmp/a-1"));
}

}  // namespace
}  // namespace cs
