/*
 * Builds the simple items and overlays of the board and centres them in their cells. Creating a
 * still item or a symbol fetches its picture from the game data and puts the sprite at the raw
 * coordinates; a later SetPosition treats its arguments as a cell corner, adds the centring offset
 * and records that offset for the base class's moves. Highlights tint one shared picture by
 * colour, while symbols choose a frame of a strip. The empty cell has no sprite of its own and
 * draws a highlight when marked.
 */
#include "board/item_kinds.h"

#include <algorithm>
#include <array>

#include "platform/graphics.h"
#include "platform/image.h"
#include "scene/anim_image.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/game_data.h"

// ---- still kinds ----

StillItem::StillItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets, int kind,
                     int imageIndex)
    : GridItem(owner, std::move(assets)), imageIndex_(imageIndex) {
  kind_ = kind;
}

// Replaces the sprite with a new one that has neither tint nor centring, so SetColour and
// SetPosition have to come after it.
void StillItem::SetImage(float scale, int x, int y) {
  auto image = assets_ ? assets_->GetImage(imageIndex_) : nullptr;
  auto sprite = StaticImage::Create(image, nullptr, float(x), float(y), 0);
  sprite->SetScale(scale, scale);
  sprite->SetBlend(platform::kBlendAlpha);
  sprite_ = sprite;
}

// The scale is ignored here: a 40-pixel image leaves room 20 and gets offset 10. An image larger
// than the cell gives a negative offset and overhangs on both sides.
int StillItem::CentringOffset(int room, float) const { return room / 2; }

void StillItem::SetPosition(int x, int y) {
  if (!sprite_) {
    GridItem::SetPosition(x, y);
    return;
  }
  const int offsetX = CentringOffset(kCellSize - sprite_->GetWidth(), sprite_->GetScaleX());
  const int offsetY = CentringOffset(kCellSize - sprite_->GetHeight(), sprite_->GetScaleY());
  // The pixel position takes in the offset: a 40-pixel image placed at corner (120, 60) is stored
  // as (130, 70). DropToY and MoveToX later add the recorded offset to a plain corner.
  GridItem::SetPosition(x + offsetX, y + offsetY);
  SetImageOffset(offsetX, offsetY);
}

void StillItem::CopyStillTo(StillItem& copy) const {
  CopyBaseTo(copy);
  copy.imageIndex_ = imageIndex_;
}

LockItem::LockItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
    : StillItem(owner, std::move(assets), kLock, kImageItemLock) {}

std::shared_ptr<LockItem> LockItem::Create(const std::shared_ptr<Framework>& owner,
                                           std::shared_ptr<GameData> assets, float scale, int x, int y) {
  auto item = std::shared_ptr<LockItem>(new LockItem(owner, std::move(assets)));
  item->SetImage(scale, x, y);
  return item;
}

std::shared_ptr<GridItem> LockItem::Clone() const {
  auto copy = std::shared_ptr<LockItem>(new LockItem(owner_.lock(), assets_));
  CopyStillTo(*copy);
  return copy;
}

// Scales the room before halving and truncates last: room 15 at scale 1 gives 7.5 and so 7.
int LockItem::CentringOffset(int room, float scale) const { return int(float(room) * scale / 2.0f); }

// ---- highlight ----

namespace {
struct Rgb {
  int r, g, b;
};
// Tints of the highlight; blue and purple are darker than the score texts' colours.
constexpr std::array<Rgb, 9> kHighlightTints{{
    {0, 0, 0},
    {237, 28, 36},
    {89, 133, 39},
    {0, 74, 128},
    {247, 148, 29},
    {255, 249, 128},
    {255, 117, 179},
    {102, 45, 145},
    {255, 255, 255},
}};
}  // namespace

HighlightItem::HighlightItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
    : StillItem(owner, std::move(assets), kHighlight, kImageItemHighlight) {}

std::shared_ptr<HighlightItem> HighlightItem::Create(const std::shared_ptr<Framework>& owner,
                                                     std::shared_ptr<GameData> assets, int colour,
                                                     float scale, int x, int y) {
  auto item = std::shared_ptr<HighlightItem>(new HighlightItem(owner, std::move(assets)));
  item->SetImage(scale, x, y);
  // Has to follow SetImage, because SetColour tints only a sprite that already exists.
  item->SetColour(colour);
  return item;
}

void HighlightItem::SetColour(int colour) {
  // Keeps the number as given even when the tint falls back: colour 12 is remembered as 12 but
  // shown black.
  colour_ = colour;
  const Rgb tint = colour >= 1 && colour <= 8 ? kHighlightTints[size_t(colour)] : kHighlightTints[0];
  if (sprite_) sprite_->SetColour(tint.r, tint.g, tint.b);
}

