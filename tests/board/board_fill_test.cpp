// Filling boards at random and from codes, each board's own colours, saved games,
// undo and the picture of a full board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "board/item_kinds.h"
#include "board/jelt.h"
#include "board_fixture.h"
#include "data/game_stats.h"
#include "data/options.h"
#include "foundation/item_code.h"
#include "platform/embedded.h"
#include "platform/error.h"
#include "platform/pixmap.h"
#include "shell/asset_manifest.h"

namespace {

using board_test::BoardTest;
using board_test::Picture;

// Gives the text of the GameError that fn throws, so a test can compare the exact message. Other
// exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const GameError& e) {
    return e.what();
  }
  return "";
}

// Collects the colours of pieces only; blanks and bonus items are skipped. The set is sorted, so
// callers read the highest colour with *rbegin(), which needs at least one piece on the board.
std::set<int> ColoursOn(const Board& board) {
  std::set<int> colours;
  const CellGrid cells = board.ToCells();
  for (int y = 0; y < cells.Rows(); ++y) {
    for (int x = 0; x < cells.Cols(); ++x) {
      if (cells.At(x, y).IsPiece()) colours.insert(cells.At(x, y).colour);
    }
  }
  return colours;
}

TEST_F(BoardTest, RandomFillDealsPiecesAboveTheirCellsAndLocksDistinctCells) {
  auto board = Make<RotateBoard>();
  board->FillRandom(0, 0, -1);
  int pieces = 0, locked = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      auto item = board->GetItem(x, y, 0);
      ASSERT_EQ(item->GetKind(), GridItem::kPiece);
      EXPECT_NE(std::static_pointer_cast<Jelt>(item)->GetColour(), 8) << "no rainbow piece when not allowed";
      // A dealt piece belongs to its cell at once but starts 480 pixels above it, so its drawn
      // position and its grid position differ until it has fallen.
      EXPECT_EQ(item->GetPixelY(), board->RowToPx(y) - 480);
      ++pieces;
      locked += item->IsLocked();
    }
  }
  EXPECT_EQ(pieces, 64);
  EXPECT_EQ(locked, 0);

  board->FillRandom(64, 0, 0);
  // locked is still 0 here, so the count starts afresh. Finding 64 locks on 64 cells is possible
  // only if the fill never picks the same cell twice.
  for (int i = 0; i < 64; ++i) locked += board->GetItem(i % 8, i / 8, 0)->IsLocked();
  EXPECT_EQ(locked, 64);
  EXPECT_EQ(ErrorOf([&] { board->FillRandom(65, 0, 0); }), "Jelts count out of range.");
}

// Each board deals its own colours: a bonus round's three colours never reach the
// Relax or Arcade board, and the swap board never deals pink or purple.
TEST_F(BoardTest, EveryBoardFillsAndRefillsWithinItsOwnColours) {
  // All three boards exist before the click board is filled, so a palette shared between boards
  // would show up in the fills and refills that follow.
  auto click = Make<ClickBoard>();
  auto swap = Make<SwapBoard>(8, 8, 1);
  auto rotate = Make<RotateBoard>(8, 8, 1);
  click->FillRandom(0, 0, 0);
  EXPECT_LE(*ColoursOn(*click).rbegin(), 3);

  // A game restored without a fill of its own, after the bonus round's fill.
  rotate->ResetFromCodes(std::vector<int>(64, 0));
  rotate->Refill();
  // Five colours are more than the bonus round's three could give, yet leave room for a deal that
  // happens to miss some of the seven.
  EXPECT_GE(ColoursOn(*rotate).size(), 5u) << "the rotate board's seven colours, not the bonus round's three";
  EXPECT_LE(*ColoursOn(*rotate).rbegin(), 8);

  swap->FillRandom(0, 0, 0);
  swap->RemoveStartMatches();
  swap->LimitCombos(10);
  // Colours 6 and 7 are the pink and purple that this board leaves out; 8 is the rainbow piece,
  // which it may deal.
  for (int c : ColoursOn(*swap)) EXPECT_TRUE(c <= 5 || c == 8) << "swap board dealt colour " << c;
  // Emptying row 0 gives Refill eight cells to deal, so its choice of colours is checked apart
  // from that of FillRandom.
  for (int x = 0; x < 8; ++x) swap->RemoveItem(x, 0);
  swap->Refill();
  for (int c : ColoursOn(*swap)) EXPECT_TRUE(c <= 5 || c == 8) << "swap board refilled colour " << c;
}

