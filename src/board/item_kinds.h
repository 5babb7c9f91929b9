#pragma once
#include <memory>

#include "board/grid_item.h"

class HighlightItem;

// An item with one still picture from the game data's image list, centred in the
// 60-pixel cell whose corner it is placed at.
class StillItem : public GridItem {
 public:
  // The sprite: the list image at (x, y), depth 0, scaled, alpha blend.
  void SetImage(float scale, int x, int y);
  void SetPosition(int x, int y) override;
  int GetImageIndex() const { return imageIndex_; }

 protected:
  StillItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets, int kind,
            int imageIndex);
  // Half the room the image leaves in the cell, truncated.
  virtual int CentringOffset(int room, float scale) const;
  void CopyStillTo(StillItem& copy) const;

  int imageIndex_ = 0;
};

// Makes one still kind: the Create every kind offers and its copy.
template <int KindNumber, int ImageNumber>
class StillKind : public StillItem {
 public:
  static std::shared_ptr<StillKind> Create(const std::shared_ptr<Framework>& owner,
                                           std::shared_ptr<GameData> assets, float scale, int x, int y) {
    auto item = std::shared_ptr<StillKind>(new StillKind(owner, std::move(assets)));
    item->SetImage(scale, x, y);
    return item;
  }
  std::shared_ptr<GridItem> Clone() const override {
    auto copy = std::shared_ptr<StillKind>(new StillKind(owner_.lock(), assets_));
    CopyStillTo(*copy);
    return copy;
  }

 protected:
  StillKind(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
      : StillItem(owner, std::move(assets), KindNumber, ImageNumber) {}
};

// The inert block.
using BlankItem = StillKind<GridItem::kBlank, 0>;
// Pops its whole row and column when fired.
using BombItem = StillKind<GridItem::kBomb, 1>;
// Pops the 3 x 3 square around it when fired.
using TntItem = StillKind<GridItem::kTnt, 2>;
// Arms a colour pick when fired.
using RainbowItem = StillKind<GridItem::kRainbow, 3>;
// Makes the next scored move count ten times.
using StarItem = StillKind<GridItem::kStar, 4>;
// Pops only its own cell.
using ArrowItem = StillKind<GridItem::kArrow, 5>;

// The overlay drawn over a locked piece; it centres itself by its scaled size.
class LockItem : public StillItem {
 public:
  static std::shared_ptr<LockItem> Create(const std::shared_ptr<Framework>& owner,
                                          std::shared_ptr<GameData> assets, float scale, int x, int y);
  std::shared_ptr<GridItem> Clone() const override;

 protected:
  LockItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets);
  int CentringOffset(int room, float scale) const override;
};

// The tinted square drawn under a popping piece or a marked empty cell.
class HighlightItem : public StillItem {
 public:
  static std::shared_ptr<HighlightItem> Create(const std::shared_ptr<Framework>& owner,
                                               std::shared_ptr<GameData> assets, int colour, float scale,
                                               int x, int y);
  // Tints the sprite by colour 1..8; anything else is black.
  void SetColour(int colour);
  int GetColour() const { return colour_; }
  std::shared_ptr<GridItem> Clone() const override;

 protected:
  HighlightItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets);

 private:
  int colour_ = 0;
};

// The colour-blind symbol drawn over a piece: a still frame of the symbol strip.
class SymbolItem : public GridItem {
 public:
  static std::shared_ptr<SymbolItem> Create(const std::shared_ptr<Framework>& owner,
                                            std::shared_ptr<GameData> assets, int colour, float scale, int x,
                                            int y);
  void SetImage(float scale, int x, int y);
  // Frame colour - 1 (0 for colour 0 and below), shown at once when there is a sprite.
  void SetColour(int colour);
  int GetFrame() const { return frame_; }
  void SetPosition(int x, int y) override;
  void Update() override;
  std::shared_ptr<GridItem> Clone() const override;

 protected:
  SymbolItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets);

 private:
  void ShowFrame();
  int frame_ = 0;
};

// What the grid hands out for an empty cell. It has no sprite: its pixel, sprite and
// stored positions are all the corner of the cell it was made for, so moving it back
// after a turn lands it in a real cell. When marked it shows a white highlight.
class EmptyItem : public GridItem {
 public:
  static std::shared_ptr<EmptyItem> Create(const std::shared_ptr<Framework>& owner,
                                           std::shared_ptr<GameData> assets, int x, int y);
  void SetImage(int colour, float scale);
  void SetHighlightColour(int colour);
  void SetPosition(int x, int y) override;
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  const std::shared_ptr<HighlightItem>& GetHighlight() const { return highlight_; }
  void Update() override;
  void Remove() override;
  // Empty cells are not copied.
  std::shared_ptr<GridItem> Clone() const override { return nullptr; }

 protected:
  EmptyItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets);

 private:
  int x_ = 0, y_ = 0;
  std::shared_ptr<HighlightItem> highlight_;
};
