// Items, pieces, the grid and its cursors on the game's geometry.
#include <gtest/gtest.h>

#include "board/item_kinds.h"
#include "board/jelt.h"
#include "board_fixture.h"
#include "foundation/item_code.h"
#include "platform/error.h"
#include "scene/anim_image.h"
#include "scene/static_image.h"

namespace {

using board_test::BoardTest;

// Checks the board's building blocks at rest: how items centre and colour themselves, how a piece
// dies or is cloned, how the grid maps cells to pixels, and how cursors, snapshots and recorded
// moves behave. Most tests build items from the harness's framework and data, or boards with Make
// and MakeFrom, call them directly and read the state back through getters. Those that need time
// pass it with Tick, because a death animation advances only when drawn. ErrorOf turns a thrown
// GameError into its text so range failures can be compared as strings; an empty result means that
// nothing was thrown, and other exceptions pass through.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const GameError& e) {
    return e.what();
  }
  return "";
}

// The offset is half of what the image leaves free in its cell: the bomb gives (60 - 50) / 2 = 5
// on both axes, so at (285, 60) its sprite stands at (290, 65). An image as large as the cell
// gives 0.
TEST_F(BoardTest, StillItemsCentreInTheirCellByImageSize) {
  struct Case {
    const char* what;
    std::shared_ptr<GridItem> item;
    int offset;
  };
  auto fw = game_.Fw();
  auto gd = game_.Data();
  const Case cases[] = {
      {"bomb 50 x 50", BombItem::Create(fw, gd, 1.0f, 0, 0), 5},
      {"highlight 60 x 60", HighlightItem::Create(fw, gd, 1, 1.0f, 0, 0), 0},
      {"lock at scale 0.2 centres by its scaled size", LockItem::Create(fw, gd, 0.2f, 0, 0), 1},
      {"symbol frames of 60", SymbolItem::Create(fw, gd, 3, 1.0f, 0, 0), 0},
  };
  for (const Case& c : cases) {
    c.item->SetPosition(285, 60);
    EXPECT_EQ(c.item->GetImageOffsetX(), c.offset) << c.what;
    EXPECT_EQ(c.item->GetSpriteX(), 285 + c.offset) << c.what;
    EXPECT_EQ(c.item->GetSpriteY(), 60 + c.offset) << c.what;
  }
}

// The frame is the colour less one, held within 0 to 7: colour 3 shows frame 2, while 0 stays at
// frame 0. Colours outside 1 to 8 still make an item, with a black tint.
TEST_F(BoardTest, HighlightTintsAndSymbolFrames) {
  struct Case {
    int colour, r, g, b, frame;
  };
  for (const Case& c : {Case{0, 0, 0, 0, 0}, Case{1, 237, 28, 36, 0}, Case{3, 0, 74, 128, 2},
                        Case{7, 102, 45, 145, 6}, Case{8, 255, 255, 255, 7}, Case{9, 0, 0, 0, 7}}) {
    auto h = HighlightItem::Create(game_.Fw(), game_.Data(), c.colour, 1.0f, 0, 0);
    EXPECT_EQ(h->GetSprite()->GetRed(), c.r) << c.colour;
    EXPECT_EQ(h->GetSprite()->GetGreen(), c.g) << c.colour;
    EXPECT_EQ(h->GetSprite()->GetBlue(), c.b) << c.colour;
    auto s = SymbolItem::Create(game_.Fw(), game_.Data(), c.colour, 1.0f, 0, 0);
    // Colour 9 would read past the eight frames: it shows the last one.
    EXPECT_EQ(std::static_pointer_cast<AnimImage>(s->GetSprite())->GetFrame(), c.frame) << c.colour;
  }
}

