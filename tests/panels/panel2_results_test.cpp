// The results panel: its figures, the new-high-score notice and voice, its ways on
// and the high-score table it opens for the game just played.
#include <gtest/gtest.h>

#include "data/options.h"
#include "panel2_fixture.h"
#include "panels/highscores_panel.h"
#include "panels/reset_scores_panel.h"
#include "panels/results_panel.h"
#include "platform/embedded.h"
#include "scene/effect.h"
#include "support/synthetic_assets.h"

namespace {

using panel2_test::kClick;
// Played() puts kAssetPrefix in front, so the path is given without it.
constexpr const char* kVoice = "Sfx/Voices/Voice_NewHighScore.wav";

// Runs each test on a fresh panel that HostScreen polls, updates and draws. The usual order is
// GameOver, WaitReady, then ClickOn, since a click sent during the slide is not meant to act.
class ResultsPanelTest : public panel2_test::Panel2Test {
 protected:
  ResultsPanelTest() { panel_ = Host(ResultsPanel::Create(game_.Fw(), game_.Data())); }

  // The end of a game as the game screens prepare the panel.
  void GameOver(const std::string& gameMode, const std::string& timeMode, int score) {
    // Any mode but "Arcade" counts as 2 and any time but "Normal" as 2, so a misspelt name
    // silently picks Classic or Speed. "Arcade", "Speed" gives 1 and 2.
    const int game = gameMode == "Arcade" ? 1 : 2, time = timeMode == "Normal" ? 1 : 2;
    // The score enters the table first, because the rank this returns decides the notice and the
    // highlighted row; 0 means the score did not get in.
    panel_->ShowTablePosition(Scores().InsertLocalScore(0, score, "Finisher", game, time));
    panel_->SetTitle(gameMode, timeMode);
    panel_->SetStats(score, 4, "02:15", 6, 3);
    panel_->SetPopped(10, 0, 1000, 3, 4, 5, 6, 7, 2);
    panel_->SlideIn(0);
  }
  void WaitReady() {
    // A failed ASSERT_TRUE leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 100, "the slide to end"));
    Frames(1);
  }

  std::shared_ptr<ResultsPanel> panel_;
};

TEST_F(ResultsPanelTest, FiguresAreWrittenOutLineByLine) {
  struct Case {
    int score;
    const char* first;
  };
  const Case cases[] = {
      {0, "Score : 0"}, {999, "Score : 999"}, {1000, "Score : 1,000"}, {100000, "Score : 100,000"}};
  for (const Case& c : cases) {
    panel_->SetStats(c.score, 12, "1:05", 7, 2);
    // An empty line separates the figures, so five figures make nine lines.
    EXPECT_EQ(Lines(*panel_->GetStatsText()),
              (std::vector<std::string>{c.first, "", "Level : 12", "", "Time : 1:05", "", "Combo Max : 7", "",
                                        "Cascade Max : 2"}));
  }
  // The nine arguments land in count texts 0 to 8 in the same order, with values on both sides of
  // the thousands separator.
  panel_->SetPopped(0, 1, 999, 1000, 12345, 0, 7, 100000, 3);
  const char* counts[9] = {"0", "1", "999", "1,000", "12,345", "0", "7", "100,000", "3"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Lines(*panel_->GetCountText(i)), std::vector<std::string>{counts[i]});
  panel_->SetTitle("Classic", "Speed");
  EXPECT_EQ(Lines(*panel_->GetTitleText()), std::vector<std::string>{"Classic, Speed"});
}

TEST_F(ResultsPanelTest, NoticeAndVoiceFollowTheTableReached) {
  struct Case {
    const char* what;
    int score;  // against the default rows of 100,000 down to 1,000
    int rank;   // the new-entry rank the host hands over
    bool notice;
  };
  // The table reaches further than the notice: 1,950 enters at rank 11 and 1,050 at rank 20, yet
  // neither is announced. 10 lies below the last row of 1,000 and gives rank 0.
  const Case cases[] = {{"rank 1", 150000, 1, true},  {"rank 10", 2500, 10, true},
                        {"rank 11", 1950, 11, false}, {"rank 13", 1750, 13, false},
                        {"rank 20", 1050, 20, false}, {"not entered", 10, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the reset, the 150,000 of the first pass would stay in the table and push 2,500 from
    // rank 10 to rank 11.
    Scores().ResetLocalScores();
    // The voice counts below are totals, so they must start from zero in each pass.
    game_.Sounds().Clear();
    GameOver("Classic", "Normal", c.score);
    EXPECT_EQ(panel_->GetNewEntryRank(), c.rank);
    // No frame has run yet, so the notice and its flash come from the GameOver calls alone.
    EXPECT_EQ(panel_->GetNewHighscoreText()->IsVisible(), c.notice);
    EXPECT_EQ(panel_->GetFlash() != nullptr, c.notice);
    // Ten frames must be fewer than the slide takes, or the voice could rightly have played
    // already.
    Frames(10);
    EXPECT_EQ(Played(kVoice), 0) << "not while sliding";
    WaitReady();
    EXPECT_EQ(Played(kVoice), c.notice ? 1 : 0);
    Frames(60);
    EXPECT_EQ(Played(kVoice), c.notice ? 1 : 0) << "once per notice";
    if (c.notice) {
      // 500 ms shown, 500 hidden: within a second of frames the notice has blinked.
      bool hidden = false;
      // Every frame is looked at until one is hidden, because the point the blink has reached by
      // now is not fixed.
      for (int i = 0; i < 70 && !hidden; ++i) {
        Frames(1);
        hidden = !panel_->GetNewHighscoreText()->IsVisible();
      }
      EXPECT_TRUE(hidden);
    }
    // The high-score child shows the row in yellow only when it is among the ten.
    ClickOn(*panel_->GetHighscoresButton());
    auto child = panel_->GetHighscoresPanel();
    ASSERT_TRUE(RunUntil([&] { return child->IsReady(); }, 100, "the high-score child"));
    // Ranks 11 to 20 still make the column visible, but with ten empty lines; only rank 0 hides
    // it.
    EXPECT_EQ(child->GetHighlightColumn(2)->IsVisible(), c.rank > 0);
    for (int r = 1; r <= 10; ++r) {
      EXPECT_EQ(child->GetHighlightColumn(2)->GetLines(r - 1), r == c.rank ? "Finisher" : "") << "rank " << r;
    }
    Frames(1);
    ClickOn(*child->GetExitButton());
    ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 100, "the results to come back"));
    Frames(1);
    ClickOn(*panel_->GetPlayAgainButton());
    EXPECT_FALSE(panel_->GetNewHighscoreText()->IsVisible());
    EXPECT_EQ(panel_->GetFlash(), nullptr) << "the blink ends with the panel";
    // The next pass reuses this panel, so it has to be fully closed before GameOver slides it in
    // again.
    ASSERT_TRUE(RunUntil([&] { return !panel_->IsVisible(); }, 100, "the panel to close"));
  }
}

