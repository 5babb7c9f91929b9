#pragma once
// A stored puzzle move made through the pointer, as the board stands now.
#include "modes/solution_turns.h"

class RotateBoard;

namespace wimsels_bots {

// The clicks that make a stored move on the block the pointer takes at the move's
// cell. A click on a bonus item fires it, so a half turn whose first quarter would
// bring one under the pointer is made the other way round (it ends the same).
SolutionTurns PointerTurns(const RotateBoard& board, const SolutionMove& move);

}  // namespace wimsels_bots
