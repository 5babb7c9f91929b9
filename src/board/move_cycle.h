#pragma once

class RotateBoard;
class SwapBoard;
class ClickBoard;

// What differs between the screens that drive one rule variant.
struct MoveCycleOptions {
  int collectMoves = 1;       // rebuild the possible moves after a settle or a resolve that popped nothing
  int rightClickTurns = 1;    // the right button turns the other way (Puzzle: left button only)
  int useUndone = 0;          // the Undone flag keeps the next cursor move from resolving (Puzzle)
  int fireClearsRotated = 1;  // firing an item ends a pending turn (Puzzle keeps it)
  int hideCursorsOnPop = 1;   // a resolve that popped hides the cursors
  int settleAllowed = 1;      // bonus round: the main board is idle too, so the bonus board may settle
};

// What one frame of the cycle did, for the screen's own bookkeeping (hints, move time).
struct MoveCycleReport {
  int idle = 0;        // a tween was running: nothing ran
  int clickTaken = 0;  // a click turned, swapped, selected or fired
  int rotated = 0;
  int swapped = 0;
  int fired = 0;
  int resolved = 0;
  int popped = 0;
  int settled = 0;
  int cascade = 0;
  int collapsed = 0;
  int selected = 0;   // swap board: the selection was made or moved, maybe onto a bonus item that fired
  int roundOver = 0;  // click board: no cluster left and no tween runs
};

// The move cycle of each rule variant as the screens run it, one frame per call while
// the board is playing and shows no banner: each stage waits for the tweens and death
// animations of the one before (no stage runs while an item's tween runs) and the
// flags keep the meanings the screens give them. The end-of-move checks (target, no
// moves, time), hints, saving and the screen's own sounds stay with the screens, which
// run them when no tween runs, no item is dying and no cascade is pending.
struct RotateMoveCycle {
  static MoveCycleReport Step(RotateBoard& board, const MoveCycleOptions& options = {});
};

// The swap cycle with the selection of the two pieces by clicks: a click selects a
// piece, a click on an orthogonal neighbour swaps, the selected piece again deselects,
// another cell moves the selection; a bonus item is fired unless it is the neighbour
// being swapped with. The swap is resolved as soon as its pieces have arrived.
struct SwapMoveCycle {
  static MoveCycleReport Step(SwapBoard& board, const MoveCycleOptions& options = {});
};

// The bonus round: a click pops the cluster under the pointer, the settle lets the
// pieces fall, the next frame closes the empty columns.
struct ClickMoveCycle {
  static MoveCycleReport Step(ClickBoard& board, const MoveCycleOptions& options = {});
};