TEST_F(ResultsPanelTest, HighscoresOpensTheTableOfTheGameJustPlayed) {
  GameOver("Arcade", "Normal", 70000);
  WaitReady();
  ClickOn(*panel_->GetHighscoresButton());
  auto child = panel_->GetHighscoresPanel();
  EXPECT_TRUE(panel_->IsCovered());
  EXPECT_EQ(child->SelectedGameMode(), 1);
  EXPECT_EQ(child->SelectedTimeMode(), 1);
  EXPECT_TRUE(child->GetReturnLabel()->IsVisible());
  EXPECT_FALSE(child->GetMainMenuLabel()->IsVisible());
  EXPECT_EQ(child->GetHighlightMark(HighscoresPanel::kArcadeNormal), 1);
  EXPECT_EQ(child->GetHighlightMark(HighscoresPanel::kArcadeSpeed), 0);
  EXPECT_EQ(child->GetHighlightMark(HighscoresPanel::kClassicNormal), 0);
  // 70,000 comes third among the default rows, hence rank 3 here and line index 2 below.
  EXPECT_EQ(child->GetHighlightRank(), 3);
  EXPECT_EQ(child->GetHighlightColumn(2)->GetLines(2), "Finisher");
  Frames(1);
  EXPECT_FALSE(panel_->IsVisible()) << "covered: hidden at the next step";
  ASSERT_TRUE(RunUntil([&] { return child->IsReady(); }, 100, "the child"));
  Frames(1);
  ClickOn(*child->GetExitButton());
  ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 100, "the results to come back"));
  // The child is not in host_->panels, so HostScreen never clears its result; it must already be
  // back at 0 here.
  EXPECT_EQ(child->GetResult(), 0);
  EXPECT_EQ(panel_->GetResult(), 0);
  EXPECT_FALSE(panel_->IsCovered());
}

