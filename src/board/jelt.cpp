/*
 * Builds, recolours, draws and kills the playing piece. Create sets the random source and colour
 * range before InitLook, which may need them to draw a look. SetColour and SetAnimAndColour store
 * the new values, then Retint passes the colour to the highlight and symbol and ShowStrip gives
 * the sprite its strip. Kill replaces the sprite with the death strip, and alive_ at 0 then keeps
 * ShowStrip from putting a living strip back. Update draws from the bottom up: highlight, piece,
 * lock, symbol.
 */
#include "board/jelt.h"

#include <algorithm>

#include "board/item_kinds.h"
#include "board/rules/falls.h"
#include "data/options.h"
#include "foundation/item_code.h"
#include "platform/error.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/anim_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

SerialCounter Jelt::serials_;

namespace {
constexpr int kLiveFrameMs = 150;
constexpr int kDeathFrameMs = 50;

// Strips exist for sets 1..8 and colours 1..8; the codes are validated where they are
// read, and this keeps a stray value from reading outside the strip list.
int ClampPart(int v) { return std::clamp(v, 1, 8); }
}  // namespace

Jelt::Jelt(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets)
    : GridItem(owner, std::move(assets)) {
  kind_ = kPiece;
}

Jelt::~Jelt() = default;

std::shared_ptr<Jelt> Jelt::Create(const std::shared_ptr<Framework>& owner, std::shared_ptr<GameData> assets,
                                   int locked, int anim, int colour, float scale, int x, int y,
                                   std::shared_ptr<platform::Random> random, ColourRange range) {
  auto piece = std::shared_ptr<Jelt>(new Jelt(owner, std::move(assets)));
  piece->serial_ = NextSerial();
  piece->SetLocked(locked);
  piece->random_ = std::move(random);
  piece->range_ = range;
  // The highlight and symbol exist before InitLook so that Retint, reached through SetImage, can
  // give them the final colour. For a random piece the colour passed here is still 0.
  piece->CreateHighlight(colour, int(scale));
  piece->CreateSymbol(colour, int(scale), x, y);
  piece->InitLook(anim, colour, scale, x, y);
  // The piece rests where its sprite is made until it is placed.
  piece->pixelX_ = x;
  piece->pixelY_ = y;
  // Comes after InitLook because the lock takes its scale from the sprite; without one GetScale
  // would answer 1.
  piece->CreateLock();
  return piece;
}

std::shared_ptr<Jelt> Jelt::CreateFromCell(const std::shared_ptr<Framework>& owner,
                                           std::shared_ptr<GameData> assets, const Cell& cell, float scale,
                                           int x, int y, std::shared_ptr<platform::Random> random) {
  auto piece =
      Create(owner, std::move(assets), cell.locked, cell.anim, cell.colour, scale, x, y, std::move(random));
  // Serial 0 means the cell has none, and the piece keeps the number Create gave it. Create draws
  // that number in either case, so the counter advances even when the cell's serial replaces it.
  if (cell.serial != 0) piece->serial_ = cell.serial;
  return piece;
}

int Jelt::NextSerial() { return serials_.Next(); }
void Jelt::ResetSerial() { serials_.Reset(); }

int Jelt::EncodeCode(int locked, int anim, int colour) { return ItemCode::EncodeCode(locked, anim, colour); }
int Jelt::CodeLocked(int code) { return ItemCode::CodeLocked(code); }
int Jelt::CodeAnim(int code) { return ItemCode::CodeAnim(code); }
int Jelt::CodeColour(int code) { return ItemCode::CodeColour(code); }

int Jelt::RandomColourFrom(platform::Random& random, ColourRange range) {
  return PieceDraw::RandomColour(random, range.min, range.max, range.allowRainbow != 0);
}

// The piece's own generator goes before the game data's. With neither, a random piece cannot be
// made and this throws.
platform::Random& Jelt::Rand() const {
  if (random_) return *random_;
  if (assets_ && assets_->GetRandom()) return *assets_->GetRandom();
  throw GameError("A random piece needs a random generator.");
}

