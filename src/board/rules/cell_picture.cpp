/*
 * Translates between text pictures and grids, trying each character first as an item, then as a
 * colour letter. Writing a picture drops serials, animation sets and the alive flag, so a round
 * trip keeps only kind, colour and lock.
 */
#include "board/rules/cell_picture.h"

#include <cctype>

#include "platform/error.h"

namespace {

constexpr char kItemLetters[] = ".#*+@$>";  // index kind 0..6

int ColourOfLetter(char c) {
  static const std::string letters = "rgboypvw";
  // The position plus one is the colour, so both 'g' and 'G' give 2, leaving 0 free to mean an
  // unknown letter. The cast is needed because tolower is undefined for negative char values.
  const size_t i = letters.find(char(std::tolower(static_cast<unsigned char>(c))));
  return i == std::string::npos ? 0 : int(i) + 1;
}

}  // namespace

CellGrid CellsFromPicture(const std::vector<std::string>& rows) {
  const int height = int(rows.size());
  const int width = height == 0 ? 0 : int(rows[0].size());
  CellGrid grid(width, height);
  int serial = 0;
  for (int y = 0; y < height; ++y) {
    if (int(rows[size_t(y)].size()) != width)
      throw GameError("Picture rows differ in length at row " + std::to_string(y));
    for (int x = 0; x < width; ++x) {
      const char c = rows[size_t(y)][size_t(x)];
      const std::string items = kItemLetters;
      const size_t item = items.find(c);
      if (item != std::string::npos) {
        grid.Set(x, y, Cell::Item(int(item)));
        continue;
      }
      const int colour = ColourOfLetter(c);
      if (colour == 0) throw GameError(std::string("Unknown picture letter '") + c + "'");
      // ColourOfLetter ignores case, so the lock has to be read from the original character.
      const int locked = std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
      grid.Set(x, y, Cell::Piece(colour, locked, 1, ++serial));
    }
  }
  return grid;
}

char CellLetter(const Cell& cell) {
  static const std::string letters = "rgboypvw";
  if (cell.kind == ItemKind::kPiece) {
    // The range test comes first because colour - 1 indexes the letter table; colour 0 would wrap
    // to a huge index.
    if (cell.colour < 1 || cell.colour > PieceColour::kCount) return '?';
    const char c = letters[size_t(cell.colour - 1)];
    return cell.locked ? char(std::toupper(static_cast<unsigned char>(c))) : c;
  }
  if (cell.kind >= 0 && cell.kind <= ItemKind::kArrow) return kItemLetters[cell.kind];
  return '?';
}

std::vector<std::string> CellsToPicture(const CellGrid& grid) {
  std::vector<std::string> rows;
  for (int y = 0; y < grid.Rows(); ++y) {
    std::string row;
    for (int x = 0; x < grid.Cols(); ++x) row += CellLetter(grid.At(x, y));
    rows.push_back(row);
  }
  return rows;
}
