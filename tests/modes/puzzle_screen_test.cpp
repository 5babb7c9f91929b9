// The Puzzle screen driven through the pointer and keys: choosing, solving, undo,
// restarting, the groups and their lock, and progress kept across a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/player.h"
#include "modes/puzzle_grid.h"
#include "panels/game_menu_panel.h"
#include "panels/how_to_play_panel.h"
#include "platform/input.h"
#include "puzzle_fixture.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"

namespace {

using puzzle_test::PuzzleGame;

// Copies the table entry into a std::string so it can key the sound log's Count. The cast turns a
// negative index into a huge one, so pass one of the kVoice constants.
std::string Voice(int index) { return std::string(kVoiceList[size_t(index)]); }
std::string Sound(int index) { return std::string(kSoundList[size_t(index)]); }

// The fixture's constructor has already run Reset, NewSession and Resume, so the test only waits.
// ReadyToPlay holds until the banner is no longer busy, which is why the Go voice can be counted
// straight afterwards.
TEST(PuzzleScreen, AVisitShowsGoThenHandsTheFirstPuzzleToThePlayer) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.game.Sounds().Count(Voice(kVoiceGo)), 1);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::OneTurn().rows));
  // A new player starts at group 1: no previous group number, the next one is 2.
  EXPECT_EQ(p.screen->GetGroupNumber(0)->GetLines(0), "");
  EXPECT_EQ(p.screen->GetGroupNumber(1)->GetLines(0), "1");
  EXPECT_EQ(p.screen->GetGroupNumber(2)->GetLines(0), "2");
  EXPECT_EQ(p.screen->GetPreview(2)->CountEmptyCells(), 64 - 6);  // "rr.rgg.g"
  EXPECT_EQ(p.screen->GetLock()->IsVisible(), 1);
  // The stored group must stay at 1 here, because there is no group 0 to step back to.
  p.ClickOn(*p.screen->GetLeftArrow());
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 1);
}

// PlaySolution returns soon after the board empties, so the solved flag and the frame are checked
// before the title sequence has run out. Both must be set by the solve itself, not by the last
// title.
TEST(PuzzleScreen, SolvingByThePointerMarksThePuzzleAndShowsTheSolvedSequence) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  ASSERT_TRUE(p.PlaySolution(puzzle_test::OneTurn().solution));
  EXPECT_EQ(p.Board().IsEmpty(), 1);
  EXPECT_EQ(p.Ann()->GetPuzzleDone(1), 1);
  EXPECT_EQ(p.screen->GetSolvedFrame(1)->IsVisible(), 1);
  ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetSelectNewTitle()->IsVisible() == 1; }, 600,
                              "Select New Puzzle"));
  EXPECT_EQ(p.game.Sounds().Count(Voice(kVoicePuzzleSolved)), 1);
  EXPECT_EQ(p.Board().IsPlaying(), 0);
  // The empty board waits under the title until a preview is chosen.
  p.game.Run(120);
  EXPECT_EQ(p.screen->GetSequenceStage(), PuzzleScreen::kShowSelectNew);
  EXPECT_EQ(p.Board().IsEmpty(), 1);
}

// TwelvePuzzles repeats four layouts, so puzzles 1 to 4 cover each distinct one: a single turn,
// two turns, a fired item and a diagonal move.
TEST(PuzzleScreen, EachFixturePuzzleIsSolvedByPlayingItsSolution) {
  const auto puzzles = puzzle_test::TwelvePuzzles();
  PuzzleGame p(puzzle_test::Options(puzzles));
  ASSERT_TRUE(p.ReadyToPlay());
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(testing::Message() << "puzzle " << k);
    // Puzzle 1 is already on the board from the visit; the later ones have to be picked from their
    // previews.
    if (k > 1) {
      ASSERT_TRUE(p.Choose(k));
    }
    // Levels and previews count from 1 but the vector counts from 0, so puzzle 3 plays puzzles[2],
    // the arrow.
    ASSERT_TRUE(p.PlaySolution(puzzles[size_t(k - 1)].solution));
    EXPECT_EQ(p.Board().IsEmpty(), 1);
    EXPECT_EQ(p.Ann()->GetPuzzleDone(k), 1);
    ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetSelectNewTitle()->IsVisible() == 1; }, 600,
                                "Select New Puzzle"));
  }
}