void Jelt::InitLook(int anim, int colour, float scale, int x, int y) {
  // One zero makes both parts random: anim 3 with colour 0 discards the 3 as well. The order of
  // the two draws matters, since swapping them would give other pieces from the same random
  // sequence.
  if (anim == 0 || colour == 0) {
    RandomColour();
    RandomAnim();
  } else {
    anim_ = anim;
    colour_ = colour;
  }
  SetImage(scale, x, y);
}

void Jelt::SetImage(float scale, int x, int y) {
  // Only the index is clamped; anim_ and colour_ keep their values. Set 3 with colour 5 shows
  // strip (3 - 1) x 8 + (5 - 1) = 20.
  strip_ = assets_ ? assets_->GetImageStrip(IdleStripIndex(ClampPart(anim_), ClampPart(colour_))) : nullptr;
  auto sprite = AnimImage::Create(strip_, nullptr, float(x), float(y), 0, kLiveFrameMs, -1);
  sprite->SetScale(scale, scale);
  sprite->SetBlend(platform::kBlendAlpha);
  sprite->SetMidHandle(0);
  sprite_ = sprite;
  Retint();
}

void Jelt::Retint() {
  if (highlight_) highlight_->SetColour(colour_);
  if (symbol_) symbol_->SetColour(colour_);
}

void Jelt::ShowStrip() {
  strip_ = assets_ ? assets_->GetImageStrip(IdleStripIndex(ClampPart(anim_), ClampPart(colour_))) : nullptr;
  // A dead piece still records the new strip in strip_, but its sprite goes on with the death
  // animation.
  if (sprite_ && alive_ == 1) sprite_->SetStrip(strip_);
}

void Jelt::SetAnimAndColour(int anim, int colour) {
  anim_ = anim;
  colour_ = colour;
  Retint();
  ShowStrip();
}

// No Retint here, because the overlays depend on the colour and not on the animation set.
void Jelt::SetAnim(int anim) {
  anim_ = anim;
  ShowStrip();
}

void Jelt::SetColour(int colour) {
  colour_ = colour;
  Retint();
  ShowStrip();
}

// The corner (0, 0) is provisional: Update moves the lock onto the sprite before drawing it.
void Jelt::CreateLock() { lock_ = LockItem::Create(owner_.lock(), assets_, GetScale(), 0, 0); }

void Jelt::CreateHighlight(int colour, int scale) {
  highlight_ = HighlightItem::Create(owner_.lock(), assets_, colour, float(scale), 0, 0);
}

void Jelt::SetHighlightColour(int colour) {
  if (highlight_) highlight_->SetColour(colour);
}

void Jelt::CreateSymbol(int colour, int scale, int x, int y) {
  symbol_ = SymbolItem::Create(owner_.lock(), assets_, colour, float(scale), x, y);
}

void Jelt::SetSymbolColour(int colour) {
  if (symbol_) symbol_->SetColour(colour);
}

// Changes the number only; the picture follows when SetImage or ShowStrip next runs. RandomColour
// works the same way.
int Jelt::RandomAnim() {
  anim_ = PieceDraw::RandomAnim(Rand());
  return anim_;
}

int Jelt::RandomColour() {
  colour_ = RandomColourFrom(Rand(), range_);
  return colour_;
}

void Jelt::PlayAnimation() {
  // The cast gives null for a missing sprite or one that is not an AnimImage, and the call then
  // does nothing.
  if (auto anim = std::dynamic_pointer_cast<AnimImage>(sprite_)) anim->Play();
}

int Jelt::GetCode(int withAnimation) const {
  // A locked piece of set 3 and colour 5 is 8000 + 100 + 30 + 5 = 8135, or 8105 without the
  // animation. Each part must stay below 10 or it spills into the next digit.
  return 8000 + locked_ * 100 + colour_ + (withAnimation != 0 ? anim_ * 10 : 0);
}

void Jelt::FadeIn() {
  // The base fades only the piece's own sprite; the lock and symbol have sprites of their own and
  // must fade along with it.
  GridItem::FadeIn();
  if (lock_) lock_->FadeIn();
  if (symbol_) symbol_->FadeIn();
}

void Jelt::FadeOut() {
  GridItem::FadeOut();
  if (lock_) lock_->FadeOut();
  if (symbol_) symbol_->FadeOut();
}