TEST_F(BoardTest, SeededRandomFillAfterCleanUpHoldsNoGroup) {
  for (int seed = 1; seed <= 20; ++seed) {
    // Seeding at the top of each pass makes the passes independent, so a failing seed can be run
    // again by itself.
    game_.Random().Seed(seed);
    auto rotate = Make<RotateBoard>();
    rotate->FillRandom(0, 1, 0);
    rotate->RemoveStartMatches();
    EXPECT_EQ(rotate->FindMatches(rotate->AllCells(), 0), 0) << "rotate, seed " << seed;
    auto swap = Make<SwapBoard>();
    swap->FillRandom(0, 1, 0);
    swap->RemoveStartMatches();
    EXPECT_EQ(swap->FindMatches(swap->AllCells()), 0) << "swap, seed " << seed;
  }
}

// A layout builds what its codes name and leaves empty what the board does not know;
// a code that would read past the pictures or the pop counters is left empty too, with
// a warning naming the source, and never ends the game.
TEST_F(BoardTest, LayoutCodesBuildWhatTheyNameAndUnsafeOnesOnlyWarn) {
  auto board = Make<RotateBoard>();
  EXPECT_EQ(ErrorOf([&] { board->LoadFromCodes(std::vector<int>(63, 0), 0); }),
            "dimensions of input grid = 63, doesn't match output grid = 64");
  const struct {
    int code;
    int kind;    // what the cell holds afterwards
    int locked;  // pieces only
    int colour;  // pieces only; 0: any of the board's colours
    int anim;    // pieces only; 0: any set 1..8
  } cases[] = {
      {8112, GridItem::kPiece, 1, 2, 1},  // locked, set 1, green
      {8102, GridItem::kPiece, 1, 2, 0},  // set 0: drawn at random
      {8092, GridItem::kPiece, 0, 2, 0},  // set 9 has no strip: drawn at random
      {8204, GridItem::kPiece, 1, 4, 0},  // a lock digit 2 still means locked
      {8010, GridItem::kPiece, 0, 0, 1},  // colour 0: drawn from the board's range
      {2, GridItem::kBomb, 0, 0, 0},     {2345, GridItem::kBomb, 0, 0, 0},   {7, GridItem::kEmpty, 0, 0, 0},
      {9, GridItem::kEmpty, 0, 0, 0},    {10, GridItem::kEmpty, 0, 0, 0},    {807, GridItem::kEmpty, 0, 0, 0},
      {9000, GridItem::kEmpty, 0, 0, 0}, {8019, GridItem::kEmpty, 0, 0, 0},  // colour 9
      {8, GridItem::kEmpty, 0, 0, 0},    {-8017, GridItem::kEmpty, 0, 0, 0},
  };
  std::vector<int> codes(64, 0);
  for (size_t i = 0; i < std::size(cases); ++i) codes[i] = cases[i].code;
  testing::internal::CaptureStderr();
  board->LoadFromCodes(codes, 0, "saved game");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Bad item code 8019 at cell 12 in saved game.\nBad item code 8 at cell 13 in saved game.\n"
            "Bad item code -8017 at cell 14 in saved game.\n");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const int x = int(i) % 8, y = int(i) / 8;
    ASSERT_EQ(board->GetKind(x, y), c.kind) << c.code;
    if (c.kind != GridItem::kPiece) continue;
    auto piece = std::static_pointer_cast<Jelt>(board->GetItem(x, y, 0));
    EXPECT_EQ(piece->IsLocked(), c.locked) << c.code;
    const int colour = piece->GetColour(), anim = piece->GetAnim();
    if (c.colour != 0) {
      EXPECT_EQ(colour, c.colour) << c.code;
    }
    EXPECT_TRUE(colour >= board->GetColourMin() && colour <= PieceColour::kCount) << c.code;
    if (c.anim != 0) {
      EXPECT_EQ(anim, c.anim) << c.code;
    }
    EXPECT_TRUE(anim >= 1 && anim <= 8) << c.code;
  }
}

