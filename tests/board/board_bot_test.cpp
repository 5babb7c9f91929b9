// Bots that play each board variant through the harness with pointer moves and clicks
// only: every move is one the board's move finder lists, chosen by a seeded generator,
// and after every move the board must be waiting for the player again within a bounded
// number of frames. The same seed plays the same game.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "board/rules/rotate_rules.h"
#include "board_fixture.h"

namespace {

using board_test::BoardScreen;

constexpr int kMoves = 500;
constexpr int kReplayedMoves = 100;
// A move with a long cascade takes a few seconds of play; far more means a stall.
constexpr int kFramesPerMove = 3000;

// Waiting for the player: nothing moves, dies or is pending, and no turn or swap waits
// to be resolved.
bool AtRest(const Board& board) {
  if (const auto* rotate = dynamic_cast<const RotateBoard*>(&board); rotate && rotate->WasRotated())
    return false;
  if (const auto* swap = dynamic_cast<const SwapBoard*>(&board); swap && swap->WasSwapped()) return false;
  return !board.AnyTweenRunning() && board.IsIdle() && !board.AnyItemDead() && !board.WasPopped() &&
         !board.IsCascadePending() && !board.IsMatchCheckPending() && !board.IsCollapsePending();
}

wimsels_test::HarnessOptions Seeded(int64_t seed) {
  wimsels_test::HarnessOptions options;
  options.seed = seed;
  // One pass in sixteen drawn: the moves, not the pictures, are what is checked here.
  options.drawEvery = 16;
  return options;
}

class Bot {
 public:
  Bot(wimsels_test::GameHarness& game, std::shared_ptr<Board> board, int64_t seed)
      : game_(game), board_(std::move(board)), random_(seed) {}

  void Point(int x, int y) {
    game_.MoveMouse(board_test::CentreX(*board_, x), board_test::CentreY(*board_, y));
  }
  void ClickAndWait(int button) {
    game_.Click(button);
    game_.Run(1);
    ASSERT_TRUE(
        game_.RunUntil([this] { return !board_->AnyTweenRunning(); }, kFramesPerMove, "the move's tweens"));
  }
  bool WaitForRest(const std::function<bool()>& more = [] { return true; }) {
    return game_.RunUntil([&] { return AtRest(*board_) && more(); }, kFramesPerMove,
                          "the board waiting again");
  }
  // One listed move chosen by the bot's own generator (the board's draws stay the board's).
  MoveCombo Choose() {
    const MoveCombos& moves = board_->GetPossibleMoves();
    return moves[size_t(random_.Rand(0, int(moves.size()) - 1))];
  }
  // What the game looks like after a move, for comparing two runs.
  std::string State(const MoveCombo& m) const {
    std::ostringstream out;
    out << m.x << "," << m.y << ">" << m.toX << "," << m.toY << " score " << board_->GetTotalScore() << " ";
    for (const std::string& row : board_test::PictureOf(*board_)) out << row << "/";
    return out.str();
  }

