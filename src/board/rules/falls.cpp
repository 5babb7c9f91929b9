/*
 * Moves items down and left, then makes the new ones that fill the gaps. The steps depend on each
 * other: popped cells must already be cleared before gravity, and Refill expects each column's
 * gaps to be at the top. Random draws are made in a fixed order, so changing that order changes
 * the board a given random sequence produces.
 */
#include "board/rules/falls.h"

#include <cmath>

#include "platform/error.h"

int PieceDraw::RandomColour(platform::Random& random, int colourMin, int colourMax, bool rainbowAllowed) {
  // This roll is drawn even when rainbow pieces are not allowed; a 98 or more then simply falls
  // through to the colour draw.
  const int r = random.Rand(0, 100);
  if (r >= 98 && rainbowAllowed) return PieceColour::kRainbow;
  return random.Rand(colourMin, colourMax);
}

std::vector<Falls::Fall> Falls::ApplyGravity(CellGrid& grid) {
  std::vector<Fall> falls;
  for (int x = 0; x < grid.Cols(); ++x) {
    int write = grid.Rows() - 1;
    for (int read = grid.Rows() - 1; read >= 0 && write >= 0; --read) {
      if (grid.At(x, read).IsEmpty()) continue;
      // Reading upward means the target was already passed and is empty. With items in rows 0 and
      // 2 of a five-row column, row 2 drops to 4 (40 steps), then row 0 to 3 (60 steps).
      if (write > read) {
        grid.Set(x, write, grid.At(x, read));
        grid.Clear(x, read);
        falls.push_back(Fall{x, read, write, FallSteps(write - read)});
      }
      --write;
    }
  }
  return falls;
}

std::vector<Falls::ColumnMove> Falls::CollapseColumns(CellGrid& grid) {
  std::vector<ColumnMove> moves;
  int write = 0;
  for (int x = 0; x < grid.Cols(); ++x) {
    if (grid.ColumnEmpty(x)) continue;
    if (x > write) {
      for (int y = 0; y < grid.Rows(); ++y) {
        grid.Set(write, y, grid.At(x, y));
        grid.Clear(x, y);
      }
      moves.push_back(ColumnMove{x, write});
    }
    ++write;
  }
  return moves;
}

bool Falls::LockRule(int level, int newPieceCount) {
  // On level 3, r is 3.5 and the period about 28.57, so piece 29 leaves 0.43 and is locked, while
  // piece 28 is not. The cap is reached at level 65, where every second piece is locked.
  const float r = std::fmin(2.0f + float(level - 1) * 0.75f, 50.0f);
  const float period = 100.0f / r;
  return level >= 3 && std::floor(std::fmod(float(newPieceCount), period)) == 0.0f;
}

Cell Falls::CreateNewItem(int kind, PendingItems& pending, int& newPieceCount, const PieceRule& rule,
                          platform::Random& random, SerialCounter& serials) {
  int locked = 0;
  if (kind == ItemKind::kEmpty) {
    if (pending.tnt > 0) {
      --pending.tnt;
      return Cell::Item(ItemKind::kTnt);
    }
    if (pending.bomb > 0) {
      --pending.bomb;
      return Cell::Item(ItemKind::kBomb);
    }
    if (pending.rainbow > 0) {
      --pending.rainbow;
      return Cell::Item(ItemKind::kRainbow);
    }
    if (pending.star > 0) {
      --pending.star;
      return Cell::Item(ItemKind::kStar);
    }
    // Counted before the lock test, so the first piece is number 1; number 0 would be locked from
    // level 3 on. Pending items return earlier and do not advance the count.
    ++newPieceCount;
    locked = LockRule(rule.level, newPieceCount) ? 1 : 0;
  } else if (kind >= ItemKind::kBlank && kind <= ItemKind::kArrow) {
    return Cell::Item(kind);
  }
  const int colour = PieceDraw::RandomColour(random, rule.colourMin, rule.colourMax, rule.rainbowAllowed);
  const int anim = PieceDraw::RandomAnim(random);
  return Cell::Piece(colour, locked, anim, serials.Next());
}

std::vector<Falls::NewItem> Falls::Refill(CellGrid& grid, PendingItems& pending, int& newPieceCount,
                                          const PieceRule& rule, platform::Random& random,
                                          SerialCounter& serials) {
  std::vector<NewItem> items;
  for (int x = 0; x < grid.Cols(); ++x) {
    int gaps = 0;
    for (int y = 0; y < grid.Rows(); ++y) gaps += grid.At(x, y).IsEmpty() ? 1 : 0;
    for (int k = 0; k < gaps; ++k) {
      const Cell cell = CreateNewItem(ItemKind::kEmpty, pending, newPieceCount, rule, random, serials);
      // Rows 0 to gaps - 1 are overwritten without a look, which is why gravity must run first.
      // With 3 gaps, rows 0, 1 and 2 each drop 3 rows in 60 steps.
      grid.Set(x, k, cell);
      items.push_back(NewItem{x, k, gaps, FallSteps(gaps), cell});
    }
  }
  return items;
}

void Falls::FillRandom(CellGrid& grid, int lockCount, bool allowRainbow, int colourMin, int colourMax,
                       platform::Random& random, SerialCounter& serials) {
  if (lockCount > grid.CellCount()) throw GameError("Jelts count out of range.");
  std::vector<int> free;
  free.reserve(size_t(grid.CellCount()));
  for (int i = 0; i < grid.CellCount(); ++i) free.push_back(i);
  std::vector<uint8_t> lock(size_t(grid.CellCount()), 0);
  for (int n = 0; n < lockCount; ++n) {
    // The pick is a position in the shrinking list, not a cell number: after cell 1 leaves 0, 1,
    // 2, 3, pick 1 means cell 2. No cell can be drawn twice.
    const int pick = random.Rand(0, int(free.size()) - 1);
    lock[size_t(free[size_t(pick)])] = 1;
    free.erase(free.begin() + pick);
  }
  for (int y = 0; y < grid.Rows(); ++y) {
    for (int x = 0; x < grid.Cols(); ++x) {
      const int colour = PieceDraw::RandomColour(random, colourMin, colourMax, allowRainbow);
      const int anim = PieceDraw::RandomAnim(random);
      grid.Set(x, y,
               Cell::Piece(
                   colour,
                   lock[static_cast<size_t>(y) * static_cast<size_t>(grid.Cols()) + static_cast<size_t>(x)],
                   anim, serials.Next()));
    }
  }
}
