#pragma once
// Players for the three board variants. Each looks at the board as a player looks at
// the pieces (the board's own list of possible moves, where its cells are on screen,
// whether anything still moves) and acts only through Hands. Every choice comes from
// the bot's own seeded generator, so a seed replays the same game and the board's own
// draws are left alone.
#include <cstdint>
#include <optional>

#include "board/rules/move_combo.h"
#include "platform/random.h"
#include "support/bots/hands.h"

class Board;
class ClickBoard;
class Grid;
class RotateBoard;
class SwapBoard;

namespace wimsels_bots {

struct Point {
  int x = 0, y = 0;
};
// The centre of a cell on screen, from the grid's own placement.
Point CellCentre(const Grid& grid, int col, int row);
// A point left of the board, where the pointer is off every cell.
Point OffBoard(const Grid& grid);

// Nothing moves, dies, or waits to be resolved on the board, and it is in play: a
// player would move now.
bool WaitsForPlayer(const Board& board);
// The board's phase flags that are set (playing, levelling up, scrambling, game over);
// more than one is a fault.
int PhaseFlags(const Board& board);
// Every cell's kind equals the kind of the item stored there.
bool KindsMatchItems(const Grid& grid);
// Quarter turns clockwise on screen that carry the piece of a 2 x 2 block from its
// cell to the move's target cell.
int ClockwiseTurns(const MoveCombo& move);

// What a bot does with one move.
enum class MoveStyle {
  kWhole,     // the move to its end, the pointer then off the board
  kHalfWay,   // a turn or a first swap click, then nothing: left mid-move
  kFireOnly,  // only a bonus item is clicked; none listed, nothing is done
};

class BoardBot {
 public:
  explicit BoardBot(int64_t seed) : random_(seed) {}
  virtual ~BoardBot() = default;
  BoardBot(const BoardBot&) = delete;
  BoardBot& operator=(const BoardBot&) = delete;

  platform::Random& Random() { return random_; }
  int MovesPlayed() const { return moves_; }

 protected:
  // A listed move chosen by the generator; a fire-only choice picks among the moves
  // that click a bonus item in place.
  std::optional<MoveCombo> Choose(const Board& board, bool fireOnly);

  platform::Random random_;
  int moves_ = 0;
};

// Turns 2 x 2 blocks: points at the block, left click turns anticlockwise, right click
// clockwise (a three-quarter turn is one turn the other way), then moves off the board
// so the turn resolves. A bonus item in a move of its own is clicked.
class RotateBot : public BoardBot {
 public:
  using BoardBot::BoardBot;
  // False when the board lists no move to play.
  bool Play(Hands& hands, RotateBoard& board, MoveStyle style = MoveStyle::kWhole);
};

// Swaps neighbours: clicks a piece, then the cell it goes to.
class SwapBot : public BoardBot {
 public:
  using BoardBot::BoardBot;
  bool Play(Hands& hands, SwapBoard& board, MoveStyle style = MoveStyle::kWhole);
};

// The bonus round: clicks one of the clusters the click board lists.
class BonusBot : public BoardBot {
 public:
  using BoardBot::BoardBot;
  bool Play(Hands& hands, ClickBoard& board);
};

// Fires bonus items where a board shows any (bombs, TNT, stars, rainbows, arrows): a
// click on the item itself, on either main-board variant.
class FireBot : public BoardBot {
 public:
  using BoardBot::BoardBot;
  bool Play(Hands& hands, Board& board);
};

}  // namespace wimsels_bots
