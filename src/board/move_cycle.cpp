/*
 * Advances one of three boards by one frame per Step. Flags stored in the board say which stage is
 * due, and Step itself keeps nothing between calls. A running tween ends the step at once;
 * otherwise the turn and swap boards work through resolve, match check, settle and cascade, and
 * read the mouse last, so a click acts on a board at rest. TakeResolve turns a pop into the Popped
 * flag, SettleStep later consumes it, and a group made by the fall sets the cascade flag that
 * leads back to TakeResolve.
 */
#include "board/move_cycle.h"

#include <cstdlib>

#include "board/click_board.h"
#include "board/rotate_board.h"
#include "board/swap_board.h"
#include "platform/input.h"

namespace {

// Reads one click: button 1, or else button 2 when that button counts. Reading takes
// the hit, so a click is seen by one stage only.
int TakeClick(bool rightCounts) {
  // Button 1 wins when both were hit, and button 2 is then not read in this call.
  platform::Input& in = platform::In();
  if (in.MouseHit(1) > 0) return 1;
  if (rightCounts && in.MouseHit(2) > 0) return 2;
  return 0;
}

// What a resolve or a fire came to: popped, the board waits for the settle; otherwise
// the moves are listed again. True when it popped.
template <class VariantBoard>
bool TakeResolve(VariantBoard& board, int popped, const MoveCycleOptions& options, MoveCycleReport& report) {
  // The caller's ResolveMove has already run as the argument. After a pop the moves are not
  // listed, because the coming fall would make the list stale.
  if (popped != 0) {
    board.SetPopped(1);
    report.popped = 1;
    return true;
  }
  if (options.collectMoves != 0) board.FindCombos();
  board.SetPopped(0);
  return false;
}

// Popped or dying pieces settle once nothing moves: new groups from the fall make a
// cascade pending, else the moves are listed again. True when it settled without one.
template <class VariantBoard>
bool SettleStep(VariantBoard& board, const MoveCycleOptions& options, MoveCycleReport& report) {
  // False means either that it is too early or that a cascade follows; report.settled tells the
  // two apart.
  if (!(board.WasPopped() || board.AnyItemDead()) || board.AnyTweenRunning() || !board.IsIdle()) return false;
  report.settled = 1;
  const bool cascade = board.Settle() != 0;
  if (cascade) {
    // The groups found by Settle must last until the cascade's ResolveMove. RotateBoard's
    // FindCombos clears the group list, so the moves are not listed on this path.
    board.SetCascadePending(1);
  } else {
    if (options.collectMoves != 0) board.FindCombos();
    board.SetCascadePending(0);
  }
  board.SetPopped(0);
  board.SetItemFired(0);
  return !cascade;
}

// The resolve of a pending turn.
void ResolveTurn(RotateBoard& board, const MoveCycleOptions& options, MoveCycleReport& report) {
  report.resolved = 1;
  if (TakeResolve(board, board.ResolveMove(0, -1, -1), options, report) && options.hideCursorsOnPop != 0)
    board.SetCursorAVisible(0);
}

}  // namespace

