// Builds puzzles backward from the empty board: each step takes a settled board and
// makes the board one move before it (pieces that one turn puts into a group, a bomb or
// TNT with what its area clears, an arrow or star, a rainbow item with the colour it
// picks), then proves the step forward on the rules' own settle model. A chain of such
// steps is a puzzle whose solution is known to empty the board.
#pragma once
#include <vector>

#include "board/rules/cell_grid.h"
#include "platform/random.h"
#include "puzzle_play.h"

struct BuildPlan {
  int moves = 1;               // moves of the designed solution
  int colours = 2;             // piece colours used (1.. this)
  bool symmetric = false;      // a mirror-image board, moves in mirrored pairs
  double cascadeShare = 0.0;   // turns whose pops drop pieces into a second group
  double lockShare = 0.0;      // pieces that never move but are locked
  double bigGroupShare = 0.2;  // groups of four or five instead of three
  bool arrows = false;         // arrows and stars to fire
  bool bombs = false;          // bombs with blanks in their cross
  bool tnt = false;            // TNT with blanks in its square
  bool rainbow = false;        // rainbow items and their colour picks
  int mustUse = 0;             // an item kind the puzzle must hold (0: none)
  int maxPieces = 64;
  int width = 8;  // columns the pieces keep to, centred (mirror images use all eight)
};

struct BuiltPuzzle {
  CellGrid start{8, 8};
  std::vector<PuzzleMove> moves;  // in playing order
};

// Tries to build one puzzle to the plan; false when the random choices led nowhere.
bool BuildPuzzle(const BuildPlan& plan, platform::Random& random, BuiltPuzzle& out);