// The undo snapshots name the layout they were taken from.
TEST_F(BoardTest, UndoSnapshotsAreNamedAfterTheirLayout) {
  auto board = Make<RotateBoard>();
  std::vector<int> codes(64, 0);
  codes[0] = 8011;
  board->LoadFromCodes(codes, 0, "puzzle 7");
  board->SaveSnapshot();
  // A snapshot the board did not take itself, as a stray one could be.
  std::vector<int> stray = codes;
  stray[1] = 8019;
  board->PushSnapshot(stray);
  board->SaveSnapshot();
  testing::internal::CaptureStderr();
  EXPECT_EQ(board->Undo(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Bad item code 8019 at cell 1 in undo snapshot of puzzle 7.\n");
  EXPECT_EQ(board->GetKind(0, 0), GridItem::kPiece);
  EXPECT_EQ(board->GetKind(1, 0), GridItem::kEmpty);
}

TEST_F(BoardTest, UndoNeedsTwoSnapshotsAndRestoresTheEarlierOne) {
  auto board = MakeFrom<RotateBoard>({"rgb.", "....", "....", "...."});
  board->SaveSnapshot();
  EXPECT_EQ(board->IsUndoRecording(), 1);
  // With one snapshot there is no earlier state to go back to, so Undo returns 0 and leaves the
  // board as it was.
  EXPECT_EQ(board->Undo(), 0);
  EXPECT_EQ(board_test::PictureOf(*board)[0], "rgb.");
  board->RemoveItem(0, 0);
  board->SaveSnapshot();
  // The second snapshot holds the board without its red piece; undo goes back past it to the first
  // one, which brings the piece back.
  EXPECT_EQ(board->Undo(), 1);
  EXPECT_EQ(board_test::PictureOf(*board)[0], "rgb.");
  EXPECT_EQ(board->CannotUndo(), 1);
}

TEST_F(BoardTest, RestoredGameGivesBackGridLocksAnimationSetsAndStatistics) {
  auto board = Make<RotateBoard>(8, 8, 1);
  std::vector<int> codes(64);
  // Varies lock, set and colour at different rates so that mixed-up fields would show: cell 25 is
  // locked, set 1 + 25 % 8 = 2, colour 1 + 8 % 7 = 2. No set is 0, since that would be drawn at
  // random and the codes could not be compared exactly afterwards.
  for (int i = 0; i < 64; ++i)
    codes[size_t(i)] = ItemCode::EncodeCode(i % 5 == 0, 1 + i % 8, 1 + (i / 3) % 7);
  codes[9] = 2;
  codes[10] = 5;
  const std::vector<int> popped{20, 20, 20, 20, 20, 20, 0, 0};
  board->RestoreGame(codes, 12345, 4, 25400, 2, popped, {30, 30, 30, 30, 30, 30, 0, 1}, 7, 20, 4, 6, 99000);
  EXPECT_EQ(board->ToCodeArray(1), codes);
  // Restored pieces drop in from 480 pixels above, just as freshly dealt ones do.
  EXPECT_EQ(board->GetItem(0, 0, 0)->GetPixelY(), board->RowToPx(0) - 480);
  EXPECT_EQ(board->GetTotalScore(), 12345);
  EXPECT_EQ(board->GetStats()->GetDisplayedScore(), 12345);
  EXPECT_EQ(board->GetLevel(), 4);
  EXPECT_EQ(board->GetScramblesLeft(), 2);
  EXPECT_FLOAT_EQ(board->GetStats()->GetBarFill(), 100.0f) << "120 popped less a penalty of 20";
  // Colours count from 1, so 8 reads the last of the eight values in the second list.
  EXPECT_EQ(board->GetTotalJeltsPopped(8), 1);
  EXPECT_EQ(board->GetTotalJeltsUnlockPopped(), 7);
  EXPECT_EQ(board->GetBestComboSize(), 4);
  EXPECT_EQ(board->GetBestCascadeSize(), 6);
  // A lower bound, because the clock may run on after the restore.
  EXPECT_GE(board->GetPlayTime(), 99000);

  board->Reset();
  EXPECT_EQ(board->IsRefill(), 1);
  EXPECT_EQ(board->IsPositionStorePending(), 1);
  EXPECT_EQ(board->KeepsFailedMoves(), 1);
  EXPECT_EQ(board->GetLevel(), 1);
  EXPECT_EQ(board->IsEmpty(), 1);
}

// A saved game comes back, a move is made and settled, and undo returns the board to
// the restored position, pieces, locks and animation sets alike.
TEST_F(BoardTest, RestoreThenUndoRoundTrip) {
  auto board = Make<RotateBoard>(8, 8, 0);
  const CellGrid layout = CellsFromPicture({
      "rgbRgbrg",
      "gbrgbrgb",
      "bOrbgrbr",
      "rgbrgbrg",
      "gbrgb*gb",
      "brgbrgbr",
      "rgbrgbrg",
      "gbrgbrgb",
  });
  const std::vector<int> codes = layout.ToCodeArray(true);
  board->RestoreGame(codes, 0, 1, 0, 3, {}, {}, 0, 0, 0, 0, 0);
  // The restored pieces are still above their cells, so they must land before the snapshot is
  // taken and the bomb is fired.
  ASSERT_TRUE(TickUntilAtRest(*board));
  // This is the state undo must return to. The settled move adds the second snapshot, and Undo
  // does nothing with fewer than two.
  board->SaveSnapshot();
  // Fire the bomb: its row and column go, the pieces above fall.
  board->SelectItemAt(5, 4);
  PointAt(*board, 5, 4);
  ASSERT_EQ(board->ResolveMove(1, 5, 4), 1);
  board->SetItemFired(1);
  ASSERT_TRUE(TickUntilAtRest(*board));
  EXPECT_EQ(board->Settle(), 0);
  EXPECT_EQ(board->SnapshotCount(), 2) << "a settled move records its snapshot";
  // Shows that the bomb did change the board; otherwise the comparison after Undo would prove
  // nothing.
  EXPECT_NE(board->ToCodeArray(1), codes);
  ASSERT_EQ(board->Undo(), 1);
  EXPECT_EQ(board->ToCodeArray(1), codes);
}

// Our own artwork in place of the one-colour test pictures, for a picture worth looking at.
void RegisterOwnArtwork() {
  // Static, so the files are read once and their bytes stay in memory after this function returns.
  static std::map<std::string, std::vector<uint8_t>> store;
  // Found from the path of this source file, so an absolute __FILE__ makes it independent of the
  // working directory.
  const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path() / "../../assets/embedded";
  if (store.empty()) {
    auto add = [&](std::string_view name) {
      std::ifstream in(root / std::string(name.substr(kAssetPrefix.size())), std::ios::binary);
      std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A file that can't be opened reads as no bytes and is left out, so nothing is registered
      // over that name.
      if (!bytes.empty()) store[std::string(name)] = std::move(bytes);
    };
    for (std::string_view name : kImageList) add(name);
    for (std::string_view name : kStripList) add(name);
    add("../../Images/UIs/SelectCursor_Large.png");
  }
  for (const auto& [name, bytes] : store) platform::RegisterEmbedded(name, bytes);
}

TEST_F(BoardTest, FullBoardOfEveryColourLockAndItemDrawsHeadless) {
  RegisterOwnArtwork();
  GameData& data = game_.Game();
  data.FreeLists();
  data.CreateLists();
  data.LoadItemImages();
  data.LoadPieceImages();
  data.LoadSoundEffects();
  const Options& o = *data.options;
  data.options->SetAll(o.GetSfxVolume(), o.GetMusicVolume(), o.GetScreenRes(), o.GetScreenDepth(),
                       o.GetScreenMode(), o.GetGraphicsDriver(), 1, o.GetLastPlayerIndex());
  auto board = MakeFrom<RotateBoard>({
      "rgbopvwr",
      "RGBOPVWY",
      "yrgbopvw",
      "#*+@$>yr",
      "gbopvwyr",
      "BOPVWYRG",
      "opvwyrg.",
      "vwyrgbo.",
  });
  board->MarkItem(0, 0);
  auto empty = board->GetItem(7, 7, 1);
  board->SetItem(empty, 7, 7, 0);
  empty->SetMarked(1);
  board->MoveCursorA(2, 2);
  Ticks(*board, 3);
  const std::filesystem::path shot = game_.Folder().Path() / "board_full.png";
  ASSERT_TRUE(game_.Screenshot(shot.string()));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);

  // Cells of different colours look different; outside the board nothing is drawn.
  const platform::Pixmap pixels = game_.Pixels();
  const uint32_t red = pixels.At(board_test::CentreX(*board, 0), board_test::CentreY(*board, 0));
  const uint32_t blue = pixels.At(board_test::CentreX(*board, 2), board_test::CentreY(*board, 0));
  EXPECT_NE(red, blue);
  EXPECT_EQ(pixels.At(100, 300) & 0xFFFFFF, 0u);
}

}  // namespace