TEST(PuzzleScreen, UndoTakesBackASettledMoveAndNothingBeforeTheStart) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  ASSERT_TRUE(p.Choose(2));
  // Both this and BoardCodes leave out the animation digits, so the comparison sees pieces and
  // places and not the frame a piece happens to show.
  const std::vector<int> start = puzzle_test::PlainCodes(puzzle_test::TwoTurns().rows);
  ASSERT_EQ(p.BoardCodes(), start);

  // Right after loading there is nothing to take back.
  p.ClickOn(*p.screen->GetUndoButton());
  p.game.Run(2);
  EXPECT_EQ(p.BoardCodes(), start);

  // A stored move takes seven numbers, so the fourteen of TwoTurns give two moves. The first pops
  // the three reds and leaves the greens, which gives the undo something to restore.
  const auto moves = SolutionMovesFromInts(puzzle_test::TwoTurns().solution);
  ASSERT_TRUE(p.PlayMove(moves[0]));
  EXPECT_NE(p.BoardCodes(), start);
  p.ClickOn(*p.screen->GetUndoButton());
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.BoardCodes(), start);
  // The puzzle can still be solved from the restored start.
  ASSERT_TRUE(p.PlaySolution(puzzle_test::TwoTurns().solution));
  EXPECT_EQ(p.Board().IsEmpty(), 1);
}

// Guards the case where Undo arrives while a finished turn still waits to be resolved. The groups
// found for that turn describe a position that the undo takes away, so they must not be popped
// afterwards.
TEST(PuzzleScreen, UndoInTheFrameOfAJumpFromAPendingTurnPopsNothingStale) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  ASSERT_TRUE(p.Choose(2));
  const auto moves = SolutionMovesFromInts(puzzle_test::TwoTurns().solution);
  ASSERT_TRUE(p.PlayMove(moves[0]));
  const std::vector<int> afterFirst = p.BoardCodes();

  // The second turn makes the green group but is not resolved yet...
  p.game.MoveMouse(puzzle_test::CellX(6), puzzle_test::CellY(6));
  p.game.Run(2);
  p.game.Click(2);
  p.game.Run(1);
  // WaitsForPlayer cannot be used for this wait: it needs WasRotated to be clear, and the test
  // needs it still set.
  ASSERT_TRUE(
      p.game.RunUntil([&] { return !p.Board().AnyTweenRunning() && !p.Board().IsMatchCheckPending(); }, 200,
                      "the turn and its match check"));
  // These two checks prove the setup: the turn is pending and its group is already recorded.
  // Without them the test could pass without reaching the case it is for.
  ASSERT_EQ(p.Board().WasRotated(), 1);
  ASSERT_GT(p.Board().GetGroupCount(), 0);
  // ...when the pointer lands on Undo and clicks in one frame.
  const StaticImage& undo = *p.screen->GetUndoButton();
  // ClickOn would run a pass between the move and the click, giving the board a frame to resolve
  // the turn first. Setting both before a single Run puts them in the same frame.
  p.game.MoveMouse(puzzle_test::CentreX(undo), puzzle_test::CentreY(undo));
  p.game.Click(1);
  p.game.Run(1);
  p.game.MoveMouse(puzzle_test::kOffBoardX, puzzle_test::kOffBoardY);
  ASSERT_TRUE(p.ReadyToPlay());
  // Extra passes after the board has settled give a late pop from the old groups time to show.
  p.game.Run(30);
  // The board is the position before the first move, with no cell popped from the
  // groups the taken-back turn had found.
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::TwoTurns().rows));
  // Equality with the position after the first move would mean that just the pending turn had been
  // taken back.
  EXPECT_NE(p.BoardCodes(), afterFirst);
}

