#include "puzzle_builder.h"

#include <algorithm>

#include "board/rules/areas.h"
#include "board/rules/rotate_rules.h"

namespace {

constexpr int kSize = 8;

int Height(const CellGrid& g, int x) {
  int h = 0;
  while (h < kSize && !g.At(x, kSize - 1 - h).IsEmpty()) ++h;
  return h;
}

// Puts cell at height h of column x (0 = bottom row), lifting what stands there and above.
bool Insert(CellGrid& g, int x, int h, const Cell& cell) {
  const int height = Height(g, x);
  if (height >= kSize || h > height || h < 0) return false;
  for (int k = height; k > h; --k) g.Set(x, kSize - 1 - k, g.At(x, kSize - k));
  g.Set(x, kSize - 1 - h, cell);
  return true;
}

struct Builder {
  const BuildPlan& plan;
  platform::Random& random;
  SerialCounter serials;
  bool itemUsed = false;  // one mirrored pair of items per board at most

  bool Chance(double p) { return random.Rnd() < p; }
  int Colour() { return random.Rand(1, plan.colours); }
  Cell Piece(int colour, bool locked = false) {
    return Cell::Piece(colour, locked ? 1 : 0, random.Rand(1, 8), serials.Next());
  }
  Cell Filler() {
    if (Chance(0.4)) return Cell::Item(ItemKind::kBlank);
    return Piece(Colour(), Chance(plan.lockShare));
  }

  // Whether move played from before as a player makes it leaves exactly after.
  static bool Proves(const CellGrid& before, const PuzzleMove& move, const CellGrid& after) {
    BoardModel model = NewPuzzleModel(before);
    if (!model.IsSettled() || model.HasGroup()) return false;
    if (!PlayAsPlayer(model, move)) return false;
    return model.Cells().ToCodeArray(false) == after.ToCodeArray(false);
  }

