// The high-score panel and its reset question: tables browsed by mode and time mode,
// short tables, the highlighted row, refilling on opening and resetting.
#include <gtest/gtest.h>

#include "data/high_score_table.h"
#include "foundation/string_utils.h"
#include "panel2_fixture.h"
#include "panels/highscores_panel.h"
#include "panels/reset_scores_panel.h"

namespace {

using panel2_test::kClick;
using panel2_test::kHover;
using panel2_test::kOption;

// Checks the high-score panel as a browser over four local tables, and the reset question it
// opens. The constructor puts a distinct top row into each table before the panel is created, so
// the first name shown tells which table is on view. Tests switch tables by clicking the tab
// markers or hand a table straight to the formatting methods, then read the ordinary and the
// yellow columns line by line. The derived reset fixture uses the same rows as proof: while they
// are there the tables are not the default ones.
class ScoresPanelTest : public panel2_test::Panel2Test {
 protected:
  ScoresPanelTest() {
    // A row of its own at the top of each local table, so each table is told apart.
    for (int game = 1; game <= 2; ++game) {
      for (int time = 1; time <= 2; ++time) {
        // For game 2 and time 1 this is 502001 under the name Top21, well above the highest
        // default score of 100000.
        Scores().InsertLocalScore(0, 500000 + game * 1000 + time, Tag(game, time), game, time);
      }
    }
    panel_ = Host(HighscoresPanel::Create(game_.Fw(), game_.Data()));
  }
  static std::string Tag(int game, int time) { return "Top" + std::to_string(game) + std::to_string(time); }
  // Column 0 holds the ranks, column 1 the scores and column 2 the names.
  std::string FirstName() const { return panel_->GetColumn(2)->GetLines(0); }

