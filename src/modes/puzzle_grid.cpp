/*
 * Turns a puzzle's list of item codes into a small still picture. Create supplies the owner and
 * assets that Build needs, Build places one item for each usable code, and Draw runs the items'
 * Update under additive blending, while the grid's own Update does nothing.
 */
#include "modes/puzzle_grid.h"

#include <string>

#include "board/grid_item.h"
#include "board/item_kinds.h"
#include "board/jelt.h"
#include "foundation/item_code.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/base_image.h"

// The constructor is private, so std::make_shared cannot be used here.
std::shared_ptr<PuzzleGrid> PuzzleGrid::Create(const std::shared_ptr<Framework>& framework,
                                               std::shared_ptr<GameData> gameData) {
  auto grid = std::shared_ptr<PuzzleGrid>(new PuzzleGrid());
  grid->SetOwner(framework);
  grid->SetAssets(std::move(gameData));
  return grid;
}

namespace {

// Build uses the result without a null test, so each kind from kBlank to kArrow needs a case here.
std::shared_ptr<GridItem> MakeStillItem(int kind, const std::shared_ptr<Framework>& owner,
                                        const std::shared_ptr<GameData>& assets, float scale) {
  switch (kind) {
    case GridItem::kBlank:
      return BlankItem::Create(owner, assets, scale, 0, 0);
    case GridItem::kBomb:
      return BombItem::Create(owner, assets, scale, 0, 0);
    case GridItem::kTnt:
      return TntItem::Create(owner, assets, scale, 0, 0);
    case GridItem::kRainbow:
      return RainbowItem::Create(owner, assets, scale, 0, 0);
    case GridItem::kStar:
      return StarItem::Create(owner, assets, scale, 0, 0);
    case GridItem::kArrow:
      return ArrowItem::Create(owner, assets, scale, 0, 0);
    default:
      return nullptr;
  }
}

}  // namespace

void PuzzleGrid::Build(const std::vector<int>& codes, float scale, int dx, int dy, int lockFlag,
                       const std::string& source) {
  // Checked before anything is placed, so a wrong list leaves the grid as it was: 63 codes for an
  // 8 by 8 grid throw.
  if (int(codes.size()) != CellCount()) {
    throw GameError("dimensions of input grid = " + std::to_string(codes.size()) +
                    ", doesn't match output grid = " + std::to_string(CellCount()));
  }
  const std::shared_ptr<Framework> owner = GetOwner();
  // Without a generator from SetRandom the shared one is used.
  platform::Random& random = random_ ? *random_ : platform::Rng();
  ItemCode::WarnUnsafeCodes(codes, source);
  for (int y = 0; y < Rows(); ++y) {
    for (int x = 0; x < Cols(); ++x) {
      const ItemCode::Decoded code = ItemCode::Decode(codes[size_t(Index(x, y))]);
      // The range test relies on the order of the kinds, with kPiece outside it.
      if (code.kind >= GridItem::kBlank && code.kind <= GridItem::kArrow) {
        std::shared_ptr<GridItem> item = MakeStillItem(code.kind, owner, GetAssets(), scale);
        PutItem(item, x, y, 0);
        // The offset pulls the centred picture back into the small cell.
        item->SetImageOffset(dx, dy);
        if (item->GetSprite()) item->GetSprite()->Move(float(dx), float(dy));
      } else if (code.kind == GridItem::kPiece) {
        // A stored set from 1 to 8 is kept, so 3 stays 3, while 0 or 9 is replaced by a random
        // one.
        const int anim = code.anim >= 1 && code.anim <= 8 ? code.anim : random.Rand(1, 8);
        // With lockFlag 0 a piece stored as locked is shown unlocked.
        const int locked = lockFlag != 0 ? code.locked : 0;
        PutItem(Jelt::Create(owner, GetAssets(), locked, anim, code.colour, scale, 0, 0, random_), x, y, 0);
      }
    }
  }
}

void PuzzleGrid::Draw(int) {
  platform::Gfx().SetBlend(platform::kBlendLight);
  ForEachItem([](int, int, const std::shared_ptr<GridItem>& item) { item->Update(); });
  // Puts solid blending back, or whatever is drawn next would be additive too.
  platform::Gfx().SetBlend(platform::kBlendSolid);
}