TEST_F(BoardTest, PieceDiesWithItsColoursStripAndIsBusyOnlyUntilDrawnOut) {
  auto board = Make<RotateBoard>();
  auto piece = Jelt::Create(game_.Fw(), game_.Data(), 0, 2, 3, 1.0f, 0, 0);
  board->PutItem(piece, 1, 1, 0);
  // The living strip follows from look 2 and colour 3: (2 - 1) * 8 + (3 - 1) = 10. Kill replaces
  // it with a strip chosen by colour.
  EXPECT_EQ(piece->GetStrip(), game_.Data()->GetImageStrip(1 * 8 + 2));
  EXPECT_EQ(piece->IsBusy(), 0) << "a live animated piece is not busy";
  EXPECT_EQ(board->IsIdle(), 1);
  piece->Kill();
  EXPECT_EQ(piece->GetSprite()->GetStrip(), game_.Data()->GetImageStrip(74)) << "colour 3 dies with strip 74";
  EXPECT_EQ(piece->IsBusy(), 1);
  EXPECT_EQ(board->IsIdle(), 0);
  // Without drawing the death never ends; drawn frame by frame it runs out.
  game_.Clock().Advance(5000);
  EXPECT_EQ(board->IsIdle(), 0);
  int ticks = 0;
  // The cap of 200 keeps an animation that never ends from hanging the run; the idle check after
  // the loop then fails instead.
  while (!board->IsIdle() && ticks < 200) {
    Tick(*board);
    ++ticks;
  }
  EXPECT_EQ(board->IsIdle(), 1);
  // Going from the first of ten frames to the last takes nine advances. The 5000 ms that passed
  // undrawn must not let the animation skip any of them, hence the lower bound.
  EXPECT_GE(ticks, 9) << "ten frames of 50 ms, one advance per draw";
}

// A clone stands for the same piece, so it shares the serial, but it belongs to no cell yet: it
// reads column 0 although the original is in column 3.
TEST_F(BoardTest, ClonedPieceKeepsSerialAndLookButNotItsCellOrMarks) {
  auto piece = Jelt::Create(game_.Fw(), game_.Data(), 1, 4, 6, 1.0f, 0, 0);
  piece->SetCell(3, 2);
  piece->SetMarked(1);
  auto copy = std::static_pointer_cast<Jelt>(piece->Clone());
  EXPECT_EQ(copy->GetSerial(), piece->GetSerial());
  EXPECT_EQ(copy->GetCode(1), ItemCode::EncodeCode(1, 4, 6));
  EXPECT_NE(copy->GetSprite(), piece->GetSprite()) << "a copy of the sprite, not the same one";
  EXPECT_EQ(copy->GetCellX(), 0);
  EXPECT_EQ(copy->IsMarked(), 0);
  // Only Create took a serial. Had Clone taken one as well, the next would be two above the
  // original's.
  EXPECT_EQ(Jelt::NextSerial(), piece->GetSerial() + 1);
}

TEST_F(BoardTest, EmptyCellsReadAsTheCornerOfTheirOwnCell) {
  auto board = Make<RotateBoard>();
  auto a = board->GetItem(2, 5, 1);
  auto b = board->GetItem(2, 5, 1);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b) << "a new empty item each time";
  EXPECT_EQ(board->GetItem(2, 5, 0), nullptr);
  EXPECT_EQ(board->GetKind(2, 5), 0);
  EXPECT_FALSE(a->HasSprite());
  // Cell (2, 5) has its corner at 285 + 2 * 60 = 405 and 60 + 5 * 60 = 360.
  EXPECT_EQ(a->GetSpriteX(), 405);
  EXPECT_EQ(a->GetSpriteY(), 360);
  EXPECT_EQ(a->GetStoredX(), 405) << "stored before any store: its own corner";
  a->StoreSpritePosition();
  // The stored position maps back to the item's own cell, so code that works from stored positions
  // needs no special case for empty cells.
  EXPECT_EQ(board->PxToCol(a->GetStoredX()), 2);
  EXPECT_EQ(board->PxToRow(a->GetStoredY()), 5);
  EXPECT_EQ(a->Clone(), nullptr);
  a->MoveTo(0, 0, 20, 14, {0, 0}, 0);  // nothing to move
  EXPECT_EQ(a->GetMoveTween(), nullptr);

  board->SetItem(a, 2, 5, 0);
  EXPECT_EQ(board->GetItem(2, 5, 0), a) << "stored with emptyIfBlank 0";
  EXPECT_EQ(board->GetKind(2, 5), 0);
  EXPECT_EQ(board->IsEmpty(), 1);
  // All 64 cells count as empty although one now holds an item object: emptiness goes by what the
  // cell contains, not by whether its pointer is null.
  EXPECT_EQ(board->CountEmptyCells(), 64);
  board->SetItem(a, 2, 5, 1);
  EXPECT_EQ(board->GetItem(2, 5, 0), nullptr) << "emptyIfBlank 1 empties the cell";
}

