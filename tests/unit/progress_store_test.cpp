// A key reads the same however it is named: a literal, one of Keys.h's names or a string.
#include <gtest/gtest.h>

#include <string>

#include "engine/PreferenceStore.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"

namespace cs {
namespace {

TEST(ProgressStoreTest, AKeyReadsTheSameByLiteralByNameAndByString) {
    PreferenceStore preferences(makeMemoryBackend(), {});
    ProgressStore store(preferences);
    store.WriteInt(keys::AdsIncrement20000, 3);
    EXPECT_EQ(store.ReadInt("AdsIncrement20000"), 3);
    EXPECT_EQ(store.ReadInt(keys::AdsIncrement20000), 3);
    EXPECT_EQ(store.ReadInt(std::string(keys::AdsIncrement20000)), 3);
    EXPECT_EQ(store.ReadInt(std::string("AdsIncrement2000")), 0);
}

}  // namespace
}  // namespace cs
