#pragma once
#include <string>
#include <vector>

// What a cell can hold. Only 0 to 6 and pieces are ever stored in a board; lock,
// highlight and symbol are overlays a piece draws over or under itself.
struct ItemKind {
  static constexpr int kEmpty = 0;
  static constexpr int kBlank = 1;
  static constexpr int kBomb = 2;
  static constexpr int kTnt = 3;
  static constexpr int kRainbow = 4;
  static constexpr int kStar = 5;
  static constexpr int kArrow = 6;
  static constexpr int kLock = 7;
  static constexpr int kPiece = 8;
  static constexpr int kHighlight = 9;
  static constexpr int kSymbol = 10;

  // A bonus item is anything stored that is neither empty, a blank nor a piece: firing
  // one is always a possible move.
  static bool IsBonusItem(int kind) { return kind != kEmpty && kind != kBlank && kind != kPiece; }
};

// Piece colours 1 red .. 7 purple; 8 is the rainbow piece, which matches only other
// rainbow pieces (it is not a wildcard).
struct PieceColour {
  static constexpr int kRed = 1;
  static constexpr int kPurple = 7;
  static constexpr int kRainbow = 8;
  static constexpr int kCount = 8;
};

// The integer form of what one cell holds, as saved games, puzzle layouts and undo
// snapshots store boards: 0 empty, 1..9 an item of that kind, and
// 8000 + 100 x locked + 10 x animation set + colour for a piece.
struct ItemCode {
  // -1 for a negative code, the code itself for 0..9, else code / 1000.
  static int KindOfCode(int code);
  static int EncodeCode(int locked, int anim, int colour) { return 8000 + locked * 100 + anim * 10 + colour; }
  static int CodeLocked(int code) { return (code - 8000) / 100; }
  static int CodeAnim(int code) { return (code - 8000 - CodeLocked(code) * 100) / 10; }
  static int CodeColour(int code) { return code - 8000 - CodeLocked(code) * 100 - CodeAnim(code) * 10; }

  // Whether a code read from a file is one the game can build: 0, an item 1..6, or a
  // piece 8000..8199 whose animation digit is 0..8 (0: drawn at random) and whose
  // colour is 1..8 (0: drawn at random). Anything else would show a wrong picture or
  // count a pop past the eight colour counters.
  static bool IsValidCode(int code);
  // Raises "Bad item code <code> at cell <index> in <source>." for the first code that
  // is not valid. source names the file or store the codes came from.
  static void ValidateCodes(const std::vector<int>& codes, const std::string& source);
};