MoveCycleReport RotateMoveCycle::Step(RotateBoard& board, const MoveCycleOptions& options) {
  MoveCycleReport report;
  if (board.AnyTweenRunning()) {
    report.idle = 1;
    return report;
  }
  // Popped is set here whatever ResolveMove returns, so a settle follows even if nothing popped.
  if (board.IsResolvePending()) {
    board.ResolveMove(0, -1, -1);
    board.SetResolvePending(0);
    board.SetCursorAVisible(0);
    board.SetPopped(1);
    report.resolved = 1;
  }
  // The tween check above has let the turn's glide finish. The groups found stay in the board
  // until the cursor leaves the block and ResolveTurn uses them.
  if (board.IsMatchCheckPending() && !board.AnyItemDead()) {
    board.FindMatches(board.GetCursorCells(), 1);
    board.SetMatchCheckPending(0);
  }
  if (board.IsPositionStorePending() && !board.AnyItemDead()) {
    board.StoreItemPositions();
    board.SetPositionStorePending(0);
  }
  // The cursor stays hidden through a chain of cascades and comes back at the pointer's cell once
  // a settle finds no new group.
  if (SettleStep(board, options, report)) {
    board.SetCursorAVisible(1);
    if (board.MouseInside()) board.MoveCursorA(board.MouseCol(), board.MouseRow());
  }
  // SettleStep may have raised this flag a moment ago and started the falls, so tweens are tested
  // again and the resolve can wait for a later step. Rotated is cleared after ResolveMove because
  // the board hands it to the scoring.
  if (board.IsCascadePending() && !board.AnyTweenRunning() && !board.AnyItemDead()) {
    report.cascade = 1;
    TakeResolve(board, board.ResolveMove(0, -1, -1), options, report);
    board.SetCascadePending(0);
    board.SetRotated(0);
    board.SetPositionStorePending(1);
  }
  if (board.MouseInside() && !board.AnyTweenRunning() && !board.WasPopped() && !board.AnyItemDead()) {
    board.MoveCursorA(board.MouseCol(), board.MouseRow());
    if (board.CursorAMoved() && board.WasRotated()) {
      // Moving to another block resolves the pending turn; a click in this frame is
      // not taken.
      if (options.useUndone == 0 || board.WasUndone() == 0) ResolveTurn(board, options, report);
      // The flag spares one cursor move; a click uses it up as well.
      if (options.useUndone != 0) board.SetUndone(0);
      board.SetRotated(0);
      // This must follow the resolve: while the flag is 1, ResolveMove leaves a turn without
      // groups where it is instead of taking it back.
      board.SetKeepFailedMoves(1);
    } else if (const int button = TakeClick(options.rightClickTurns != 0); button != 0) {
      report.clickTaken = 1;
      if (board.SelectItemUnderMouse() == 0) {
        board.Rotate(button == 1 ? 1 : 2);
        board.SetRotated(1);
        // Matches are looked for once the glide has ended, and the resolve waits for the cursor to
        // leave, so the player can turn the same block several times.
        board.SetMatchCheckPending(1);
        // The position before the first turn at a block is what a failed move returns to.
        if (board.KeepsFailedMoves() == 1) {
          board.StoreItemPositions();
          // With the flag at 0, a second or third turn here keeps the stored positions, so a
          // failed move goes back past all of them to the start.
          board.SetKeepFailedMoves(0);
        }
        report.rotated = 1;
      } else {
        report.fired = 1;
        // The pair -1, -1 makes ResolveMove fire the cell under the pointer.
        if (TakeResolve(board, board.ResolveMove(1, -1, -1), options, report)) board.SetItemFired(1);
        board.StoreItemPositions();
        if (options.fireClearsRotated != 0) board.SetRotated(0);
        board.SetKeepFailedMoves(1);
      }
      if (options.useUndone != 0) board.SetUndone(0);
    }
  } else if (board.WasRotated() && !board.MouseInside()) {
    // Leaving the board ends the turn as moving to another block does, but without asking the
    // Undone flag.
    ResolveTurn(board, options, report);
    board.SetRotated(0);
    board.SetKeepFailedMoves(1);
  }
  return report;
}

namespace {

void HideSwapCursors(SwapBoard& board) {
  board.SetCursorAVisible(0);
  board.SetCursorBVisible(0);
}

void FireSwapItem(SwapBoard& board, const MoveCycleOptions& options, MoveCycleReport& report) {
  report.fired = 1;
  if (TakeResolve(board, board.ResolveMove(1), options, report)) board.SetItemFired(1);
  // The selection is dropped whether or not the item popped anything, so the next click starts a
  // new one.
  board.SetCursorAFlag(0);
  HideSwapCursors(board);
}

}  // namespace