std::shared_ptr<GridItem> HighlightItem::Clone() const {
  auto copy = std::shared_ptr<HighlightItem>(new HighlightItem(owner_.lock(), assets_));
  CopyStillTo(*copy);
  copy->colour_ = colour_;
  return copy;
}

// ---- symbol ----

SymbolItem::SymbolItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
    : GridItem(owner, std::move(assets)) {
  kind_ = kSymbol;
}

std::shared_ptr<SymbolItem> SymbolItem::Create(const std::shared_ptr<Framework>& owner,
                                               std::shared_ptr<GameData> assets, int colour, float scale,
                                               int x, int y) {
  auto item = std::shared_ptr<SymbolItem>(new SymbolItem(owner, std::move(assets)));
  item->SetColour(colour);
  item->SetImage(scale, x, y);
  return item;
}

void SymbolItem::SetImage(float scale, int x, int y) {
  auto strip = assets_ ? assets_->GetImageStrip(kStripSymbols) : nullptr;
  auto sprite = AnimImage::Create(strip, nullptr, float(x), float(y), 0, 0, 0);
  // Stopped so that the strip shows one chosen frame instead of running through them.
  sprite->Stop();
  sprite->SetScale(scale, scale);
  sprite->SetBlend(platform::kBlendAlpha);
  sprite_ = sprite;
  ShowFrame();
}

void SymbolItem::SetColour(int colour) {
  // Colour 3 selects frame 2. The frame is remembered even without a sprite, which is why Create
  // may set the colour before the image; SetImage then shows it.
  frame_ = std::max(colour - 1, 0);
  ShowFrame();
}

void SymbolItem::ShowFrame() {
  if (auto anim = std::dynamic_pointer_cast<AnimImage>(sprite_)) {
    // A colour past the strip's frames shows the last one rather than reading outside it.
    const int last = std::max(anim->GetFrameCount() - 1, 0);
    anim->SetFrame(std::min(frame_, last));
  }
}

void SymbolItem::SetPosition(int x, int y) {
  auto anim = std::dynamic_pointer_cast<AnimImage>(sprite_);
  if (!anim || !anim->GetStrip()) {
    GridItem::SetPosition(x, y);
    return;
  }
  // Measures one frame of the strip, not the sprite, and halves before truncating: a frame 45 wide
  // leaves 15 and gets offset 7.
  const int offsetX = int((float(kCellSize) - anim->GetStrip()->GetFrameWidth()) / 2.0f);
  const int offsetY = int((float(kCellSize) - anim->GetStrip()->GetFrameHeight()) / 2.0f);
  GridItem::SetPosition(x + offsetX, y + offsetY);
  SetImageOffset(offsetX, offsetY);
}

void SymbolItem::Update() {
  // Sets the remembered frame again before each draw, so a frame changed directly on the sprite
  // does not last.
  ShowFrame();
  GridItem::Update();
}

std::shared_ptr<GridItem> SymbolItem::Clone() const {
  auto copy = std::shared_ptr<SymbolItem>(new SymbolItem(owner_.lock(), assets_));
  CopyBaseTo(*copy);
  copy->frame_ = frame_;
  return copy;
}

// ---- empty cell ----

EmptyItem::EmptyItem(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
    : GridItem(owner, std::move(assets)) {
  kind_ = kEmpty;
}

std::shared_ptr<EmptyItem> EmptyItem::Create(const std::shared_ptr<Framework>& owner,
                                             std::shared_ptr<GameData> assets, int x, int y) {
  auto item = std::shared_ptr<EmptyItem>(new EmptyItem(owner, std::move(assets)));
  item->SetPosition(x, y);
  // Must follow SetPosition: without a sprite the stored position is read from the pixel position
  // just set.
  item->StoreSpritePosition();
  item->SetImage(8, 1.0f);
  return item;
}

// The picture belongs to a separate highlight and sprite_ stays null, so the base class's
// movements do nothing on an empty cell.
void EmptyItem::SetImage(int colour, float scale) {
  highlight_ = HighlightItem::Create(owner_.lock(), assets_, colour, scale, 0, 0);
}

void EmptyItem::SetHighlightColour(int colour) {
  if (highlight_) highlight_->SetColour(colour);
}

// x_ and y_ keep the corner where the highlight is drawn, even if SetPixelPosition later changes
// the pixel position alone.
void EmptyItem::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  pixelX_ = x;
  pixelY_ = y;
}

void EmptyItem::Update() {
  // Draws for a mark of exactly 1; other flag values show nothing.
  if (marked_ != 1 || !highlight_) return;
  highlight_->SetPosition(x_, y_);
  highlight_->Update();
}

void EmptyItem::Remove() {
  GridItem::Remove();
  if (highlight_) highlight_->Remove();
  highlight_ = nullptr;
}