  wimsels_test::GameHarness& game_;
  std::shared_ptr<Board> board_;
  platform::Random random_;
  std::vector<std::string> trace_;
};

// The screen's part of the cycle that no move makes: a board with no moves left is
// scrambled, as the game screens do.
void ScrambleWhenStuck(Board& board, const std::function<void()>& cleanUp, const std::function<int()>& find) {
  if (!AtRest(board) || board.NoMovesLeft() == 0) return;
  board.RecolourAll();
  cleanUp();
  find();
}

std::vector<std::string> PlayRotate(int64_t seed, int moves) {
  Jelt::ResetSerial();
  wimsels_test::GameHarness game(Seeded(seed));
  auto board = RotateBoard::Create(game.Fw(), game.Data(), 1, game.Data()->GetRandom());
  board_test::Place(*board, 8, 8);
  board->SetBonusThresholds(5, 4, 5);
  board->FillRandom(0, 1, 0);
  board->RemoveStartMatches();
  board->LimitCombos(10);
  RotateBoard& b = *board;
  game.Framework().PushScreen(BoardScreen::Create(board,
                                                  [&b] {
                                                    RotateMoveCycle::Step(b);
                                                    ScrambleWhenStuck(
                                                        b, [&b] { b.RemoveStartMatches(); },
                                                        [&b] { return b.FindCombos(); });
                                                  }),
                              1);
  Bot bot(game, board, seed);
  bot.Point(3, 3);
  game.Run(2);
  for (int n = 0; n < moves; ++n) {
    if (!bot.WaitForRest([&] { return b.NoMovesLeft() == 0; })) break;
    const MoveCombo m = bot.Choose();
    bot.Point(m.x, m.y);
    game.Run(1);
    if (m.size == 1 && m.cells.empty()) {
      bot.ClickAndWait(1);  // a bonus item fires
    } else {
      // Clockwise turns that take the piece from its cell to where it matches.
      int turns = 0;
      GridCoord at{m.fromX, m.fromY};
      while (turns < 3 && !(at.x == m.toX && at.y == m.toY)) {
        at = RotateRules::TurnedCell(m.x, m.y, at.x, at.y, 2);
        ++turns;
      }
      EXPECT_TRUE(at.x == m.toX && at.y == m.toY) << "a listed turn leads its piece to its cell";
      if (turns == 3) {
        bot.ClickAndWait(1);
      } else {
        for (int t = 0; t < turns; ++t) bot.ClickAndWait(2);
      }
      // Leaving the block resolves the turn.
      bot.Point(m.x >= 4 ? 0 : 7, m.y >= 4 ? 0 : 7);
      game.Run(1);
    }
    if (!bot.WaitForRest()) break;
    EXPECT_EQ(b.FindMatches(b.AllCells(), 0), 0) << "a board at rest holds no group";
    EXPECT_EQ(b.CountEmptyCells(), 0);
    bot.trace_.push_back(bot.State(m));
  }
  EXPECT_EQ(int(bot.trace_.size()), moves);
  return bot.trace_;
}

std::vector<std::string> PlaySwap(int64_t seed, int moves) {
  Jelt::ResetSerial();
  wimsels_test::GameHarness game(Seeded(seed));
  auto board = SwapBoard::Create(game.Fw(), game.Data(), 1, game.Data()->GetRandom());
  board_test::Place(*board, 8, 8);
  board->SetBonusThresholds(4, 4, 4);
  board->FillRandom(0, 1, 0);
  board->RemoveStartMatches();
  board->LimitCombos(10);
  SwapBoard& b = *board;
  game.Framework().PushScreen(BoardScreen::Create(board,
                                                  [&b] {
                                                    SwapMoveCycle::Step(b);
                                                    ScrambleWhenStuck(
                                                        b, [&b] { b.RemoveStartMatches(); },
                                                        [&b] { return b.FindCombos(); });
                                                  }),
                              1);
  Bot bot(game, board, seed);
  for (int n = 0; n < moves; ++n) {
    if (!bot.WaitForRest([&] { return b.NoMovesLeft() == 0; })) break;
    const MoveCombo m = bot.Choose();
    if (m.size == 1 && m.cells.empty()) {
      bot.Point(m.x, m.y);
      bot.ClickAndWait(1);
    } else {
      // The piece at the origin goes to the landing cell.
      bot.Point(m.fromX, m.fromY);
      bot.ClickAndWait(1);
      bot.Point(m.toX, m.toY);
      bot.ClickAndWait(1);
    }
    if (!bot.WaitForRest()) break;
    EXPECT_EQ(b.FindMatches(b.AllCells()), 0) << "a board at rest holds no run";
    EXPECT_EQ(b.GetCursorAFlag(), 0) << "nothing stays selected after a move";
    bot.trace_.push_back(bot.State(m));
  }
  EXPECT_EQ(int(bot.trace_.size()), moves);
  return bot.trace_;
}

// A bonus round ends when no cluster is left; the bot starts a new round then, so it
// plays its moves on as many rounds as it takes.
std::vector<std::string> PlayClick(int64_t seed, int moves) {
  Jelt::ResetSerial();
  wimsels_test::GameHarness game(Seeded(seed));
  auto board = ClickBoard::Create(game.Fw(), game.Data(), 0, game.Data()->GetRandom());
  board_test::Place(*board, 8, 8);
  ClickBoard& b = *board;
  auto newRound = [&b] {
    b.Reset();
    b.FillRandom(0, 0, 0);
    b.FindCombos();
  };
  newRound();
  game.Framework().PushScreen(BoardScreen::Create(board,
                                                  [&b, &newRound] {
                                                    if (ClickMoveCycle::Step(b).roundOver != 0) newRound();
                                                  }),
                              1);
  Bot bot(game, board, seed);
  for (int n = 0; n < moves; ++n) {
    if (!bot.WaitForRest([&] { return b.NoMovesLeft() == 0; })) break;
    const MoveCombo m = bot.Choose();
    const int before = b.CountEmptyCells();
    bot.Point(m.x, m.y);
    bot.ClickAndWait(1);
    if (!bot.WaitForRest()) break;
    EXPECT_TRUE(b.CountEmptyCells() >= before + m.size || b.CountEmptyCells() == 0)
        << "the cluster went, nothing came";
    bot.trace_.push_back(bot.State(m));
  }
  EXPECT_EQ(int(bot.trace_.size()), moves);
  return bot.trace_;
}

struct BotCase {
  const char* name;
  std::function<std::vector<std::string>(int64_t, int)> play;
};

class BoardBot : public ::testing::TestWithParam<BotCase> {};

TEST_P(BoardBot, PlaysListedMovesToRestAndRepeatsWithTheSameSeed) {
  const auto first = GetParam().play(4242, kMoves);
  ASSERT_EQ(int(first.size()), kMoves);
  // The same seed plays the same game; its opening is enough to show it.
  const auto second = GetParam().play(4242, kReplayedMoves);
  ASSERT_EQ(int(second.size()), kReplayedMoves);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), first.begin())) << "the same seed plays the same game";
}

INSTANTIATE_TEST_SUITE_P(Variants, BoardBot,
                         ::testing::Values(BotCase{"Rotate", PlayRotate}, BotCase{"Swap", PlaySwap},
                                           BotCase{"Click", PlayClick}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