MoveCycleReport SwapMoveCycle::Step(SwapBoard& board, const MoveCycleOptions& options) {
  MoveCycleReport report;
  if (board.AnyTweenRunning()) {
    report.idle = 1;
    return report;
  }
  if (board.IsResolvePending()) {
    board.ResolveMove(0);
    board.SetResolvePending(0);
    HideSwapCursors(board);
    board.SetPopped(1);
    report.resolved = 1;
  }
  if (board.WasSwapped() && !board.AnyItemDead()) HideSwapCursors(board);
  if (board.IsMatchCheckPending() && !board.AnyItemDead()) {
    // The swap is resolved as soon as its two pieces have arrived.
    if (board.FindMatches(board.GetCursorCells()) > 0) HideSwapCursors(board);
    report.resolved = 1;
    TakeResolve(board, board.ResolveMove(0), options, report);
    board.SetSwapped(0);
    board.SetMatchCheckPending(0);
  }
  SettleStep(board, options, report);
  if (board.IsCascadePending() && !board.AnyTweenRunning() && !board.AnyItemDead()) {
    report.cascade = 1;
    TakeResolve(board, board.ResolveMove(0), options, report);
    board.SetCascadePending(0);
  }
  if (!board.MouseInside() || board.WasPopped() || board.AnyItemDead() || board.AnyTweenRunning())
    return report;
  // Read after the tests above, so a step that cannot act leaves the click unread.
  if (TakeClick(true) == 0) return report;
  report.clickTaken = 1;
  const int mx = board.MouseCol();
  const int my = board.MouseRow();
  if (board.GetCursorAFlag() == 0) {
    if (board.SelectItemUnderMouse() != 0) {
      FireSwapItem(board, options, report);
    } else {
      board.MoveCursorA(mx, my);
      board.SetCursorAFlag(1);
      board.SetCursorAVisible(1);
      board.SetCursorBVisible(0);
      report.selected = 1;
    }
    return report;
  }
  const int dx = std::abs(board.GetCursorAX() - mx);
  const int dy = std::abs(board.GetCursorAY() - my);
  // With A at (3, 4), a click on (3, 5) gives 0 + 1 and swaps, (4, 5) gives 1 + 1 and moves the
  // selection, and (3, 4) itself gives 0 and deselects.
  if (dx <= 1 && dy <= 1 && dx + dy == 1) {
    board.MoveCursorB(mx, my);
    board.SetCursorAVisible(1);
    board.SetCursorBVisible(1);
    // Stored before Swap is called, so these are the positions the pieces had before the exchange.
    board.StoreItemPositions();
    board.Swap(board.GetCursorAX(), board.GetCursorAY(), board.GetCursorBX(), board.GetCursorBY());
    board.SetMatchCheckPending(1);
    board.SetSwapped(1);
    board.SetCursorAFlag(0);
    report.swapped = 1;
  } else if (dx == 0 && dy == 0) {
    board.MoveCursorA(mx, my);
    HideSwapCursors(board);
    board.SetCursorAFlag(0);
  } else {
    board.MoveCursorA(mx, my);
    report.selected = 1;
    if (board.SelectItemUnderMouse() != 0) {
      FireSwapItem(board, options, report);
    } else {
      board.SetCursorAFlag(1);
      board.SetCursorAVisible(1);
      board.SetCursorBVisible(0);
    }
  }
  return report;
}

MoveCycleReport ClickMoveCycle::Step(ClickBoard& board, const MoveCycleOptions& options) {
  MoveCycleReport report;
  if (board.AnyTweenRunning()) {
    report.idle = 1;
    return report;
  }
  if ((board.WasPopped() || board.AnyItemDead()) && board.IsIdle()) {
    // Popped is left as it is while the settle is not allowed, so the test repeats on later frames
    // and no click is read meanwhile.
    if (options.settleAllowed == 0) return report;
    board.Settle();
    board.FindCombos();
    // The collapse is left to a later step, whose tween check lets the falls end before the
    // columns close.
    board.SetCollapsePending(1);
    board.SetPopped(0);
    board.SetItemFired(0);
    report.settled = 1;
    return report;
  }
  if (board.IsCollapsePending()) {
    board.CollapseColumns();
    board.FindCombos();
    board.SetCollapsePending(0);
    report.collapsed = 1;
  }
  // The collapse above may have started tweens, hence the second test. The click is the last term,
  // so it is taken only when the others hold.
  if (!board.AnyTweenRunning() && board.MouseInside() && !board.AnyItemDead() && board.NoMovesLeft() == 0 &&
      TakeClick(true) != 0) {
    report.clickTaken = 1;
    board.MarkAll(0);
    board.ClearLastCombo();
    board.ClearLastCascade();
    board.FindMatches(board.GetClickedCells());
    if (board.FireItem(0) != 0) {
      board.SetPopped(1);
      report.popped = 1;
    }
  }
  if (board.NoMovesLeft() != 0 && !board.AnyTweenRunning() && !board.WasPopped() && !board.AnyItemDead()) {
    // Reported on each step for which this holds, not just the first.
    report.roundOver = 1;
  }
  return report;
}