  // Shapes of groups as (dx, dh) from an anchor, heights counted upward.
  std::vector<std::pair<int, int>> Shape(int size) {
    static const std::vector<std::vector<std::pair<int, int>>> kThree = {
        {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}, {{1, 0}, {0, 1}, {1, 1}}};
    static const std::vector<std::vector<std::pair<int, int>>> kFour = {
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}}, {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}};
    static const std::vector<std::vector<std::pair<int, int>>> kFive = {
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
        {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}},
        {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}}};
    const auto& set = size == 3 ? kThree : size == 4 ? kFour : kFive;
    return set[size_t(random.Rand(0, int(set.size()) - 1))];
  }

  // Inserts a group of one colour; its cells in board coordinates, or empty on failure.
  // Mostly it goes in under pieces already standing, so that the moves built before it
  // (played after it) only line up once it has popped: the order of the moves matters.
  GridCoords InsertGroup(CellGrid& g, int minX, int maxX, int colour, int size) {
    const auto shape = Shape(size);
    int width = 0;
    for (auto [dx, dh] : shape) width = std::max(width, dx + 1);
    if (maxX - width + 1 < minX) return {};
    const bool underneath = !g.IsEmpty() && Chance(0.85);
    for (int attempt = 0; attempt < 12; ++attempt) {
      const int x0 = random.Rand(minX, maxX - width + 1);
      int lowest = kSize;
      bool lifts = false;
      for (auto [dx, dh] : shape) lowest = std::min(lowest, Height(g, x0 + dx) - dh);
      if (lowest < 0) continue;
      const int h0 = random.Rand(0, std::max(0, std::min(lowest, 3)));
      for (auto [dx, dh] : shape) lifts = lifts || h0 + dh < Height(g, x0 + dx);
      if (underneath && !lifts) continue;
      CellGrid trial = g;
      auto ordered = shape;
      std::sort(ordered.begin(), ordered.end(), [](auto a, auto b) { return a.second < b.second; });
      bool fits = true;
      for (auto [dx, dh] : ordered) fits = fits && Insert(trial, x0 + dx, h0 + dh, Piece(colour));
      if (!fits) continue;
      g = trial;
      GridCoords cells;
      for (auto [dx, dh] : shape) cells.push_back(GridCoord::Create(x0 + dx, kSize - 1 - (h0 + dh)));
      return cells;
    }
    return {};
  }

  // One turn (with, sometimes, a cascade after it) before board b, within columns
  // minX..maxX. Fills before and the move.
  bool ReverseTurn(const CellGrid& b, int minX, int maxX, CellGrid& before, PuzzleMove& move) {
    CellGrid c = b;
    const bool cascade = Chance(plan.cascadeShare);
    GridCoords first;
    for (int g = 0; g < (cascade ? 2 : 1); ++g) {
      const int size = Chance(plan.bigGroupShare) ? random.Rand(4, 5) : 3;
      first = InsertGroup(c, minX, maxX, Colour(), size);
      if (first.empty()) return false;
    }
    // The turn takes a cell of the last group inserted (the one the turn completes).
    struct Option {
      CellGrid board;
      PuzzleMove move;
    };
    std::vector<Option> options;
    for (const GridCoord& cell : first) {
      for (int by = cell.y - 1; by <= cell.y; ++by) {
        for (int bx = cell.x - 1; bx <= cell.x; ++bx) {
          if (bx < minX || bx + 1 > maxX || by < 0 || by + 1 >= kSize) continue;
          for (auto [direction, turns] : {std::pair{2, 1}, std::pair{1, 1}, std::pair{2, 2}}) {
            CellGrid p = c;
            // Undo the turn: the other way round, as often.
            for (int t = 0; t < turns; ++t) RotateRules::Rotate(p, bx, by, 3 - direction);
            const PuzzleMove m{false, bx, by, direction, turns};
            if (Proves(p, m, b)) options.push_back(Option{p, m});
          }
        }
      }
    }
    if (options.empty()) return false;
    Option& chosen = options[size_t(random.Rand(0, int(options.size()) - 1))];
    // Pieces that this turn leaves where they are may be locked.
    if (plan.lockShare > 0) {
      CellGrid locked = chosen.board;
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          Cell& cell = locked.At(x, y);
          const bool inBlock =
              x >= chosen.move.x && x <= chosen.move.x + 1 && y >= chosen.move.y && y <= chosen.move.y + 1;
          if (cell.IsPiece() && !inBlock && !b.At(x, y).IsPiece() && Chance(plan.lockShare)) cell.locked = 1;
        }
      }
      if (Proves(locked, chosen.move, b)) chosen.board = locked;
    }
    before = chosen.board;
    move = chosen.move;
    return true;
  }

  // A bomb in an empty column with its row filled where the columns reach it.
  bool ReverseBomb(const CellGrid& b, CellGrid& before, PuzzleMove& move) {
    std::vector<int> empty;
    for (int x = 0; x < kSize; ++x) {
      if (Height(b, x) == 0) empty.push_back(x);
    }
    if (empty.empty()) return false;
    const int bx = empty[size_t(random.Rand(0, int(empty.size()) - 1))];
    int tallest = 0;
    for (int x = 0; x < kSize; ++x) tallest = std::max(tallest, Height(b, x));
    const int h = random.Rand(0, std::min(tallest, 5));
    CellGrid p = b;
    for (int x = 0; x < kSize; ++x) {
      if (x != bx && Height(p, x) >= h && !Insert(p, x, h, Filler())) return false;
    }
    for (int k = 0; k < h; ++k) Insert(p, bx, k, Filler());
    Insert(p, bx, h, Cell::Item(ItemKind::kBomb));
    const PuzzleMove m{true, bx, kSize - 1 - h, 2, 1};
    if (!Proves(p, m, b)) return false;
    before = p;
    move = m;
    return true;
  }

  // A TNT whose 3 x 3 square is filled in every column that reaches it.
  bool ReverseTnt(const CellGrid& b, CellGrid& before, PuzzleMove& move) {
    const int x0 = random.Rand(0, kSize - 3);
    int low = kSize;
    for (int x = x0; x < x0 + 3; ++x) low = std::min(low, Height(b, x));
    const int h0 = random.Rand(0, std::min(low, 4));
    CellGrid p = b;
    for (int x = x0; x < x0 + 3; ++x) {
      for (int k = 0; k < 3; ++k) {
        if (!Insert(p, x, h0 + k, Filler())) return false;
      }
    }
    // Any cell whose square is this one; the edges let an edge TNT clear inward.
    std::vector<GridCoord> spots;
    for (int x = x0; x < x0 + 3; ++x) {
      for (int k = 0; k < 3; ++k) {
        const int y = kSize - 1 - (h0 + k);
        const int cx = std::clamp(x, 1, kSize - 2);
        const int cy = std::clamp(y, 1, kSize - 2);
        if (cx == x0 + 1 && cy == kSize - 1 - (h0 + 1)) spots.push_back(GridCoord::Create(x, y));
      }
    }
    const GridCoord t = spots[size_t(random.Rand(0, int(spots.size()) - 1))];
    p.Set(t.x, t.y, Cell::Item(ItemKind::kTnt));
    const PuzzleMove m{true, t.x, t.y, 2, 1};
    if (!Proves(p, m, b)) return false;
    before = p;
    move = m;
    return true;
  }

  // An arrow or a star under a group it holds apart: firing it lets the column drop
  // and the group close, so the item is a move that matters.
  bool ReverseItem(const CellGrid& b, int minX, int maxX, int kind, CellGrid& before, PuzzleMove& move) {
    CellGrid p = b;
    const GridCoords group = InsertGroup(p, minX, maxX, Colour(), 3);
    if (group.empty()) return false;
    const GridCoord held = group[size_t(random.Rand(0, int(group.size()) - 1))];
    const int h = random.Rand(0, kSize - 1 - held.y);
    if (!Insert(p, held.x, h, Cell::Item(kind))) return false;
    const PuzzleMove m{true, held.x, kSize - 1 - h, 2, 1};
    if (!Proves(p, m, b)) return false;
    before = p;
    move = m;
    return true;
  }

  // A rainbow item, then the pick of a colour the board after it lacks: two moves.
  bool ReverseRainbow(const CellGrid& b, CellGrid& before, PuzzleMove& fire, PuzzleMove& pick) {
    std::vector<int> absent;
    for (int c = 1; c <= std::max(plan.colours, 3); ++c) {
      if (Areas::ColourCells(b, c).empty()) absent.push_back(c);
    }
    if (absent.empty()) return false;
    const int colour = absent[size_t(random.Rand(0, int(absent.size()) - 1))];
    CellGrid q = b;
    const int count = random.Rand(3, 6);
    for (int i = 0; i < count; ++i) {
      const int x = random.Rand(0, kSize - 1);
      if (!Insert(q, x, random.Rand(0, Height(q, x)), Piece(colour, Chance(plan.lockShare)))) return false;
    }
    const GridCoords picked = Areas::ColourCells(q, colour);
    const GridCoord target = picked[size_t(random.Rand(0, int(picked.size()) - 1))];
    const PuzzleMove pickMove{true, target.x, target.y, 2, 1};
    {
      BoardModel check = NewPuzzleModel(q);
      if (!check.IsSettled() || check.HasGroup()) return false;
    }
    CellGrid p = q;
    const int x = random.Rand(0, kSize - 1);
    const int h = random.Rand(0, Height(p, x));
    if (!Insert(p, x, h, Cell::Item(ItemKind::kRainbow))) return false;
    const PuzzleMove fireMove{true, x, kSize - 1 - h, 2, 1};
    BoardModel model = NewPuzzleModel(p);
    if (!model.IsSettled() || model.HasGroup()) return false;
    if (!PlayAsPlayer(model, fireMove) || model.Cells().ToCodeArray(false) != q.ToCodeArray(false))
      return false;
    if (!PlayAsPlayer(model, pickMove) || model.Cells().ToCodeArray(false) != b.ToCodeArray(false))
      return false;
    before = p;
    fire = fireMove;
    pick = pickMove;
    return true;
  }

  static CellGrid Mirror(const CellGrid& g) {
    CellGrid m(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) m.Set(kSize - 1 - x, y, g.At(x, y));
    }
    return m;
  }
  static PuzzleMove Mirror(const PuzzleMove& move) {
    if (move.fire) return PuzzleMove{true, kSize - 1 - move.x, move.y, 2, 1};
    // A mirrored turn turns the other way, unless it is a half turn.
    return PuzzleMove{false, kSize - 2 - move.x, move.y, move.turns == 2 ? 2 : 3 - move.direction,
                      move.turns};
  }

  // The left half's step and its mirror image on the right, as two moves.
  bool ReverseMirrored(const CellGrid& b, CellGrid& before, std::vector<PuzzleMove>& moves) {
    CellGrid left;
    PuzzleMove m;
    const int pick = random.Rand(0, 9);
    bool made = false;
    if (plan.arrows && pick == 0 && !itemUsed) {
      made = ReverseItem(b, 0, 3, Chance(0.5) ? ItemKind::kArrow : ItemKind::kStar, left, m);
      itemUsed = made;
    } else {
      made = ReverseTurn(b, 0, 3, left, m);
    }
    if (!made) return false;
    // The right half of left still equals b's: mirror the left half over it.
    CellGrid both = left;
    const CellGrid mirrored = Mirror(left);
    for (int y = 0; y < kSize; ++y) {
      for (int x = kSize / 2; x < kSize; ++x) {
        Cell cell = mirrored.At(x, y);
        if (cell.IsPiece()) cell.serial = serials.Next();
        both.Set(x, y, cell);
      }
    }
    const PuzzleMove mm = Mirror(m);
    if (!Proves(both, mm, left)) return false;
    before = both;
    moves = {mm, m};
    return true;
  }
};

