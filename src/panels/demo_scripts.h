#pragma once
#include <array>
#include <functional>
#include <vector>

// The two demonstrations of the how-to-play panel as data: the starting layouts and,
// per move, where the hand goes, which explanation lights up, what the board does and
// which pieces drop into the holes afterwards. The panel turns these into step lists.

namespace demo {

// Piece colours as the strips number them.
inline constexpr int kRed = 1, kGreen = 2, kBlue = 3, kOrange = 4;
// Bonus item kinds a drop can bring.
inline constexpr int kBomb = 2, kTnt = 3, kRainbow = 4, kStar = 5;

// Unlocked pieces with animation digit 0 (the board picks a set): 8000 + colour.
constexpr int Piece(int colour) { return 8000 + colour; }

// Row by row from the top, left to right.
inline constexpr std::array<int, 16> kRotateLayout{
    Piece(kOrange), Piece(kRed),   Piece(kGreen),  Piece(kRed),     //
    Piece(kGreen),  Piece(kBlue),  Piece(kBlue),   Piece(kOrange),  //
    Piece(kOrange), Piece(kGreen), Piece(kOrange), Piece(kRed),     //
    Piece(kBlue),   Piece(kRed),   Piece(kRed),    Piece(kBlue)};
inline constexpr std::array<int, 16> kSwapLayout{
    Piece(kOrange), Piece(kRed),   Piece(kGreen),  Piece(kRed),     //
    Piece(kGreen),  Piece(kBlue),  Piece(kBlue),   Piece(kOrange),  //
    Piece(kBlue),   Piece(kGreen), Piece(kOrange), Piece(kRed),     //
    Piece(kOrange), Piece(kRed),   Piece(kRed),    Piece(kBlue)};

// A new piece (or bonus item) in cell (x, y), falling in from rows above.
struct Drop {
  int x, y, rows;
  int what;  // colour, or item kind when item is set
  bool item = false;
};

// Which explanation changes when a move starts.
enum class TextChange { kNone, kFirst, kSecond };

struct RotateMove {
  int dx1, dy1;  // the hand's first move, onto the block's top-left cell
  TextChange text;
  int direction;  // 1 or 2
  bool twice;
  int dx2, dy2;  // the hand moves off the block, which resolves the turn
  std::vector<Drop> drops;
};

struct SwapMove {
  int dx1, dy1;  // onto the first piece
  TextChange text;
  int dx2, dy2;  // onto its neighbour
  std::vector<Drop> drops;
};

const std::vector<RotateMove>& RotateMoves();
const std::vector<SwapMove>& SwapMoves();

// What each step waits for before it acts.
enum class Wait {
  kNextCall,          // acts at the next call
  kSettled,           // no item tween of the board runs
  kIdle,              // no item of the board is busy
  kHandArrived,       // the hand's last move has ended
  kAfterMs,           // the game clock is more than ms past the step time
  kAfterMsAndSettled  // both of the above
};

struct Step {
  Wait wait;
  int ms = 0;
  std::function<void()> act;
};

// Runs the step at position `step` when its condition holds and moves on in the same
// call; the position is advanced before the action, so an action that rewinds the
// script (the end of a loop) starts again at its own position. Returns true when a
// step acted.
bool RunStep(const std::vector<Step>& script, int& step, const std::function<bool(Wait, int)>& holds);

}  // namespace demo
