#include <gtest/gtest.h>

#include "board/rules/board_model.h"
#include "board/rules/rotate_rules.h"
#include "rules_test_support.h"

namespace {

BoardModel::Options OptionsFor(RuleVariant variant, bool refill) {
  BoardModel::Options o;
  o.variant = variant;
  o.refill = refill;
  o.pieces.colourMax = variant == RuleVariant::kSwap ? 5 : variant == RuleVariant::kClick ? 3 : 7;
  return o;
}

// Clockwise quarter turns that take a piece of block (m.x, m.y) from its from cell to its to cell.
int ClockwiseTurns(const MoveCombo& m) {
  auto ring = [&](int x, int y) {
    const int dx = x - m.x, dy = y - m.y;
    return dy == 0 ? dx : 3 - dx;
  };
  return (ring(m.toX, m.toY) - ring(m.fromX, m.fromY) + 4) % 4;
}

BoardModel::MoveReport Play(BoardModel& model, const MoveCombo& m) {
  if (m.size == 1 && m.cells.empty()) return model.Fire(m.x, m.y);
  switch (model.GetOptions().variant) {
    case RuleVariant::kRotate: {
      const int turns = ClockwiseTurns(m);
      if (turns == 3) return model.Turn(m.x, m.y, RotateRules::kAnticlockwise);
      return model.Turn(m.x, m.y, RotateRules::kClockwise, turns);
    }
    case RuleVariant::kSwap:
      return model.SwapPieces(m.fromX, m.fromY, m.toX, m.toY);
    case RuleVariant::kClick:
      break;
  }
  return model.Click(m.x, m.y);
}

// Many seeded boards played move by move from the move finder: every listed move is
// accepted, and after each the board is at rest (nothing above a gap, no group left,
// a refilled board full again).
TEST(RulesBoardModelTest, SeededGamesStayAtRest) {
  for (RuleVariant variant : {RuleVariant::kRotate, RuleVariant::kSwap, RuleVariant::kClick}) {
    const bool refill = variant != RuleVariant::kClick;
    for (int seed = 1; seed <= 40; ++seed) {
      platform::Random random(seed);
      BoardModel::Options options = OptionsFor(variant, refill);
      options.thresholds = variant == RuleVariant::kClick ? BonusThresholds{} : BonusThresholds{5, 4, 5};
      options.pieces.level = 1 + seed % 6;
      CellGrid cells(8, 8);
      SerialCounter serials;
      Falls::FillRandom(cells, 0, false, 1, options.pieces.colourMax, random, serials);
      if (refill) VariantRules::RemoveStartMatches(variant, cells, 1, options.pieces.colourMax, random);
      BoardModel model(cells, options, random);
      for (int move = 0; move < 60; ++move) {
        const MoveCombos moves = model.FindCombos();
        if (moves.empty()) break;
        const MoveCombo m = moves[size_t(random.Rand(0, int(moves.size()) - 1))];
        const int piecesBefore = model.Cells().CountKind(ItemKind::kPiece);
        const BoardModel::MoveReport report = Play(model, m);
        ASSERT_TRUE(report.accepted) << "seed " << seed << " move " << move;
        ASSERT_TRUE(model.IsSettled()) << "seed " << seed << " move " << move;
        if (refill) {
          ASSERT_FALSE(model.HasGroup()) << "seed " << seed << " move " << move;
          ASSERT_EQ(model.Cells().CountEmptyCells(), 0);
        } else {
          ASSERT_EQ(model.Cells().CountKind(ItemKind::kPiece), piecesBefore - m.size);
        }
      }
    }
  }
}

TEST(RulesBoardModelTest, FailedTurnsGoBackAndLockedBlocksRefuse) {
  platform::Random random(1);
  const std::vector<std::string> start = {"rg..", "gb..", "rb..", "gr.."};
  BoardModel model(CellsFromPicture(start), OptionsFor(RuleVariant::kRotate, false), random);
  EXPECT_FALSE(model.Turn(0, 0, RotateRules::kClockwise).accepted);
  ExpectPicture(model.Cells(), start);
  // The solution replay keeps a turn that matched nothing.
  EXPECT_FALSE(model.Turn(0, 0, RotateRules::kClockwise, 1, true).accepted);
  ExpectPicture(model.Cells(), {"gr..", "bg..", "rb..", "gr.."});
  BoardModel locked(CellsFromPicture({"rG..", "gb..", "r...", "r..."}),
                    OptionsFor(RuleVariant::kRotate, false), random);
  EXPECT_FALSE(locked.Turn(0, 0, RotateRules::kAnticlockwise, 1, true).accepted);
  ExpectPicture(locked.Cells(), {"rG..", "gb..", "r...", "r..."});
  // Unlocked, the same turn makes a column of three that pops and lets the rest fall.
  BoardModel open(CellsFromPicture({"rg..", "gb..", "r...", "r..."}), OptionsFor(RuleVariant::kRotate, false),
                  random);
  const BoardModel::MoveReport report = open.Turn(0, 0, RotateRules::kAnticlockwise);
  ASSERT_TRUE(report.accepted);
  ASSERT_EQ(report.steps.size(), 1u);
  EXPECT_EQ(report.steps[0].groups[0].size, 3);
  ExpectPicture(open.Cells(), {"....", "....", ".b..", "gg.."});
}

TEST(RulesBoardModelTest, AStarMultipliesTheNextPlayerMoveOnly) {
  platform::Random random(1);
  // Firing the star, then a turn that makes a red column; the green that falls into
  // the gap finishes a green cluster.
  BoardModel model(CellsFromPicture({"rg..", "bo..", "rg..", "rg$."}),
                   OptionsFor(RuleVariant::kRotate, false), random);
  ASSERT_TRUE(model.Fire(2, 3).accepted);
  EXPECT_TRUE(model.IsStarArmed());
  BoardModel::MoveReport report = model.Turn(0, 0, RotateRules::kAnticlockwise);
  ASSERT_TRUE(report.accepted);
  ASSERT_GE(report.steps.size(), 2u);
  EXPECT_EQ(report.steps[0].groups[0].bonus, 1);
  EXPECT_EQ(report.steps[1].groups[0].bonus, 0);  // the cascade scores normally
  EXPECT_FALSE(model.IsStarArmed());
}

TEST(RulesBoardModelTest, ARainbowItemArmsAColourPick) {
  platform::Random random(1);
  const std::vector<std::string> start = {"@r..", "grg.", "rgrb"};
  BoardModel model(CellsFromPicture(start), OptionsFor(RuleVariant::kRotate, false), random);
  // Without a pick, a click on a piece fires nothing.
  EXPECT_FALSE(model.Fire(1, 0).accepted);
  EXPECT_FALSE(model.Fire(3, 0).accepted);  // an empty cell
  ASSERT_TRUE(model.Fire(0, 0).accepted);
  EXPECT_TRUE(model.IsColourPickArmed());
  const BoardModel::MoveReport pick = model.Fire(0, 2);  // a red piece: every red pops
  ASSERT_TRUE(pick.accepted);
  EXPECT_EQ(pick.areaPieces, 4);
  EXPECT_FALSE(model.IsColourPickArmed());
  // The greens fall into a row of three, which pops as a cascade.
  EXPECT_EQ(pick.cascades, 1);
  ExpectPicture(model.Cells(), {"....", "....", "...b"});
  EXPECT_FALSE(model.Fire(3, 2).accepted);  // the pick is used up
}

TEST(RulesBoardModelTest, BlanksGoOnlyWithBombsAndTnt) {
  platform::Random random(1);
  BoardModel model(CellsFromPicture({"#..", "#*.", "rgb"}), OptionsFor(RuleVariant::kRotate, false), random);
  EXPECT_FALSE(model.Fire(0, 0).accepted);  // a blank is not fired
  const BoardModel::MoveReport report = model.Fire(1, 1);
  ASSERT_TRUE(report.accepted);
  EXPECT_EQ(report.areaPieces, 1);
  EXPECT_EQ(report.areaItems, 2);  // the bomb and the blank beside it
  ExpectPicture(model.Cells(), {"...", "#..", "r.b"});
  BoardModel tnt(CellsFromPicture({"#..", "#+.", "rgb"}), OptionsFor(RuleVariant::kRotate, false), random);
  ASSERT_TRUE(tnt.Fire(1, 1).accepted);
  EXPECT_TRUE(tnt.Cells().IsEmpty());
}

TEST(RulesBoardModelTest, EarnedItemsDropInWithTheRefill) {
  platform::Random random(4);
  BoardModel::Options options = OptionsFor(RuleVariant::kRotate, true);
  options.thresholds = BonusThresholds{5, 4, 5};
  // A turn that makes a cluster of five earns a TNT, which the refill drops in first.
  BoardModel model(CellsFromPicture({"gbyo", "rgrr", "brob", "orbg"}), options, random);
  const BoardModel::MoveReport report = model.Turn(0, 0, RotateRules::kAnticlockwise);
  ASSERT_TRUE(report.accepted);
  EXPECT_TRUE(report.steps[0].groups[0].superb);
  EXPECT_EQ(model.Cells().CountKind(ItemKind::kTnt), 1);
  EXPECT_EQ(model.Pending(), PendingItems{});
}

TEST(RulesBoardModelTest, ClickBoardClosesColumnsAndNeverRefills) {
  platform::Random random(1);
  BoardModel model(CellsFromPicture({"b.g", "brg"}), OptionsFor(RuleVariant::kClick, false), random);
  EXPECT_FALSE(model.Click(1, 1).accepted);  // a lone piece
  EXPECT_FALSE(model.Click(1, 0).accepted);  // an empty cell
  ASSERT_TRUE(model.Click(0, 1).accepted);
  ExpectPicture(model.Cells(), {".g.", "rg."});
  EXPECT_TRUE(model.IsSettled());
}

}  // namespace
