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
// 8000 + 100 x locked + 10 x animation set + colour for a piece. The stores check the
// codes they read with it, and every board built from codes decodes them with it.
struct ItemCode {
  // -1 for a negative code, the code itself for 0..9, else code / 1000.
  static int KindOfCode(int code);
  static int EncodeCode(int locked, int anim, int colour) { return 8000 + locked * 100 + anim * 10 + colour; }
  static int CodeLocked(int code) { return (code - 8000) / 100; }
  static int CodeAnim(int code) { return (code - 8000 - CodeLocked(code) * 100) / 10; }
  static int CodeColour(int code) { return code - 8000 - CodeLocked(code) * 100 - CodeAnim(code) * 10; }

  // What a layout builds in a cell: kind 1..6 for an item, 8 for a piece, and 0 for
  // everything a layout leaves empty (0, 7, 9, 10 and any other kind) and for codes
  // that are not safe. A piece's locked digit is 0 or 1 (any other digit counts as
  // locked); its animation digit 0..9 and colour digit 0..8 are as written, and the
  // builder draws a random set for a digit outside 1..8 and a random colour for 0.
  struct Decoded {
    int kind = ItemKind::kEmpty;
    int locked = 0;
    int anim = 0;
    int colour = 0;
  };
  static Decoded Decode(int code);

  // Whether a code read from a file can be built without reading outside the piece
  // pictures and the eight pop counters: everything but negative codes and piece codes
  // whose colour is not 0..8 (code 8 itself, or a colour digit 9). Codes a layout
  // leaves empty are safe.
  static bool IsSafeCode(int code);
  // The first cell whose code is not safe, or -1.
  static int FirstUnsafeCell(const std::vector<int>& codes);
  // "Bad item code <code> at cell <cell> in <source>."; source names where the codes
  // came from (a puzzle, a saved game, an undo snapshot).
  static std::string BadCodeMessage(int code, int cell, const std::string& source);
  // Writes BadCodeMessage of every unsafe code to standard error as a warning and
  // returns how many there were; the builders leave those cells empty.
  static int WarnUnsafeCodes(const std::vector<int>& codes, const std::string& source);
};
