/*
 * Holds the two demonstrations as fixed tables and runs a list of waiting steps, at most one per
 * call. The hand offsets are relative, so where a move lands depends on the moves before it.
 * RunStep keeps no state of its own: the caller owns the script and the position and supplies the
 * test for each wait.
 */
#include "panels/demo_scripts.h"

namespace demo {

const std::vector<RotateMove>& RotateMoves() {
  // Built once at the first call, then shared by reference. In both tables a drop's rows value
  // equals the number of pieces dropped in its column: the first move here sends one piece 1 row
  // down column 1 and two pieces 2 rows down column 2.
  static const std::vector<RotateMove> moves{
      {2, 2, TextChange::kFirst, 1, true, -1, 0, {{1, 0, 1, kRed}, {2, 0, 2, kBlue}, {2, 1, 2, kBlue}}},
      {1, -1, TextChange::kNone, 2, false, 0, -1, {{1, 0, 1, kBlue}, {2, 0, 2, kGreen}, {2, 1, 2, kOrange}}},
      {-1, 0, TextChange::kNone, 1, true, -1, 0, {{2, 0, 2, kBlue}, {2, 1, 2, kBlue}, {3, 0, 1, kOrange}}},
      {0,
       1,
       TextChange::kSecond,
       2,
       false,
       0,
       1,
       {{0, 0, 2, kBlue},
        {0, 1, 2, kRed},
        {1, 0, 4, kOrange},
        {1, 1, 4, kGreen},
        {1, 2, 4, kGreen},
        {1, 3, 4, kBlue},
        {2, 0, 1, kGreen}}},
      {1,
       -1,
       TextChange::kNone,
       2,
       false,
       1,
       0,
       {{0, 0, 1, kGreen},
        {1, 0, 3, kBlue},
        {1, 1, 3, kGreen},
        {1, 2, 3, kOrange},
        {2, 0, 3, kBlue},
        {2, 1, 3, kGreen},
        {2, 2, 3, kRed}}},
      {-1,
       1,
       TextChange::kNone,
       1,
       false,
       0,
       -1,
       {{0, 0, 2, kOrange},
        {0, 1, 2, kTnt, true},
        {1, 0, 2, kStar, true},
        {1, 1, 2, kRed},
        {2, 0, 2, kBlue},
        {2, 1, 2, kGreen},
        {3, 1, 2, kBomb, true},
        {3, 0, 2, kRainbow, true}}},
  };
  return moves;
}

const std::vector<SwapMove>& SwapMoves() {
  // The offsets of one pass add up to (1, 2), so the hand does not end where it began.
  static const std::vector<SwapMove> moves{
      {0, 1, TextChange::kFirst, 0, 1, {{0, 0, 1, kRed}, {1, 0, 1, kOrange}, {2, 0, 1, kBlue}}},
      {2, 0, TextChange::kNone, 0, -1, {{0, 0, 1, kGreen}, {1, 0, 1, kOrange}, {2, 0, 1, kBlue}}},
      {0, 0, TextChange::kNone, 0, 1, {{1, 0, 1, kBlue}, {2, 0, 1, kGreen}, {3, 0, 1, kGreen}}},
      {0,
       1,
       TextChange::kSecond,
       1,
       0,
       {{2, 0, 3, kOrange},
        {2, 1, 3, kRed},
        {2, 2, 3, kBlue},
        {3, 0, 3, kOrange},
        {3, 1, 3, kRed},
        {3, 2, 3, kBlue}}},
      {-2,
       -2,
       TextChange::kNone,
       -1,
       0,
       {{0, 0, 3, kOrange},
        {0, 1, 3, kGreen},
        {0, 2, 3, kBlue},
        {1, 0, 3, kRed},
        {1, 1, 3, kRed},
        {1, 2, 3, kGreen},
        {2, 0, 1, kRed},
        {3, 0, 1, kOrange}}},
      {0,
       1,
       TextChange::kNone,
       1,
       0,
       {{0, 0, 3, kBlue},
        {0, 1, 3, kGreen},
        {0, 2, 3, kRainbow, true},
        {1, 0, 1, kBomb, true},
        {2, 0, 1, kGreen},
        {3, 0, 1, kTnt, true}}},
  };
  return moves;
}

bool RunStep(const std::vector<Step>& script, int& step, const std::function<bool(Wait, int)>& holds) {
  // A finished script or a negative position returns here without calling holds.
  if (step < 0 || step >= int(script.size())) return false;
  const Step& current = script[size_t(step)];
  if (!holds(current.wait, current.ms)) return false;
  ++step;
  // A step without an action is a pure wait. The action is stored in the script, so it must not
  // change that vector while it runs.
  if (current.act) current.act();
  return true;
}

}  // namespace demo