TEST_F(ResultsPanelTest, ASecondClickOnHighscoresDoesNotReachTheChild) {
  GameOver("Classic", "Speed", 5);
  WaitReady();
  ClickOn(*panel_->GetHighscoresButton());
  auto child = panel_->GetHighscoresPanel();
  // The second click has to fall while the child is still opening, otherwise it would be an
  // ordinary press of Reset Scores.
  ASSERT_FALSE(child->IsReady());
  // The second click of a double click, where the child's Reset Scores button lies.
  ClickOn(*child->GetResetButton());
  ASSERT_TRUE(RunUntil([&] { return child->IsReady(); }, 100, "the child"));
  // The extra frames give a click that had been kept a chance to open the question after the child
  // became ready.
  Frames(30);
  EXPECT_FALSE(child->GetResetPanel()->IsVisible());
  EXPECT_TRUE(child->IsReady());
}

TEST_F(ResultsPanelTest, AfterAResetLaterGamesShowNoYellowRow) {
  // The same child serves both games, so a highlight left over from the first would show up in the
  // second.
  auto child = panel_->GetHighscoresPanel();
  auto openChild = [&] {
    ClickOn(*panel_->GetHighscoresButton());
    ASSERT_TRUE(RunUntil([&] { return child->IsReady(); }, 100, "the high-score child"));
    Frames(1);
  };
  auto backToResults = [&] {
    ClickOn(*child->GetExitButton());
    ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 100, "the results to come back"));
    Frames(1);
  };
  GameOver("Classic", "Normal", 70000);
  WaitReady();
  openChild();
  ASSERT_TRUE(child->GetHighlightColumn(2)->IsVisible());
  ClickOn(*child->GetResetButton());
  ASSERT_TRUE(RunUntil([&] { return child->GetResetPanel()->IsReady(); }, 100, "the question"));
  Frames(1);
  ClickOn(*child->GetResetPanel()->GetYesButton());
  Frames(1);
  // The highlight must go as soon as Yes is handled, while the question is still fading.
  EXPECT_FALSE(child->GetHighlightColumn(2)->IsVisible());
  ASSERT_TRUE(RunUntil([&] { return !child->GetResetPanel()->IsVisible(); }, 100, "the question to fade"));
  Frames(1);
  backToResults();
  ClickOn(*panel_->GetPlayAgainButton());
  ASSERT_TRUE(RunUntil([&] { return !panel_->IsVisible(); }, 100, "the panel to close"));
  // The next game enters the table again; its row is not highlighted any more.
  GameOver("Classic", "Normal", 70000);
  WaitReady();
  openChild();
  // The name in the plain column proves that the score did enter at rank 3, so the hidden
  // highlight is not just a score that missed the table.
  EXPECT_EQ(child->GetColumn(2)->GetLines(2), "Finisher");
  EXPECT_FALSE(child->GetHighlightColumn(2)->IsVisible());
}

// Every panel of this family can be unloaded after use, with its children.
TEST_F(ResultsPanelTest, UnloadAfterUseFreesTheLayers) {
  GameOver("Arcade", "Speed", 70000);
  WaitReady();
  ClickOn(*panel_->GetHighscoresButton());
  ASSERT_TRUE(RunUntil([&] { return panel_->GetHighscoresPanel()->IsReady(); }, 100, "the child"));
  // HostScreen updates and draws its panels every frame, so the panel leaves the list before it is
  // unloaded; panel_ still keeps the object alive.
  host_->panels.clear();
  panel_->Unload();
  EXPECT_EQ(panel_->GetTopLayer(), nullptr);
  EXPECT_EQ(panel_->GetSymbolLayer(), nullptr);
  EXPECT_EQ(panel_->GetHighscoresPanel(), nullptr);
  Frames(30);  // the effects it started have nothing left to act on
}

