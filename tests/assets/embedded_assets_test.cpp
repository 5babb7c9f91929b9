/*
 * Checks the embedded assets against the manifest: that names resolve, that contents match the
 * stated kind, and that pictures have the stated sizes. The loops run over the manifest itself, so
 * a new entry is covered without a new test. The strip test then compares the manifest's frame
 * counts with the constants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "asset_fixture.h"

namespace {

using EmbeddedAssets = EmbeddedAssetsTest;

bool StartsWith(std::span<const uint8_t> bytes, std::string_view magic, size_t at = 0) {
  // The length is tested first, so memcmp never reads past the end of a short or empty asset.
  return bytes.size() >= at + magic.size() && std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
}

TEST_F(EmbeddedAssets, EveryNameResolvesInBothForms) {
  for (const AssetEntry& entry : kAssetManifest) {
    const auto full = platform::FindEmbedded(entry.name);
    // Fatal, because the next line uses the value; the same holds for the bare name below.
    ASSERT_TRUE(full.has_value()) << entry.name;
    EXPECT_FALSE(full->empty()) << entry.name;
    const auto bare = platform::FindEmbedded(AssetPath(entry));
    ASSERT_TRUE(bare.has_value()) << entry.name;
    // Comparing addresses, not contents, proves that both names lead to the same stored bytes and
    // not to two copies.
    EXPECT_EQ(bare->data(), full->data()) << entry.name;
  }
  // A lookup that found something for every name would pass the loop above, so an unknown name
  // must fail.
  EXPECT_FALSE(platform::FindEmbedded("../../Images/Not_There.png").has_value());
}

TEST_F(EmbeddedAssets, FileSignaturesMatchTheirKind) {
  for (const AssetEntry& entry : kAssetManifest) {
    const auto bytes = Bytes(entry.name);
    switch (entry.kind) {
      case AssetKind::kPng:
        EXPECT_TRUE(StartsWith(bytes, "\x89PNG\r\n\x1a\n")) << entry.name;
        break;
      case AssetKind::kJpg:
        EXPECT_TRUE(StartsWith(bytes, "\xff\xd8\xff")) << entry.name;
        break;
      case AssetKind::kOgg:
        EXPECT_TRUE(StartsWith(bytes, "OggS")) << entry.name;
        // The first Ogg page has a 27-byte header and, for one segment, a one-byte table. The
        // Vorbis identification packet therefore starts at 28, with type byte 1 before the word
        // "vorbis".
        EXPECT_TRUE(StartsWith(bytes, "\x01vorbis", 28)) << entry.name;
        break;
      case AssetKind::kWav:
        // Bytes 4 to 7 of a RIFF file hold its size, so the format name stands at 8.
        EXPECT_TRUE(StartsWith(bytes, "RIFF") && StartsWith(bytes, "WAVE", 8)) << entry.name;
        break;
    }
  }
}

TEST_F(EmbeddedAssets, EveryPictureDecodesAtItsFixedSize) {
  for (const AssetEntry& entry : kAssetManifest) {
    if (entry.kind != AssetKind::kPng && entry.kind != AssetKind::kJpg) continue;
    const platform::Pixmap picture = Picture(entry.name);
    EXPECT_GT(picture.width, 0) << entry.name;
    EXPECT_GT(picture.height, 0) << entry.name;
    // A width of 0 in the manifest means that no fixed size is stated; the picture then only has
    // to be non-empty.
    if (entry.width != 0) {
      EXPECT_EQ(picture.width, entry.width) << entry.name;
      EXPECT_EQ(picture.height, entry.height) << entry.name;
    }
    // Frames lie side by side in a single row, so the count fixes the width and the height is that
    // of one frame.
    if (entry.frames != 0) {
      EXPECT_EQ(picture.width, entry.frames * kStripFrameSize) << entry.name;
      EXPECT_EQ(picture.height, kStripFrameSize) << entry.name;
    }
    // Fonts are one row of glyphs, cut into textures of one piece.
    if (entry.group == AssetGroup::kFont) {
      EXPECT_LE(picture.width, 4096) << entry.name;
    }
  }
}

// Covers the manifest's numbers only. The size test above ties those numbers to the real pictures,
// so together they tie the constants to the pixels.
TEST_F(EmbeddedAssets, StripsHaveTheirFrameCounts) {
  for (int colour = 1; colour <= kPieceColours; ++colour) {
    for (int set = 1; set <= kIdleSets; ++set) {
      EXPECT_EQ(FindAsset(kStripList[IdleStripIndex(set, colour)])->frames, kIdleFrames);
    }
    EXPECT_EQ(FindAsset(kStripList[DieStripIndex(colour)])->frames, kDieFrames);
  }
  EXPECT_EQ(FindAsset(kStripList[kStripSymbols])->frames, kSymbolFrames);
}

}  // namespace