int CountPieces(const CellGrid& g) { return g.CountKind(ItemKind::kPiece); }

}  // namespace

bool BuildPuzzle(const BuildPlan& plan, platform::Random& random, BuiltPuzzle& out) {
  Builder builder{plan, random, {}};
  CellGrid board(kSize, kSize);
  std::vector<PuzzleMove> moves;  // playing order
  bool usedMust = plan.mustUse == 0;
  int failures = 0;
  int itemSteps = 0;
  // Pieces keep to a band of columns centred on the board: towers, walls or the whole
  // width, so boards differ in outline and not only in colour.
  const int minX = (kSize - plan.width) / 2;
  const int maxX = minX + plan.width - 1;
  while (int(moves.size()) < plan.moves) {
    if (failures > 400) return false;
    CellGrid before;
    std::vector<PuzzleMove> step;
    bool made = false;
    const int left = plan.moves - int(moves.size());
    if (plan.symmetric) {
      made = left >= 2 && builder.ReverseMirrored(board, before, step);
    } else {
      // The required item first, so the earlier moves are built around it.
      int kind = usedMust ? 0 : plan.mustUse;
      if (kind == 0) {
        const int r = random.Rand(0, 99);
        if (plan.bombs && r < 12)
          kind = ItemKind::kBomb;
        else if (plan.tnt && r < 22)
          kind = ItemKind::kTnt;
        else if (plan.rainbow && r < 30 && left >= 2)
          kind = ItemKind::kRainbow;
        else if (plan.arrows && r < 36)
          kind = random.Rand(0, 1) ? ItemKind::kArrow : ItemKind::kStar;
      }
      PuzzleMove a, b;
      switch (kind) {
        case ItemKind::kBomb:
          made = builder.ReverseBomb(board, before, a);
          step = {a};
          break;
        case ItemKind::kTnt:
          made = builder.ReverseTnt(board, before, a);
          step = {a};
          break;
        case ItemKind::kRainbow:
          made = left >= 2 && builder.ReverseRainbow(board, before, a, b);
          step = {a, b};
          break;
        case ItemKind::kArrow:
        case ItemKind::kStar:
          made = builder.ReverseItem(board, minX, maxX, kind, before, a);
          itemSteps += made ? 1 : 0;
          step = {a};
          break;
        default:
          made = builder.ReverseTurn(board, minX, maxX, before, a);
          step = {a};
          break;
      }
      if (made && kind == plan.mustUse) usedMust = true;
    }
    if (!made || CountPieces(before) > plan.maxPieces) {
      ++failures;
      continue;
    }
    board = before;
    moves.insert(moves.begin(), step.begin(), step.end());
  }
  if (!usedMust) return false;
  out.start = board;
  out.moves = moves;
  return true;
}