  std::shared_ptr<HighscoresPanel> panel_;
};

TEST_F(ScoresPanelTest, TabsBrowseTheFourLocalTablesWithTheOptionSound) {
  OpenAndWait(*panel_);
  EXPECT_EQ(FirstName(), Tag(2, 1)) << "Classic Normal first";
  struct Case {
    int tab;  // 0 Classic, 1 Arcade, 2 Normal, 3 Speed
    int game, time;
  };
  // The cases run as one walk from Classic Normal, and each click changes one choice and keeps the
  // other: Arcade keeps Normal, then Speed keeps Arcade, then Classic keeps Speed.
  const Case cases[] = {{1, 1, 1}, {3, 1, 2}, {0, 2, 2}, {2, 2, 1}, {3, 2, 2}, {1, 1, 2}};
  for (const Case& c : cases) {
    const int options = Played(kOption);
    // A hidden marker still takes the click: it is the tab's region.
    ClickOn(*panel_->GetMarker(c.tab));
    EXPECT_EQ(panel_->SelectedGameMode(), c.game);
    EXPECT_EQ(panel_->SelectedTimeMode(), c.time);
    EXPECT_EQ(FirstName(), Tag(c.game, c.time)) << "tab " << c.tab;
    EXPECT_EQ(panel_->GetColumn(1)->GetLines(0), FormatThousands(500000 + c.game * 1000 + c.time, false));
    EXPECT_EQ(Played(kOption), options + 1);
    // Flipping the lowest bit gives the partner in the pair: 0 and 1 are the games, 2 and 3 the
    // time modes, so tab 3 has partner 2.
    const int other = c.tab ^ 1;
    EXPECT_TRUE(panel_->GetMarker(c.tab)->IsVisible());
    EXPECT_FALSE(panel_->GetMarker(other)->IsVisible());
  }
}

TEST_F(ScoresPanelTest, RowsShowWhatATableHolds) {
  struct Case {
    const char* what;
    int rows;
    int highlight;
  };
  // The last two cases ask for a yellow row that cannot be shown, one beyond the ten lines and one
  // beyond the rows in the table; neither may turn another row yellow.
  const Case cases[] = {{"empty", 0, 0},
                        {"three rows", 3, 0},
                        {"twenty rows", 20, 0},
                        {"three rows, third yellow", 3, 3},
                        {"twenty rows, rank 13", 20, 13},
                        {"three rows, rank 5 missing", 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto table = HighScoreTable::Create();
    for (int r = 0; r < c.rows; ++r) {
      std::string name = "P";
      name += std::to_string(r + 1);
      // The second row gets a score of 0, which has to appear as a blank and not as a zero.
      table->AddScore(r, r == 1 ? 0 : 100000 - r * 1000, name, "1 Jan 2026", "10:00:00");
    }
    panel_->FormatRows(table.get(), c.highlight);
    panel_->FormatRowsAlt(table.get(), c.highlight);
    for (int col = 0; col < 3; ++col) {
      // The columns keep ten lines whatever the table holds, so missing rows are empty lines and
      // the others stay at their height.
      EXPECT_EQ(panel_->GetColumn(col)->LineCount(), 10);
      EXPECT_EQ(panel_->GetHighlightColumn(col)->LineCount(), 10);
    }
    for (int r = 1; r <= 10; ++r) {
      // With twenty rows in the table the loop still ends at 10; the remaining rows have no line.
      const bool present = r <= c.rows;
      const bool yellow = present && r == c.highlight;
      const std::string rank = std::to_string(r) + ".";
      // Rank 3 was stored with index 2, so its score is 100000 - 2000, written 98,000.
      const std::string score = r == 2 ? "" : FormatThousands(100000 - (r - 1) * 1000, false);
      std::string name = "P";
      name += std::to_string(r);
      // A row stands either in the ordinary columns or in the yellow ones. The line it leaves is
      // blank, so the two texts do not overlap.
      EXPECT_EQ(panel_->GetColumn(0)->GetLines(r - 1), present && !yellow ? rank : "") << "rank " << r;
      EXPECT_EQ(panel_->GetColumn(1)->GetLines(r - 1), present && !yellow ? score : "") << "rank " << r;
      EXPECT_EQ(panel_->GetColumn(2)->GetLines(r - 1), present && !yellow ? name : "") << "rank " << r;
      EXPECT_EQ(panel_->GetHighlightColumn(0)->GetLines(r - 1), yellow ? rank : "") << "rank " << r;
      EXPECT_EQ(panel_->GetHighlightColumn(2)->GetLines(r - 1), yellow ? name : "") << "rank " << r;
    }
  }
  // The first row of the default tables: separators, and a zero score stays blank.
  panel_->FormatRows(Scores().GetLocalTable(2, 1).get(), 0);
  EXPECT_EQ(panel_->GetColumn(1)->GetLines(1), "100,000");
}

TEST_F(ScoresPanelTest, AMissingLocalBlockShowsAnEmptyTableInsteadOfFailing) {
  // Empties the Arcade Speed table only; the two clicks below reach it by way of Arcade Normal.
  Scores().GetLocalTable(1, 2)->Clear();
  OpenAndWait(*panel_);
  ClickOn(*panel_->GetMarker(1));
  ClickOn(*panel_->GetMarker(3));
  EXPECT_EQ(panel_->SelectedGameMode(), 1);
  EXPECT_EQ(panel_->SelectedTimeMode(), 2);
  for (int r = 0; r < 10; ++r) EXPECT_EQ(panel_->GetColumn(2)->GetLines(r), "");
}

TEST_F(ScoresPanelTest, OpeningFromTheMenuRefillsTheRows) {
  OpenAndWait(*panel_);
  ClickOn(*panel_->GetExitButton());
  ASSERT_TRUE(RunUntil([&] { return !panel_->IsVisible(); }, 100, "the panel to close"));
  // No extra frame is needed here, because the host has polled the answer during the wait for the
  // panel to close.
  EXPECT_EQ(host_->results, std::vector<int>{1});
  // A game played meanwhile enters the Classic Normal table.
  Scores().InsertLocalScore(0, 900000, "Newcomer", 2, 1);
  // 900000 beats the 502001 on top, so the new name must come first if opening reads the table
  // again.
  OpenAndWait(*panel_);
  EXPECT_EQ(FirstName(), "Newcomer");
}

TEST_F(ScoresPanelTest, HighlightFollowsTheMarkedTableOnly) {
  panel_->SetHighlightRank(3);
  panel_->SetHighlightMark(HighscoresPanel::kClassicNormal, 1);
  // Fills the rows without opening the panel, so the effect of rank and mark can be read directly.
  panel_->FillTable();
  EXPECT_EQ(panel_->GetHighlightColumn(0)->GetLines(2), "3.");
  EXPECT_TRUE(panel_->GetHighlightColumn(0)->IsVisible());
  EXPECT_EQ(panel_->GetColumn(0)->GetLines(2), "");
  EXPECT_EQ(panel_->GetColumn(0)->GetLines(3), "4.");
  OpenAndWait(*panel_, /*fade=*/true);
  ClickOn(*panel_->GetMarker(3));  // Classic Speed: its mark is clear
  EXPECT_FALSE(panel_->GetHighlightColumn(0)->IsVisible());
  // In a table without a mark the third row moves back into the ordinary column instead of staying
  // blank.
  EXPECT_EQ(panel_->GetColumn(0)->GetLines(2), "3.");
}

TEST_F(ScoresPanelTest, WithTheSwitchOffTheWorldWideTabsStaySilent) {
  EXPECT_EQ(panel_->IsWorldWide(), 0);
  EXPECT_FALSE(panel_->GetLocalButton()->IsVisible());
  EXPECT_FALSE(panel_->GetWorldButton()->IsVisible());
  OpenAndWait(*panel_);
  const int options = Played(kOption), hovers = Played(kHover);
  // Clicks the two world-wide tabs although they are hidden. Hidden local markers do react to
  // clicks, so being invisible alone would not keep these silent.
  for (int tab : {4, 5}) ClickOn(*panel_->GetMarker(tab));
  EXPECT_EQ(Played(kOption), options);
  EXPECT_EQ(Played(kHover), hovers);
  EXPECT_FALSE(panel_->GetMarker(4)->IsVisible());
  EXPECT_EQ(panel_->GetView(), HighscoresPanel::kLocalView);
  EXPECT_EQ(panel_->IsDownloading(), 0);
  // The exit button stands where the hidden Local button lies.
  ClickOn(*panel_->GetExitButton());
  EXPECT_EQ(panel_->IsDownloading(), 0);
  // Read before the host's next poll, which sets the result back to 0.
  EXPECT_EQ(panel_->GetResult(), 1);
  Frames(1);
  EXPECT_EQ(host_->results, std::vector<int>{1}) << "the host takes it in its next frame";
  // An absolute count: the exit button made the one click sound of the whole test, and the tab
  // clicks added none.
  EXPECT_EQ(Played(kClick), 1);
}

class ResetScoresTest : public ScoresPanelTest {
 protected:
  // Every local table equals the built-in rows.
  bool AllDefault() {
    for (int game = 1; game <= 2; ++game) {
      for (int time = 1; time <= 2; ++time) {
        auto table = Scores().GetLocalTable(game, time);
        // The count is compared first, so the loop below stays within the rows a default table
        // has. Only scores are compared, not names or dates.
        if (table->Count() != HighScoreTable::kMaxRows) return false;
        for (int r = 0; r < table->Count(); ++r) {
          if (table->GetEntry(r)->GetScore() != Highscores::kDefaultScores[r]) return false;
        }
      }
    }
    return true;
  }
  // Returns once the question can take a click; the extra frame gives it its first update.
  void AskReset() {
    ClickOn(*panel_->GetResetButton());
    ASSERT_TRUE(RunUntil([&] { return panel_->GetResetPanel()->IsReady(); }, 100, "the question"));
    Frames(1);
  }
};

TEST_F(ResetScoresTest, YesRestoresTheDefaultsAtOnceAndEndsTheHighlight) {
  panel_->SetHighlightRank(1);
  panel_->SetHighlightMark(HighscoresPanel::kClassicNormal, 1);
  OpenAndWait(*panel_);
  // The four top rows added by the base fixture make this false, so the later change to true comes
  // from the reset.
  ASSERT_FALSE(AllDefault());
  AskReset();
  auto question = panel_->GetResetPanel();
  EXPECT_EQ(Lines(*question->GetMessage()),
            (std::vector<std::string>{"Are you sure you want to reset", "  the local high scores table?"}));
  EXPECT_TRUE(panel_->IsVisible()) << "the score panel neither covers nor fades itself";
  ClickOn(*question->GetYesButton());
  // The tables are already restored although the parent has not yet taken the answer, so the reset
  // does not depend on the parent's next frame.
  EXPECT_TRUE(AllDefault()) << "reset in the frame of the click";
  EXPECT_EQ(question->GetResult(), 2);
  EXPECT_TRUE(question->IsClosing());
  // The parent's next frame takes the answer: local view, no yellow row, for good.
  Frames(1);
  // The parent clears the answer it has handled, so the same Yes is not acted on again in later
  // frames.
  EXPECT_EQ(question->GetResult(), 0);
  EXPECT_EQ(panel_->GetHighlightRank(), 0);
  EXPECT_EQ(panel_->GetHighlightAccepted(), 0);
  EXPECT_FALSE(panel_->GetHighlightColumn(0)->IsVisible());
  EXPECT_EQ(panel_->GetColumn(1)->GetLines(0), "100,000") << "the default rows are shown";
  ASSERT_TRUE(RunUntil([&] { return !question->IsVisible(); }, 100, "the question to fade"));
  EXPECT_TRUE(panel_->IsReady());
}

TEST_F(ResetScoresTest, NoAndTheCloseBoxChangeNothingAndTheQuestionCanBeAskedAgain) {
  OpenAndWait(*panel_);
  auto question = panel_->GetResetPanel();
  // No and the close box share one expectation, and the second round also proves that the question
  // opens again with the old answer still standing.
  for (auto button : {question->GetNoButton(), question->GetCloseBox()}) {
    AskReset();
    ClickOn(*button);
    EXPECT_EQ(question->GetResult(), 1);
    EXPECT_FALSE(AllDefault());
    ASSERT_TRUE(RunUntil([&] { return !question->IsVisible(); }, 100, "the question to fade"));
    EXPECT_EQ(question->GetResult(), 1) << "the parent leaves a No standing";
    EXPECT_EQ(FirstName(), Tag(2, 1));
  }
  AskReset();
  ClickOn(*question->GetYesButton());
  // The new answer replaces the 1 left by the two refusals before it.
  EXPECT_EQ(question->GetResult(), 2);
  EXPECT_TRUE(AllDefault());
}

TEST_F(ResetScoresTest, AClickWhileTheQuestionFadesInIsDropped) {
  OpenAndWait(*panel_);
  auto question = panel_->GetResetPanel();
  ClickOn(*panel_->GetResetButton());
  // Makes sure that the question is still fading in when the next click arrives.
  ASSERT_FALSE(question->IsReady());
  // A second click lands where the question's Yes button will be.
  ClickOn(*question->GetYesButton());
  ASSERT_TRUE(RunUntil([&] { return question->IsReady(); }, 100, "the question"));
  // A few more frames, so that a click kept until the question was ready would have shown its
  // effect by now.
  Frames(3);
  EXPECT_EQ(question->GetResult(), 0);
  EXPECT_FALSE(AllDefault());
}

}  // namespace