TEST(PuzzleScreen, ChoosingAPreviewRestartsThatPuzzleWithoutTheGoBanner) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  // A turn that makes nothing, then the same preview again.
  p.game.MoveMouse(puzzle_test::CellX(4), puzzle_test::CellY(6));
  p.game.Run(2);
  p.game.Click(1);
  p.game.Run(30);
  // Drops the Go voice and other sounds of the visit, so the counts below belong to the restart
  // alone.
  p.game.Sounds().Clear();
  ASSERT_TRUE(p.Choose(1));
  EXPECT_EQ(p.game.Sounds().Count(Voice(kVoiceGo)), 0);
  EXPECT_EQ(p.game.Sounds().Count(Sound(kSoundPuzzleClick)), 1);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::OneTurn().rows));
  EXPECT_EQ(p.screen->GetSequenceStage(), PuzzleScreen::kStartPlay);
}

// Walks the lock through its threshold with twelve puzzles in three groups: two solved keeps group
// 2 shut, the third opens it, and the arrow later stops at group 3.
TEST(PuzzleScreen, TheNextGroupOpensAtThreeSolvedAndTheLockAnswersBefore) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  const StaticImage& right = *p.screen->GetRightArrow();
  // Two solved: the lock shows and the arrow only plays the lock sound.
  ASSERT_TRUE(p.PlaySolution(puzzle_test::OneTurn().solution));
  ASSERT_TRUE(p.Choose(2));
  ASSERT_TRUE(p.PlaySolution(puzzle_test::TwoTurns().solution));
  EXPECT_EQ(p.screen->GetLock()->IsVisible(), 1);
  p.game.Sounds().Clear();
  p.ClickOn(right);
  EXPECT_EQ(p.game.Sounds().Count(Sound(kSoundJeltLock)), 1);
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 1);
  // The third solve hides the lock at once.
  ASSERT_TRUE(p.Choose(3));
  ASSERT_TRUE(p.PlaySolution(puzzle_test::FireArrow().solution));
  EXPECT_EQ(p.screen->GetLock()->IsVisible(), 0);
  p.ClickOn(right);
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 2);
  p.game.Run(60);
  EXPECT_EQ(p.screen->GetGroupNumber(1)->GetLines(0), "2");
  EXPECT_EQ(p.screen->GetGroupNumber(0)->GetLines(0), "1");
  // Group 2's previews, none solved; the board still holds the last puzzle's end.
  EXPECT_EQ(p.screen->GetPreview(1)->CountEmptyCells(), 64 - 3);
  EXPECT_EQ(p.screen->GetSolvedFrame(1)->IsVisible(), 0);
  EXPECT_EQ(p.screen->GetLock()->IsVisible(), 1);
  // The last group is the count divided by four: group 3 of twelve puzzles.
  p.Ann()->SetPuzzleDone(5, 1);
  p.Ann()->SetPuzzleDone(6, 1);
  p.Ann()->SetPuzzleDone(7, 1);
  // The three clicks go from group 2 to 1, back to 2, then on to 3, which the flags just set for
  // puzzles 5 to 7 allow.
  p.ClickOn(*p.screen->GetLeftArrow());
  p.ClickOn(right);
  p.ClickOn(right);
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 3);
  // With all of group 3 solved, a lock can no longer be what stops the arrow; the clicks below go
  // 2, 3 and then stay at 3, since 12 / 4 = 3.
  for (int level = 9; level <= 12; ++level) p.Ann()->SetPuzzleDone(level, 1);
  p.ClickOn(*p.screen->GetLeftArrow());
  p.ClickOn(right);
  p.ClickOn(right);
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 3);
}

TEST(PuzzleScreen, KeysDoNothingWhileTheShownGroupIsNotThePuzzlesGroup) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  for (int level = 1; level <= 3; ++level) p.Ann()->SetPuzzleDone(level, 1);
  ASSERT_TRUE(p.ReadyToPlay());
  // The flags were written straight to the player, behind the screen's back, so the previews are
  // refreshed before the arrow is used.
  p.screen->RefreshPreviews();
  p.ClickOn(*p.screen->GetRightArrow());
  ASSERT_EQ(p.Ann()->GetPuzzleGroup(), 2);
  p.game.HoldKey(platform::kKeySpace);
  p.game.Run(3);
  p.game.ReleaseKey(platform::kKeySpace);
  EXPECT_FALSE(p.screen->IsReplaying());
  // Choosing a preview of the shown group makes the key work again.
  ASSERT_TRUE(p.Choose(1));
  EXPECT_TRUE(p.Replay());
  EXPECT_EQ(p.Board().IsEmpty(), 1);
}

