/*
 * Loads each sound entry of the manifest with the loop flag it asks for and expects at least one
 * decoded frame, and expects null for a name that was not registered.
 */
#include <gtest/gtest.h>

#include <string>

#include "asset_fixture.h"
#include "platform/audio.h"

namespace {

using SoundAssets = EmbeddedAssetsTest;

TEST_F(SoundAssets, EverySoundDecodes) {
  for (const AssetEntry& entry : kAssetManifest) {
    if (entry.group != AssetGroup::kSound) continue;
    const auto sound = platform::LoadSound(std::string(entry.name), entry.loops ? platform::kSoundLoop : 0);
    ASSERT_NE(sound, nullptr) << entry.name;
    EXPECT_GT(platform::SoundFrames(*sound), 0) << entry.name;
  }
}

TEST_F(SoundAssets, AnUnregisteredNameDoesNotLoad) {
  EXPECT_EQ(platform::LoadSound("../../Sfx/Sfx_Nothing.ogg", 0), nullptr);
}

}  // namespace
