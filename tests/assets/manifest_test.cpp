/*
 * Pins down the embedded asset manifest: how many entries each kind, group and folder holds, how
 * names are formed, which name forms the lookup accepts, and which name each index constant
 * selects. The tests either walk kAssetManifest directly or go through FindAsset, and they share
 * no state, so their order doesn't matter. The totals are literal numbers, so adding or removing
 * an asset means updating the counts here as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "foundation/asset_manifest.h"

namespace {

// Drops the prefix by length without checking that it is there, then cuts at the last slash:
// "../../Sfx/Voices/Voice_Go.wav" gives "Sfx/Voices". With no slash left, rfind returns npos and
// the whole rest comes back.
std::string Folder(std::string_view name) {
  const std::string_view path = name.substr(kAssetPrefix.size());
  return std::string(path.substr(0, path.rfind('/')));
}

TEST(AssetManifest, CountsPerKindGroupAndFolder) {
  std::map<AssetKind, int> kinds;
  std::map<AssetGroup, int> groups;
  std::map<std::string, int> folders;
  for (const AssetEntry& entry : kAssetManifest) {
    ++kinds[entry.kind];
    ++groups[entry.group];
    const std::string folder = Folder(entry.name);
    // The longer prefix has to be tested first, since "Images" matches those folders too.
    // "Images/Jelts/Anim1" counts as "Images/Jelts", while "Images/UIs" counts as "Images".
    ++folders[folder.starts_with("Images/Jelts/") ? std::string("Images/Jelts")
              : folder.starts_with("Images")      ? std::string("Images")
                                                  : folder];
  }
  // Each of the three tallies covers the same entries, so each adds up to 278: 225 + 3 + 36 + 14
  // by kind, 50 + 145 + 3 + 80 by group, and the six folders likewise. A new asset changes one
  // number in each.
  EXPECT_EQ(kinds[AssetKind::kPng], 225);
  EXPECT_EQ(kinds[AssetKind::kJpg], 3);
  EXPECT_EQ(kinds[AssetKind::kOgg], 36);
  EXPECT_EQ(kinds[AssetKind::kWav], 14);
  EXPECT_EQ(groups[AssetGroup::kSound], 50);
  EXPECT_EQ(groups[AssetGroup::kPicture], 145);
  EXPECT_EQ(groups[AssetGroup::kFont], 3);
  EXPECT_EQ(groups[AssetGroup::kStrip], 80);
  EXPECT_EQ(folders["Music"], 7);
  EXPECT_EQ(folders["Sfx/Voices"], 14);
  EXPECT_EQ(folders["Sfx"], 29);
  EXPECT_EQ(folders["Images"], 145);
  EXPECT_EQ(folders["Images/Jelts"], 80);
  EXPECT_EQ(folders["Fonts"], 3);
}

TEST(AssetManifest, NamesAreUniqueAndMatchTheirKind) {
  std::set<std::string_view> seen;
  for (const AssetEntry& entry : kAssetManifest) {
    // insert reports false in second when the name was already there, which is how a duplicate
    // shows.
    EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
    EXPECT_TRUE(entry.name.starts_with(kAssetPrefix)) << entry.name;
    const std::string_view extension = entry.name.substr(entry.name.rfind('.'));
    const std::map<AssetKind, std::string_view> expected{{AssetKind::kPng, ".png"},
                                                         {AssetKind::kJpg, ".jpg"},
                                                         {AssetKind::kOgg, ".ogg"},
                                                         {AssetKind::kWav, ".wav"}};
    // at() throws for a kind that has no row in the table, so a new AssetKind needs its extension
    // added above.
    EXPECT_EQ(extension, expected.at(entry.kind)) << entry.name;
    const bool sound = entry.kind == AssetKind::kOgg || entry.kind == AssetKind::kWav;
    // Comparing the two booleans checks both directions: an audio file outside the sound group
    // fails, and so does a picture inside it.
    EXPECT_EQ(sound, entry.group == AssetGroup::kSound) << entry.name;
    if (sound) {
      EXPECT_GE(entry.base_volume, 1) << entry.name;
      EXPECT_LE(entry.base_volume, 4) << entry.name;
    }
  }
}

TEST(AssetManifest, FindsBothNameFormsAndRejectsOthers) {
  // Must come first: without it the next comparison would also pass if both lookups returned null.
  ASSERT_NE(FindAsset("../../Images/Hand.png"), nullptr);
  // Compares addresses, so both name forms must lead to the same entry and not just to equal ones.
  EXPECT_EQ(FindAsset("Images/Hand.png"), FindAsset("../../Images/Hand.png"));
  EXPECT_EQ(FindAsset("Images/Nope.png"), nullptr);
  EXPECT_EQ(FindAsset("../../Hand.png"), nullptr);
  EXPECT_EQ(FindAsset(""), nullptr);
  EXPECT_EQ(AssetPath(*FindAsset("Fonts/Numbers.png")), "Fonts/Numbers.png");
}

TEST(AssetManifest, IndexTablesFollowTheLoadingOrder) {
  EXPECT_EQ(kImageList[kImageItemBlank], "../../Images/Item_Blank.png");
  EXPECT_EQ(kImageList[kImageItemHighlight], "../../Images/Item_Highlight.png");
  EXPECT_EQ(kImageList[kImageBackdrop02], "../../Images/Backdrops/Backdrop_02.jpg");
  EXPECT_EQ(kImageList[kImageItemPanelOuter], "../../Images/UIs/ItemPanel_Outer.png");
  EXPECT_EQ(kImageList[kImageStopWatch], "../../Images/Frontdrops/Stop_Watch.png");
  EXPECT_EQ(kImageList[kImageCup], "../../Images/Cup.png");
  EXPECT_EQ(kImageCount, 34);

  EXPECT_EQ(kStripList[IdleStripIndex(1, 1)], "../../Images/Jelts/Anim1/Jelt_Red.png");
  EXPECT_EQ(kStripList[IdleStripIndex(3, 7)], "../../Images/Jelts/Anim3/Jelt_Purple.png");
  EXPECT_EQ(kStripList[IdleStripIndex(9, 8)], "../../Images/Jelts/Anim9/Jelt_Rainbow.png");
  // 71 is the last place for nine sets of eight colours counted from zero: 8 * 8 + 7.
  EXPECT_EQ(IdleStripIndex(9, 8), 71);
  EXPECT_EQ(kStripList[DieStripIndex(1)], "../../Images/Jelts/Die/Jelt_Red.png");
  EXPECT_EQ(kStripList[DieStripIndex(8)], "../../Images/Jelts/Die/Jelt_Rainbow.png");
  EXPECT_EQ(kStripList[kStripSymbols], "../../Images/Item_Symbols.png");

  EXPECT_EQ(kVoiceList[kVoiceWimsel], "../../Sfx/Voices/Voice_Wimsel.wav");
  EXPECT_EQ(kVoiceList[kVoicePuzzleSolved], "../../Sfx/Voices/Voice_PuzzleSolved.wav");
  EXPECT_EQ(kVoiceCount, 14);
  EXPECT_EQ(kSoundList[kSoundButtonClick], "../../Sfx/Sfx_ButtonClick.ogg");
  EXPECT_EQ(kSoundList[kSoundJeltPop1], "../../Sfx/Sfx_JeltPop1.ogg");
  EXPECT_EQ(kSoundList[kSoundAward2], "../../Sfx/Sfx_Award2.ogg");
  EXPECT_EQ(kSoundCount, 29);
  EXPECT_EQ(kMusicList[kMusicTitle], "../../Music/Music_Title.ogg");
  EXPECT_EQ(kMusicList[kMusicGameStats], "../../Music/Music_GameStats.ogg");
  EXPECT_EQ(kMusicCount, 7);
}

TEST(AssetManifest, SoundSettings) {
  struct Case {
    std::string_view name;
    int base_volume;
    bool loops;
  };
  const Case cases[] = {
      {"Sfx/Sfx_ButtonClick.ogg", 2, false},  {"Sfx/Sfx_JeltScrambleAll.ogg", 3, true},
      {"Sfx/Sfx_JeltPop1.ogg", 2, false},     {"Sfx/Sfx_JeltPop5.ogg", 3, false},
      {"Sfx/Sfx_JeltBounce.ogg", 1, false},   {"Sfx/Sfx_FlareFX.ogg", 2, true},
      {"Sfx/Sfx_ClockTick.ogg", 4, true},     {"Sfx/Sfx_Award1.ogg", 1, false},
      {"Sfx/Voices/Voice_Go.wav", 2, false},  {"Music/Music_Title.ogg", 2, true},
      {"Music/Music_GameOver.ogg", 2, false}, {"Music/Music_GameStats.ogg", 3, true},
  };
  for (const Case& c : cases) {
    const AssetEntry* entry = FindAsset(c.name);
    // Stops the test at a missing name, because the next lines dereference the entry.
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->base_volume, c.base_volume) << c.name;
    EXPECT_EQ(entry->loops, c.loops) << c.name;
  }
}

}  // namespace

namespace {

TEST(AssetManifest, EveryIndexTableNameIsInTheManifest) {
  // A generic lambda, so one check serves every list whatever its type. It covers the whole of
  // each list, where the index test above samples chosen places.
  auto check = [](const auto& list) {
    for (std::string_view name : list) EXPECT_NE(FindAsset(name), nullptr) << name;
  };
  check(kImageList);
  check(kStripList);
  check(kVoiceList);
  check(kSoundList);
  check(kMusicList);
}

}  // namespace