TEST(PuzzleScreen, TheNextVisitStartsTheShownGroupsFirstPuzzle) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  for (int level = 1; level <= 3; ++level) p.Ann()->SetPuzzleDone(level, 1);
  ASSERT_TRUE(p.ReadyToPlay());
  p.screen->RefreshPreviews();
  ASSERT_TRUE(p.Choose(2));
  p.ClickOn(*p.screen->GetRightArrow());
  ASSERT_EQ(p.Ann()->GetPuzzleGroup(), 2);
  // The board keeps puzzle 2 while group 2 is shown...
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::TwoTurns().rows));
  EXPECT_EQ(p.Ann()->GetPuzzleLevel(), 2);
  // ...and the next visit moves to the group's first puzzle, 5.
  p.screen->Reset();
  p.screen->NewSession();
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.Ann()->GetPuzzleLevel(), 5);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::OneTurn().rows));
}

TEST(PuzzleScreen, TheLastOfThirtyGroupsShowsNoNextNumberAndTheArrowStays) {
  std::vector<puzzle_test::FixturePuzzle> puzzles;
  // Ten rounds of twelve give 120 puzzles, which makes exactly thirty groups of four.
  for (int i = 0; i < 10; ++i) {
    for (const auto& puzzle : puzzle_test::TwelvePuzzles()) puzzles.push_back(puzzle);
  }
  auto options = puzzle_test::Options(puzzles);
  // Keeps the fixture's own setup so the replacement can run it first: it creates the player that
  // GetPlayer(0) then changes.
  auto install = options.customise;
  options.customise = [install](DataSet& set) {
    install(set);
    Player& ann = *set.GetProfiles()->GetPlayer(0);
    ann.SetPuzzleGroup(30);
    ann.SetPuzzleLevel(117);
    // Solving the whole last group rules out the lock as the reason the right arrow stays at 30.
    for (int level = 117; level <= 120; ++level) ann.SetPuzzleDone(level, 1);
  };
  PuzzleGame p(options);
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.screen->GetGroupNumber(0)->GetLines(0), "29");
  EXPECT_EQ(p.screen->GetGroupNumber(1)->GetLines(0), "30");
  EXPECT_EQ(p.screen->GetGroupNumber(2)->GetLines(0), "");
  EXPECT_EQ(p.screen->GetLock()->IsVisible(), 0);
  p.ClickOn(*p.screen->GetRightArrow());
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 30);
  p.ClickOn(*p.screen->GetLeftArrow());
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 29);
}

TEST(PuzzleScreen, StoredProgressPastTheLoadedPuzzlesIsClamped) {
  auto options = puzzle_test::Options(puzzle_test::TwelvePuzzles());
  auto install = options.customise;
  // Group 30 and puzzle 118 agree with each other but lie beyond the twelve puzzles loaded, so
  // both have to be cut back, to 3 and 12.
  options.customise = [install](DataSet& set) {
    install(set);
    set.GetProfiles()->GetPlayer(0)->SetPuzzleGroup(30);
    set.GetProfiles()->GetPlayer(0)->SetPuzzleLevel(118);
  };
  PuzzleGame p(options);
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.Ann()->GetPuzzleGroup(), 3);
  // Puzzle 118 becomes the last one loaded, which lies in that group.
  EXPECT_EQ(p.Ann()->GetPuzzleLevel(), 12);
  EXPECT_EQ(p.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::Diagonal().rows));
}

TEST(PuzzleScreen, TheKeysWaitWhileTheInGameMenuSlidesIn) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  p.ClickOn(*p.screen->GetMenuButton());
  ASSERT_EQ(p.screen->GetGameMenu()->IsVisible(), 1);
  // ClickOn runs just two passes, so the panel is visible but still on its way in, which is the
  // state the key press has to meet.
  ASSERT_FALSE(p.screen->GetGameMenu()->IsReady());
  p.game.HoldKey(platform::kKeyS);
  p.game.Run(3);
  p.game.ReleaseKey(platform::kKeyS);
  EXPECT_FALSE(p.screen->IsReplaying());
  // Resume gives the board back; leaving through Main Menu and the notice returns.
  ASSERT_TRUE(p.game.RunUntil([&] { return p.screen->GetGameMenu()->IsReady(); }, 120, "the menu"));
  p.ClickOn(*p.screen->GetGameMenu()->GetResumeButton());
  ASSERT_TRUE(p.ReadyToPlay());
}

