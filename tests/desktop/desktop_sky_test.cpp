// The three skies the race and free drive draw under, and what the quality setting leaves out
// of the scenery.
#include <gtest/gtest.h>

#include "app/desktop/render/RenderQuality.h"
#include "app/desktop/render/SkyColours.h"

namespace cs {
namespace {

Material skyNamed(const char* name, Color top) {
    Material sky;
    sky.name = name;
    sky.color = top;
    return sky;
}

float brightness(Vec3 v) {
    return v.x + v.y + v.z;
}

TEST(Skies, DayDuskAndNightEachLightTheWorldAsTheyLook) {
    const Material dayMaterial = skyNamed("SkyDay", {0.45f, 0.65f, 0.95f, 1});
    const Material duskMaterial = skyNamed("SkyDusk", {0.85f, 0.5f, 0.35f, 1});
    const Material nightMaterial = skyNamed("SkyNight", {0.05f, 0.07f, 0.2f, 1});
    const SkyColours day = skyColoursOf(&dayMaterial);
    const SkyColours dusk = skyColoursOf(&duskMaterial);
    const SkyColours night = skyColoursOf(&nightMaterial);
    EXPECT_FALSE(day.night);
    EXPECT_FALSE(dusk.night);
    EXPECT_TRUE(night.night);
    EXPECT_TRUE(isNightSky(&nightMaterial));
    // The sun is high by day and low at dusk, its light warm then; the moon's is faint and cool.
    EXPECT_GT(day.towardSun.y, 0.6f);
    EXPECT_LT(dusk.towardSun.y, 0.3f);
    EXPECT_GT(dusk.sunColour.x, 1.5f * dusk.sunColour.z);
    EXPECT_GT(night.sunColour.z, night.sunColour.x);
    EXPECT_GT(brightness(day.sunColour), 2.0f * brightness(night.sunColour));
    EXPECT_GT(brightness(day.skyAmbient), brightness(night.skyAmbient));
    // Dusk's horizon glows under a darker top.
    EXPECT_GT(dusk.horizon.r, dusk.zenith.r + 0.4f);
}

TEST(Skies, AnUnnamedSkyIsGradedFromItsColourAndNoSkyIsDay) {
    const Material dark = skyNamed("Custom", {0.02f, 0.02f, 0.05f, 1});
    EXPECT_TRUE(skyColoursOf(&dark).night);
    EXPECT_FALSE(skyColoursOf(nullptr).night);
}

TEST(Skies, OnlyTheLowQualityLeavesTheFinerSceneryOut) {
    EXPECT_FALSE(renderQualityOf(1).sceneryDetail);
    EXPECT_TRUE(renderQualityOf(3).sceneryDetail);
    EXPECT_TRUE(renderQualityOf(5).sceneryDetail);
}

}  // namespace
}  // namespace cs