TEST_F(ResultsPanelTest, EachWayOnGivesItsResult) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    std::shared_ptr<StaticImage> (*button)(ResultsPanel&);
    int result;
  };
  const Case cases[] = {
      {"Play Again", [](ResultsPanel& p) { return p.GetPlayAgainButton(); }, 1},
      {"Main Menu", [](ResultsPanel& p) { return p.GetMainMenuButton(); }, 2},
      {"close box", [](ResultsPanel& p) { return p.GetCloseBox(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host_->results.clear();
    // Sounds are not cleared between passes, so the click is counted against the total so far.
    const int clicks = Played(kClick);
    GameOver("Classic", "Normal", 10);
    WaitReady();
    ClickOn(*c.button(*panel_));
    EXPECT_EQ(Played(kClick), clicks + 1);
    // HostScreen polls results before it updates the panels, so a result set in the click's frame
    // is collected one frame later.
    Frames(1);
    EXPECT_EQ(host_->results, std::vector<int>{c.result});
    ASSERT_TRUE(RunUntil([&] { return !panel_->IsVisible(); }, 100, "the panel to close"));
  }
  // ownClicks grows only when no panel is visible, ready or covered, so a click leaking past a
  // closing panel would show here.
  EXPECT_EQ(host_->ownClicks, 0) << "no click went through to the host";
}

// Symbols in a colour of their own, so the picture tells whether they were drawn.
wimsels_test::HarnessOptions LaterAssets() {
  wimsels_test::HarnessOptions options;
  // Loading is put off so that SymbolLayerTest can register its own pictures first.
  options.loadAssets = false;
  return options;
}
constexpr uint32_t kSymbolColour = 0xFFE01010;

// Swaps in a one-colour symbol strip and a clear frame, then loads the assets and counts pixels of
// that colour on the screen.
class SymbolLayerTest : public panel2_test::Panel2Test {
 protected:
  SymbolLayerTest() : Panel2Test(LaterAssets()) {
    // Static, so the bytes outlive the fixture for as long as the registration may refer to them.
    // The strip is eight frames side by side.
    static const std::vector<uint8_t> red =
        wimsels_test::PngBytes(8 * kStripFrameSize, kStripFrameSize, kSymbolColour);
    platform::RegisterEmbedded(kStripList[kStripSymbols], red);
    // A frame open in the middle, as the real one is.
    static const std::vector<uint8_t> clear = wimsels_test::PngBytes(800, 600, 0x00000000);
    platform::RegisterEmbedded(kImageList[kImageLargeMenuPanelOuter], clear);
    // The stages run only after both pictures are registered, or they would load the ones
    // registered before.
    for (int stage = 0; stage < GameData::kLoadStages; ++stage) Data().LoadStage(stage);
    panel_ = Host(ResultsPanel::Create(game_.Fw(), game_.Data()));
  }
  // Registrations outlast the fixture, so the shared synthetic pictures are put back for later
  // tests.
  ~SymbolLayerTest() override { wimsels_test::RegisterSyntheticAssets(); }
  // SetAll writes the whole set of options, so the other values are read and handed back, apart
  // from the third, which is written as 0.
  void ColourBlind(int flag) {
    auto& o = *Data().options;
    o.SetAll(o.GetSfxVolume(), o.GetMusicVolume(), 0, o.GetScreenDepth(), o.GetScreenMode(),
             o.GetGraphicsDriver(), flag, o.GetLastPlayerIndex());
  }
  int SymbolPixels() {
    const platform::Pixmap shot = game_.Pixels();
    int n = 0;
    // The mask drops the top byte, so only the colour itself is compared.
    for (uint32_t p : shot.pixels) n += (p & 0xFFFFFF) == (kSymbolColour & 0xFFFFFF) ? 1 : 0;
    return n;
  }
  std::shared_ptr<ResultsPanel> panel_;
};

TEST_F(SymbolLayerTest, SymbolsAreDrawnOnlyInColourBlindMode) {
  panel_->ShowNewHighscore(0);
  panel_->SlideIn(0);
  ASSERT_TRUE(RunUntil([&] { return panel_->IsReady(); }, 100, "the slide to end"));
  // The flag changes while the panel stays open, so one frame must be enough for drawing to follow
  // it.
  ColourBlind(0);
  Frames(1);
  EXPECT_EQ(SymbolPixels(), 0);
  ColourBlind(1);
  Frames(1);
  // The bound asks for over 800 pixels, an average of more than 100 for each of the eight symbols.
  EXPECT_GT(SymbolPixels(), 8 * 100) << "eight symbols over their pieces";
}

TEST_F(ResultsPanelTest, HoverIsSilentAndMainMenuRestsBothNeighbours) {
  GameOver("Classic", "Normal", 10);
  WaitReady();
  PointAt(*panel_->GetPlayAgainButton());
  // 26 frames are allowed for the button to grow to its full 1.2.
  Frames(26);
  EXPECT_FLOAT_EQ(panel_->GetPlayAgainButton()->GetScaleX(), 1.2f);
  PointAt(*panel_->GetHighscoresButton());
  Frames(26);
  PointAt(*panel_->GetMainMenuButton());
  Frames(26);
  EXPECT_FLOAT_EQ(panel_->GetMainMenuButton()->GetScaleX(), 1.2f);
  // Play Again has had 52 frames without the pointer and Highscores 26, so both must have shrunk
  // back by now.
  EXPECT_FLOAT_EQ(panel_->GetPlayAgainButton()->GetScaleX(), 1.0f);
  EXPECT_FLOAT_EQ(panel_->GetHighscoresButton()->GetScaleX(), 1.0f);
  EXPECT_EQ(Played(panel2_test::kHover), 0) << "the results panel has no hover sound";
}

}  // namespace
