// What each store makes of a file that is not there, through the enciphered and
// the plain-text load alike.
#include <gtest/gtest.h>

#include "data/highscores.h"
#include "data/options.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "data_test_support.h"
#include "store_test_support.h"

namespace {

enum class Via { kEnciphered, kPlain };

void LoadMissing(EncodedStore& store, const std::string& path, Via via) {
  if (via == Via::kEnciphered) {
    store.Load(path, *SeededCodeTable());
  } else {
    store.LoadText(path);
  }
}

}  // namespace

TEST(StoreMissingFileTest, EachStoreHasItsOwnMeaningForAMissingFile) {
  TempFolder folder;
  const std::string missing = folder.File("absent.enc");
  for (Via via : {Via::kEnciphered, Via::kPlain}) {
    SCOPED_TRACE(via == Via::kEnciphered ? "enciphered" : "plain");

    // High scores: the built-in tables, replacing whatever was there.
    auto highscores = Highscores::Create();
    highscores->GetLocalTable(1, 1)->AddScore(5, 5, "Old", "d", "t");
    LoadMissing(*highscores, missing, via);
    ASSERT_EQ(highscores->GetLocalTable(1, 1)->Count(), 20);
    EXPECT_EQ(highscores->GetLocalTable(1, 1)->GetEntry(0)->GetName(), "Quorvane");
    EXPECT_EQ(highscores->GetLocalTable(2, 2)->GetEntry(19)->GetScore(), 1000);

    // Options: the defaults.
    auto options = Options::Create();
    options->SetAll(1, 2, 0, 32, 0, 2, 1, 4);
    LoadMissing(*options, missing, via);
    EXPECT_EQ(options->GetValues(), (std::vector<int32_t>{50, 50, 0, 16, 1, 1, 0, 0}));

    // Profiles: nothing read, nothing changed.
    auto profiles = Profiles::Create();
    profiles->AddPlayer("Ann");
    LoadMissing(*profiles, missing, via);
    EXPECT_EQ(profiles->GetPlayerCount(), 1);

    // Puzzles: the game cannot run; it ends quietly with exit code 0.
    auto puzzles = Puzzles::Create();
    try {
      LoadMissing(*puzzles, missing, via);
      ADD_FAILURE() << "expected an exit request";
    } catch (const ExitRequest& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
}