TEST_F(BoardTest, GridMapsCellsAndPixelsAndChecksItsCells) {
  auto board = Make<RotateBoard>();
  // One pixel left of the board, (284 - 285) / 60 would truncate to 0 and pass for column 0;
  // rounding down gives -1.
  EXPECT_EQ(board->PxToCol(284), -1) << "floor, not truncation";
  EXPECT_EQ(board->PxToCol(285), 0);
  EXPECT_EQ(board->PxToRow(539), 7);
  // The board ends at 60 + 8 * 60 = 540, so that pixel already reads as row 8. The mapping does
  // not clamp, and a caller has to check the cell before using it.
  EXPECT_EQ(board->PxToRow(540), 8);
  EXPECT_EQ(ErrorOf([&] { board->CheckCell(8, 0); }), "Grid values out of range. Grid X = 8, Grid Y = 0");
  EXPECT_EQ(ErrorOf([&] { board->CheckCell(-1, 3); }), "Grid values out of range. Grid X = -1, Grid Y = 3");
  // GetKind makes the same range check itself and reports it with the same text.
  EXPECT_EQ(ErrorOf([&] { board->GetKind(0, 8); }), "Grid values out of range. Grid X = 0, Grid Y = 8");

  auto piece = Jelt::Create(game_.Fw(), game_.Data(), 0, 3, 1, 1.0f, 0, 0);
  board->PutItem(piece, 2, 5, -1);
  EXPECT_EQ(piece->GetPixelX(), 405);
  // Row 5 lies at 360 and the board is 480 high, so the -1 start puts the piece at 360 - 480 =
  // -120.
  EXPECT_EQ(piece->GetPixelY(), -120) << "one board height above its cell";
  board->RemoveItem(2, 5);
  board->PutItem(Jelt::Create(game_.Fw(), game_.Data(), 0, 3, 1, 1.0f, 0, 0), 1, 0, 0);
  // Cell (1, 0) lands at index 1, so the array runs along the rows. In 8031 the last three digits
  // are kind 0, look 3 and colour 1; without the look the code becomes 8001.
  std::vector<int> expected(64, 0);
  expected[1] = 8031;
  EXPECT_EQ(board->ToCodeArray(1), expected);
  expected[1] = 8001;
  EXPECT_EQ(board->ToCodeArray(0), expected);
}

// The top snapshot is the present state. A pop drops it and returns the one below, which stays as
// the new top: after 1, 2, 3 the pops give 2, then 1. A single snapshot therefore leaves nothing
// to undo.
TEST_F(BoardTest, SnapshotsUndoToTheStateBeforeTheLastOne) {
  auto board = Make<RotateBoard>();
  board->PushSnapshot({1});
  EXPECT_EQ(board->CannotUndo(), 1);
  board->PushSnapshot({2});
  board->PushSnapshot({3});
  EXPECT_EQ(board->PopSnapshot(), std::vector<int>{2});
  EXPECT_EQ(board->CannotUndo(), 0);
  EXPECT_EQ(board->PopSnapshot(), std::vector<int>{1});
  EXPECT_EQ(board->CannotUndo(), 1);
}

// The cursor's cell is its top-left one, so on 8 columns a 2 x 2 frame reaches at most 8 - 2 = 6
// and a single cell 7.
TEST_F(BoardTest, CursorsClampToTheCellsTheirSizeCanFrame) {
  auto rotate = Make<RotateBoard>();
  auto swap = Make<SwapBoard>();
  struct Case {
    const char* what;
    CursorGrid* grid;
    int x, y, ex, ey;
  };
  const Case cases[] = {
      {"2 x 2 at the far corner", rotate.get(), 7, 7, 6, 6},
      {"2 x 2 left of the board", rotate.get(), -3, 2, 0, 2},
      {"2 x 2 far off the board", rotate.get(), 9, 12, 6, 6},
      {"one cell at the far corner", swap.get(), 7, 7, 7, 7},
      {"one cell below the board", swap.get(), 3, 8, 3, 7},
  };
  for (const Case& c : cases) {
    c.grid->MoveCursorA(c.x, c.y);
    EXPECT_EQ(c.grid->GetCursorAX(), c.ex) << c.what;
    EXPECT_EQ(c.grid->GetCursorAY(), c.ey) << c.what;
  }
  rotate->MoveCursorA(2, 1);
  // Column 2 starts at 405, and the border of 10 pulls the frame back to 395.
  EXPECT_FLOAT_EQ(rotate->GetCursorASprite()->GetX(), 395.0f) << "border 10";
  EXPECT_FLOAT_EQ(rotate->GetCursorASprite()->GetY(), 110.0f);
  rotate->MoveCursorA(3, 4);
  rotate->MoveCursorA(3, 4);
  // The second move went to the same cell, which clears the moved flag set by the first.
  EXPECT_EQ(rotate->CursorAMoved(), 0);
  rotate->SetCursorAVisible(0);
  rotate->MoveCursorA(4, 4);
  EXPECT_EQ(rotate->CursorAMoved(), 1) << "a hidden cursor still moves";
  EXPECT_EQ(rotate->GetCursorAPrevX(), 3);
}