void Jelt::Kill() {
  // A second call would start the death animation over again.
  if (alive_ == 0) return;
  // The movement under way (a match's highlight spiral) ends with the living sprite;
  // the death strip starts where the piece rests, not where the spiral has got to (an
  // ended tween leaves its target where it was).
  EndMove();
  const float x = float(pixelX_ + imageOffsetX_);
  const float y = float(pixelY_ + imageOffsetY_);
  // Read before the living sprite is replaced, so that the death strip appears at the same size.
  const float s = sprite_ ? sprite_->GetScaleX() : 1.0f;
  if (sprite_) sprite_->FreeImages();
  auto strip = assets_ ? assets_->GetImageStrip(DieStripIndex(ClampPart(colour_))) : nullptr;
  auto sprite = AnimImage::Create(strip, nullptr, x, y, 0, kDeathFrameMs, 1);
  sprite->SetScale(s, s);
  sprite->SetBlend(platform::kBlendAlpha);
  // The new sprite is stored directly instead of through SetImage, which would choose a living
  // strip. IsBusy answers 1 from here until the animation ends.
  sprite_ = sprite;
  alive_ = 0;
}

int Jelt::IsBusy() const { return IsAnimating() && alive_ == 0 ? 1 : 0; }

void Jelt::PauseAnimation() {
  if (auto anim = std::dynamic_pointer_cast<AnimImage>(sprite_)) anim->Pause();
}

int Jelt::IsAnimating() const { return sprite_ && sprite_->IsAnimating() ? 1 : 0; }

void Jelt::Update() {
  // Drawn first to lie under the piece, and placed at the pixel position, so it stays in the cell
  // while a tween carries the sprite about.
  if (marked_ == 1 && highlight_) {
    highlight_->SetPosition(pixelX_, pixelY_);
    highlight_->Update();
  }
  auto owner = owner_.lock();
  // The pause state is applied anew each frame, so the animation resumes by itself when the pause
  // ends. A piece whose framework is gone counts as not paused.
  if (owner && owner->IsPaused() != 0) {
    PauseAnimation();
  } else {
    PlayAnimation();
  }
  GridItem::Update();
  // The lock and symbol take their place and rotation from the sprite, so without one there is
  // nowhere to draw them.
  if (!sprite_) return;
  if (locked_ == 1 && lock_) {
    lock_->SetPosition(sprite_->GetXInt(), sprite_->GetYInt());
    lock_->SetRotation(sprite_->GetRotation());
    lock_->Update();
  }
  const bool colourBlind = assets_ && assets_->options && assets_->options->GetColourBlindMode() != 0;
  // The symbol disappears as soon as the piece dies, even though the death strip is still playing.
  if (alive_ == 1 && colourBlind && symbol_) {
    symbol_->SetPosition(sprite_->GetXInt(), sprite_->GetYInt());
    symbol_->SetRotation(sprite_->GetRotation());
    symbol_->Update();
  }
}

std::shared_ptr<GridItem> Jelt::Clone() const {
  auto copy = std::shared_ptr<Jelt>(new Jelt(owner_.lock(), assets_));
  CopyBaseTo(*copy);
  // The copy keeps the serial instead of drawing a new one, so it still counts as the same piece
  // when the grid moves a piece by copying it.
  copy->serial_ = serial_;
  copy->anim_ = anim_;
  copy->colour_ = colour_;
  copy->strip_ = strip_;
  // CopyBaseTo leaves life out; without this line the copy of a dead piece would be alive.
  copy->alive_ = alive_;
  copy->random_ = random_;
  copy->range_ = range_;
  // Each overlay is cloned because Remove on one piece also removes its overlays. They are null
  // once Remove has run, hence the checks.
  if (lock_) copy->lock_ = std::static_pointer_cast<LockItem>(lock_->Clone());
  if (highlight_) copy->highlight_ = std::static_pointer_cast<HighlightItem>(highlight_->Clone());
  if (symbol_) copy->symbol_ = std::static_pointer_cast<SymbolItem>(symbol_->Clone());
  return copy;
}

void Jelt::Remove() {
  GridItem::Remove();
  if (lock_) lock_->Remove();
  if (highlight_) highlight_->Remove();
  if (symbol_) symbol_->Remove();
  // With the overlays null, Update and Clone skip them if called after this.
  lock_ = nullptr;
  highlight_ = nullptr;
  symbol_ = nullptr;
}