TEST(PuzzleScreen, HowToPlayFromTheInGameMenuLeavesThePuzzleAsItWas) {
  PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
  ASSERT_TRUE(p.ReadyToPlay());
  ASSERT_TRUE(p.Choose(2));
  ASSERT_TRUE(p.PlayMove(SolutionMovesFromInts(puzzle_test::TwoTurns().solution)[0]));
  const std::vector<int> afterFirst = p.BoardCodes();
  // Taken after the visit's own Go, so any increase by the end would mean that closing the panels
  // had restarted the session.
  const int goVoices = p.game.Sounds().Count(Voice(kVoiceGo));
  GameMenuPanel& menu = *p.screen->GetGameMenu();
  p.ClickOn(*p.screen->GetMenuButton());
  ASSERT_TRUE(p.game.RunUntil([&] { return menu.IsReady(); }, 120, "the menu"));
  p.ClickOn(*menu.GetHowToPlayButton());
  HowToPlayPanel& howTo = *menu.GetHowToPlayPanel();
  ASSERT_TRUE(p.game.RunUntil([&] { return howTo.IsReady(); }, 120, "how to play"));
  p.ClickOn(*howTo.GetOkButton());
  ASSERT_TRUE(p.game.RunUntil([&] { return menu.IsReady(); }, 120, "the menu again"));
  p.ClickOn(*menu.GetResumeButton());
  ASSERT_TRUE(p.ReadyToPlay());
  EXPECT_EQ(p.BoardCodes(), afterFirst);
  EXPECT_EQ(p.game.Sounds().Count(Voice(kVoiceGo)), goVoices);
}

TEST(PuzzleScreen, ProgressSurvivesARestartOfTheProgram) {
  // Declared outside the block so the saved bytes outlive the first game, which is destroyed
  // before the second one is built.
  std::map<std::string, std::vector<uint8_t>> saved;
  {
    PuzzleGame p(puzzle_test::Options(puzzle_test::TwelvePuzzles()));
    ASSERT_TRUE(p.ReadyToPlay());
    for (int k = 1; k <= 3; ++k) {
      if (k > 1) {
        ASSERT_TRUE(p.Choose(k));
      }
      ASSERT_TRUE(p.PlaySolution(puzzle_test::TwelvePuzzles()[size_t(k - 1)].solution));
    }
    p.ClickOn(*p.screen->GetRightArrow());
    ASSERT_EQ(p.Ann()->GetPuzzleGroup(), 2);
    ASSERT_TRUE(p.game.RunUntil([&] { return !p.Board().IsBannerBusy(); }, 300, "the banners"));
    // Preview 2 of group 2 is puzzle 4 + 2 = 6, a level that is not the group's first, so the
    // reload can be told from a plain restart of the group.
    ASSERT_TRUE(p.Choose(2));
    p.game.Data()->SaveData();
    saved = p.game.Folder().DataFiles();
  }
  auto options = puzzle_test::Options(puzzle_test::TwelvePuzzles());
  options.loadData = false;
  PuzzleGame again(options);
  for (const auto& [name, bytes] : saved) again.game.Folder().WriteBytes("Data/" + name, bytes);
  again.game.Data()->LoadData();
  // The constructor already made a visit before the saved files were written and loaded, so a
  // second one is needed to start from the loaded progress. Puzzle 6 lies in the stored group 2
  // and is therefore kept.
  again.screen->Reset();
  again.screen->NewSession();
  ASSERT_TRUE(again.ReadyToPlay());
  EXPECT_EQ(again.Ann()->GetPuzzleGroup(), 2);
  EXPECT_EQ(again.Ann()->GetPuzzleLevel(), 6);
  for (int level = 1; level <= 3; ++level) EXPECT_EQ(again.Ann()->GetPuzzleDone(level), 1) << level;
  EXPECT_EQ(again.Ann()->GetPuzzleDone(4), 0);
  EXPECT_EQ(again.BoardCodes(), puzzle_test::PlainCodes(puzzle_test::TwoTurns().rows));
}

}  // namespace
