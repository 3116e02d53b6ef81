/*
 * Checks the random number generator for repeatable sequences, known outputs, even spread and
 * behaviour at extreme bounds. Generators are built from fixed seeds, so a failure comes back the
 * same on each run. One test also goes through an Engine, whose own generator has to start from
 * the seed in its options.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace cs {
namespace {

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random a(42);
    Random b(42);
    Random other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t draw = a.next();
        EXPECT_EQ(draw, b.next());
        differs = differs || draw != other.next();
    }
    EXPECT_TRUE(differs) << "another seed, another sequence";

    // Generator a is a hundred draws in by now, so matching a fresh one shows that reseeding
    // discards the state reached.
    a.reseed(42);
    Random fresh(42);
    EXPECT_EQ(a.Range(0, 1000), fresh.Range(0, 1000));

    EngineOptions options;
    options.seed = 42;
    Engine engine(std::move(options));
    // Holds only while building an Engine takes no draw from its generator.
    EXPECT_EQ(engine.random().next(), Random(42).next()) << "the engine draws from its seed";
}

TEST(RandomTest, DrawsMatchThePublishedGenerator) {
    // xoshiro256** seeded through splitmix64, computed apart from this code: recorded runs
    // replay the same on any machine and after any rewrite.
    const std::pair<std::uint64_t, std::uint64_t> firstDraws[] = {
        {0, 0x99ec5f36cb75f2b4ULL},
        {42, 0x15780b2e0c2ec716ULL},
    };
    for (const auto& [seed, draw] : firstDraws) {
        EXPECT_EQ(Random(seed).next(), draw) << "seed " << seed;
    }
    // The first output depends on a single state word; the second also shows that the state is
    // advanced correctly.
    Random zero(0);
    zero.next();
    EXPECT_EQ(zero.next(), 0xbf6e1f784956452aULL);
}

TEST(RandomTest, IntegerRangeCoversItsValuesEvenly) {
    const std::pair<std::int32_t, std::int32_t> ranges[] = {{0, 2}, {-3, 3}, {5, 6}, {10, 17}};
    Random random(7);
    for (const auto& [low, high] : ranges) {
        SCOPED_TRACE(std::to_string(low) + ".." + std::to_string(high));
        // The high end is excluded, so -3..3 has six values, -3 to 2, and gets 6000 draws.
        const int span = high - low;
        const int perValue = 1000;
        std::map<std::int32_t, int> counts;
        for (int i = 0; i < span * perValue; ++i) {
            const std::int32_t value = random.Range(low, high);
            ASSERT_GE(value, low);
            ASSERT_LT(value, high);
            ++counts[value];
        }
        // The map holds only values that were drawn, so the loop below can't notice one that never
        // came up.
        EXPECT_EQ(static_cast<int>(counts.size()), span) << "every value comes up";
        for (const auto& [value, count] : counts) {
            EXPECT_NEAR(count, perValue, perValue / 5) << "value " << value;
        }
    }
}

TEST(RandomTest, RangesAtTheEdges) {
    Random random(3);
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its low end";
    EXPECT_EQ(random.Range(4, 1), 4);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);

    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range, 2^32 - 1, does not fit in a signed 32-bit integer.
        const std::int32_t wide = random.Range(kMin, kMax);
        ASSERT_LT(wide, kMax);
        negative = negative || wide < 0;
        positive = positive || wide > 0;
        const float f = random.Range(-2.5f, -2.25f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LT(f, -2.25f);
    }
    EXPECT_TRUE(negative && positive) << "the whole span of int is drawn from";
}

}  // namespace
}  // namespace cs