TEST_F(BoardTest, AnItemLeavingTheBoardTakesItsEffectsWithIt) {
  auto board = MakeFrom<RotateBoard>({"rg", "b*"});
  auto piece = board->GetItem(0, 0, 0);
  auto bomb = board->GetItem(1, 1, 0);
  piece->MoveToX(500, 100, 14, {0, 0}, 0);
  bomb->Blink(100, 50, 0, {0, 0}, 0);
  // Both effects are held here so they can still be asked for their state once their items are off
  // the board.
  const auto tween = piece->GetMoveTween();
  const auto blink = bomb->GetMoveTween();
  // Taken while both effects run and compared as a difference, so other effects on the list do not
  // disturb the check.
  const int running = game_.Framework().EffectCount();
  // The two ways off the board are covered separately: the piece is removed alone, the bomb goes
  // with the whole board.
  board->RemoveItem(0, 0);
  board->Clear();
  EXPECT_TRUE(tween->IsFinished());
  EXPECT_TRUE(blink->IsFinished());
  game_.Framework().UpdateEffects();
  EXPECT_EQ(game_.Framework().EffectCount(), running - 2) << "nothing keeps acting on a removed item";
}

TEST_F(BoardTest, RecordedMovesComeFromWholeRecordsOnTheBoard) {
  auto board = Make<RotateBoard>();
  // A record is seven numbers, so fourteen make two moves. Three numbers are no whole record and
  // raise an error.
  EXPECT_EQ(board->MoveCombosFromInts({1, 2, 1, 2, 2, 2, 0, 3, 3, 4, 3, 3, 3, 1}), 2);
  EXPECT_EQ(board->GetMoveCombo(1).toY, 3);
  EXPECT_EQ(board->MoveCombosToInts(), (std::vector<int>{1, 2, 1, 2, 2, 2, 0, 3, 3, 4, 3, 3, 3, 1}));
  EXPECT_EQ(ErrorOf([&] { board->GetMoveCombo(2); }), "Index out of range! in GetMoveCombo Method.");
  EXPECT_EQ(ErrorOf([&] { board->GetMoveCombo(-1); }), "Index out of range! in GetMoveCombo Method.");
  EXPECT_NE(ErrorOf([&] { board->MoveCombosFromInts({1, 2, 3}, "puzzle 4"); }), "");
}

TEST_F(BoardTest, RandomLookPauseAndKnockOut) {
  auto random = Jelt::Create(game_.Fw(), game_.Data(), 0, 0, 5, 1.0f, 0, 0);
  EXPECT_TRUE(random->GetAnim() >= 1 && random->GetAnim() <= 8) << "anim 0: both drawn at random";
  auto small = Jelt::Create(game_.Fw(), game_.Data(), 0, 2, 2, 0.2f, 0, 0);
  // The highlight's scale of 0.2 is cut to the whole number 0, while the lock keeps its fraction.
  EXPECT_FLOAT_EQ(small->GetHighlight()->GetScale(), 0.0f) << "overlays at whole-number scales";
  EXPECT_FLOAT_EQ(small->GetLock()->GetScale(), 0.2f);

  auto board = MakeFrom<RotateBoard>({"rg", "b*"});
  auto piece = std::static_pointer_cast<Jelt>(board->GetItem(0, 0, 0));
  auto anim = std::static_pointer_cast<AnimImage>(piece->GetSprite());
  game_.Framework().SetPaused(1);
  // The animation picks up a pause or its end during a tick, so the flag is read only after one.
  Tick(*board);
  EXPECT_EQ(anim->GetPlaying(), 0) << "paused with the game";
  game_.Framework().SetPaused(0);
  Tick(*board);
  EXPECT_EQ(anim->GetPlaying(), 1);

  board->BlowAway();
  game_.Clock().Advance(1000);  // past every start delay
  Ticks(*board, 40);
  // The piece is still held here, so its final position and its ended fall can be read after it
  // has left the display.
  EXPECT_EQ(piece->GetSpriteY(), 900) << "below the bottom of an 800 x 600 display";
  EXPECT_EQ(piece->IsFalling(), 0);
}

}  // namespace
