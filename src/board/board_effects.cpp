// Flares, whole-board animations, floating score and message texts, and the banner.
#include <algorithm>
#include <array>

#include "board/board.h"
#include "board/grid_item.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scene/base_image.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/circling_effects.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {
constexpr const char* kFlarePicture = "../../Images/Flare.png";

struct Rgb {
  int r, g, b;
};
// One tint per flare: StartColourFlares uses the same index for this table and for flares_, so the
// two must stay the same length.
constexpr std::array<Rgb, 5> kFlareColours{{
    {237, 28, 36},
    {89, 133, 39},
    {0, 118, 163},
    {247, 148, 29},
    {133, 96, 168},
}};
// Score texts; blue and purple are lighter than the highlight's tints.
constexpr std::array<Rgb, 8> kTextColours{{
    {255, 255, 255},
    {237, 28, 36},
    {89, 133, 39},
    {0, 118, 163},
    {247, 148, 29},
    {255, 249, 128},
    {255, 117, 179},
    {133, 96, 168},
}};

}  // namespace

// ---- flares ----

void Board::CreateFlares() {
  // The picture is loaded once and shared by the five sprites. Each sprite starts hidden, and
  // StartColourFlares or StartYellowFlares shows it later.
  auto picture = BaseImage::LoadImage(kFlarePicture);
  for (size_t i = 0; i < flares_.size(); ++i) {
    auto flare = StaticImage::Create(picture, nullptr, 0, 0, 0);
    flare->SetBlend(platform::kBlendAlpha);
    flare->SetColour(255, 255, 255);
    flare->SetScale(0.5f, 0.5f);
    // The last flare is fainter than the other four.
    flare->SetAlpha(i == 4 ? 0.5f : 0.75f);
    flare->SetRotation(45.0f);
    flare->SetVisible(0);
    flares_[i] = flare;
  }
}

void Board::DrawFlares() {
  // Slots are null before CreateFlares and after FreeFlares, so each one is tested.
  for (const auto& flare : flares_) {
    if (flare) flare->Draw();
  }
}

void Board::FreeFlares() {
  // The orbits are ended first, while the sprites they move still exist; the sprites are released
  // only after that.
  StopFlares();
  for (auto& flare : flares_) {
    if (flare) flare->FreeImages();
    flare = nullptr;
  }
}

void Board::StartColourFlares() {
  auto owner = GetOwner();
  // Without a pointer there is nothing to circle, and orbits already running are left as they are.
  if (!owner || !owner->handPointer) return;
  for (size_t i = 0; i < flares_.size(); ++i) {
    if (!flares_[i]) continue;
    // The framework was handed the old orbit as well, so replacing the pointer here would not end
    // it. It is finished first, or two orbits could steer one sprite.
    if (flareOrbits_[i]) flareOrbits_[i]->Finish();
    // The start angles are 0, 72, 144, 216 and 288 degrees, which spreads five flares evenly round
    // the circle.
    flareOrbits_[i] = OrbitEffect::Create(flares_[i], owner->handPointer, 35.0f, 0.01f, 72.0f * float(i));
    owner->AddEffect(flareOrbits_[i]);
    flares_[i]->SetVisible(1);
    flares_[i]->SetColour(kFlareColours[i].r, kFlareColours[i].g, kFlareColours[i].b);
  }
}

void Board::StartYellowFlares() {
  auto owner = GetOwner();
  if (!owner || !owner->handPointer) return;
  // Only slots 0 and 1 are filled, half a turn apart. Slots 2 to 4 are not touched, so a caller
  // coming from the colour flares has to run StopFlares first, as FireActiveItem does.
  for (size_t i = 0; i < 2; ++i) {
    if (!flares_[i]) continue;
    if (flareOrbits_[i]) flareOrbits_[i]->Finish();
    flareOrbits_[i] = OrbitEffect::Create(flares_[i], owner->handPointer, 30.0f, 0.01f, 180.0f * float(i));
    owner->AddEffect(flareOrbits_[i]);
    flares_[i]->SetVisible(1);
    flares_[i]->SetColour(255, 249, 128);
  }
}

// No flag is kept for the star bonus; it is read from which orbit slots are filled. Exactly the
// first two filled means the yellow pair is on, while all five filled means the colour flares.
// Changing how many slots either start method fills would change this answer.
int Board::IsStarBonusActive() const {
  return flareOrbits_[0] && flareOrbits_[1] && !flareOrbits_[2] && !flareOrbits_[3] && !flareOrbits_[4] ? 1
                                                                                                        : 0;
}

void Board::SetFlaresVisible(int flag) {
  for (const auto& flare : flares_) {
    if (flare) flare->SetVisible(flag);
  }
}

void Board::StopFlares() {
  for (auto& orbit : flareOrbits_) {
    // Finishing is not enough: IsStarBonusActive looks only at whether a slot is filled, so the
    // pointer must be emptied too.
    if (orbit) orbit->Finish();
    orbit = nullptr;
  }
  SetFlaresVisible(0);
}

void Board::StopItemEffect() {
  if (auto owner = GetOwner()) owner->ResetCursor();
}

// ---- whole-board animations ----

void Board::FadeInItemsBottomUp() {
  for (int y = rows_ - 1; y >= 0; --y) {
    for (int x = 0; x < cols_; ++x) {
      // A nonzero kind is taken as proof that the cell holds an item, so kinds_ and items_ must be
      // kept in step.
      if (kinds_[size_t(Index(x, y))] != 0) items_[size_t(Index(x, y))]->FadeIn();
    }
  }
}

void Board::FadeOutItemsBottomUp() {
  for (int y = rows_ - 1; y >= 0; --y) {
    for (int x = 0; x < cols_; ++x) {
      if (kinds_[size_t(Index(x, y))] != 0) items_[size_t(Index(x, y))]->FadeOut();
    }
  }
}

void Board::FadeInAllItems() {
  ForEachNonEmpty([](int, int, const std::shared_ptr<GridItem>& item) { item->FadeIn(); });
}

void Board::FadeOutAllItems() {
  ForEachNonEmpty([](int, int, const std::shared_ptr<GridItem>& item) { item->FadeOut(); });
}

void Board::DropInByRows() {
  int delay = 500;
  for (int y = rows_ - 1; y >= 0; --y) {
    for (int x = 0; x < cols_; ++x) {
      if (kinds_[size_t(Index(x, y))] == 0) continue;
      // The target is the item's own cell, so the visible fall comes from wherever the sprite
      // stands beforehand. The bottom row leaves first: with 8 rows the delays run from 500 at the
      // bottom to 1200 at the top.
      items_[size_t(Index(x, y))]->DropToY(RowToPx(y), 50, kEaseSineOut, {100, 90}, delay);
    }
    delay += 100;
  }
}

void Board::DropOutByColumns() {
  int delay = 500;
  // The delay shrinks up to this column, holds for one step and then grows, so the middle leaves
  // first. With 8 columns half is 3 and the delays are 500, 400, 300, 200, 200, 300, 400, 500.
  const int half = cols_ / 2 - 1;
  for (int x = 0; x < cols_; ++x) {
    for (int y = 0; y < rows_; ++y) {
      if (kinds_[size_t(Index(x, y))] == 0) continue;
      // Every item moves by the same rectHeight_ below its own cell, so a column keeps its spacing
      // as it leaves.
      items_[size_t(Index(x, y))]->DropToY(RowToPx(y) + rectHeight_, 50, kEaseSineOut, {100, 90}, delay);
    }
    if (x < half) delay -= 100;
    if (x > half) delay += 100;
  }
}

void Board::ShakeAll() {
  ForEachNonEmpty([this](int, int, const std::shared_ptr<GridItem>& item) {
    float speed = Rand().Rnd(0.1f, 0.2f);
    // About half of the items get a negative speed and so circle the other way. These draws come
    // from the board's own generator, so adding or removing one shifts every later random choice
    // under the same seed.
    if (Rand().Rand(0, 100) < 50) speed = -speed;
    const int angle = Rand().Rand(0, 360);
    item->Circle(5, speed, angle);
  });
  Play(rumbleAllSound_);
}

void Board::BlowAway() {
  ForEachNonEmpty([this](int, int, const std::shared_ptr<GridItem>& item) {
    // The draws are stored in locals to fix their order. As call arguments they could be evaluated
    // in any order, and one seed could then give different results.
    const int dx = Rand().Rand(-200, 200);
    const float scale = Rand().Rnd(1.0f, 3.0f);
    const int spin = Rand().Rand(-3, 3);
    const int delay = Rand().Rand(0, 400);
    item->KnockOut(dx, scale, spin, delay);
  });
  Play(explodeAllSound_);
}

void Board::FadeInCursor() {
  auto owner = GetOwner();
  if (!a_.sprite || !owner) return;
  a_.sprite->SetAlpha(0.0f);
  // The framework runs this tween, unlike those of the popups and the banner, which the board
  // keeps and steps itself.
  owner->AddEffect(FadeToTween::Create(a_.sprite, 1.0f, 20, kEaseSineOut));
}

void Board::FadeOutCursor() {
  auto owner = GetOwner();
  if (!a_.sprite || !owner) return;
  // Starting from full alpha makes the fade cover its whole range even when a fade-in was still
  // under way.
  a_.sprite->SetAlpha(1.0f);
  owner->AddEffect(FadeToTween::Create(a_.sprite, 0.0f, 20, kEaseSineOut));
}

// ---- floating texts ----

void Board::ScorePopup(const std::string& text, int x, int y, int colour, int left, int right) {
  if (!assets_ || !assets_->fontPorkys) return;
  auto t = BitmapText::Create(assets_->fontPorkys->GetGlyphs(), 35, float(x), float(y + 2), 0);
  // Colours 1 to 7 pick their own entry; 0 or any value outside the table falls back to white.
  const Rgb c = colour >= 1 && colour <= 7 ? kTextColours[size_t(colour)] : kTextColours[0];
  t->SetColour(c.r, c.g, c.b);
  // Two zero bounds mean that none were given. The text then gets a band 60 wide from x, so x =
  // 120 gives 120 to 180.
  if (left != 0 || right != 0) {
    t->SetBounds(left, right);
  } else {
    t->SetBounds(x, x + 60);
  }
  t->SetText(text);
  t->CentreLine();
  FloatingText f;
  f.text = t;
  // The text rises 100 but stops at the top edge: from y = 250 it goes to 150, from y = 60 to 0
  // and not to -40.
  f.first = MoveToTween::Create(t, float(x), float(std::max(0, y - 100)), 50, kEaseSineOut);
  f.second = ScaleToTween::Create(t, 1.1f, 1.1f, 30, kEaseBackInOut, {50, 50});
  f.fade = FadeToTween::Create(t, 0.0f, 20, kEaseSineOut, {100, 90});
  popups_.push_back(std::move(f));
}

void Board::ShowMessage(const std::string& text, float x, float y) {
  if (!assets_ || !assets_->fontPorkys) return;
  auto t = BitmapText::Create(assets_->fontPorkys->GetGlyphs(), 35, float(int(x)), float(int(y - 10.0f)), 0);
  // The text starts at no size, so the scale tween makes it grow out of nothing while it spins.
  t->SetScale(0.0f, 0.0f);
  t->SetBounds(int(x), int(x + 60.0f));
  t->SetText(text);
  t->CentreLine();
  FloatingText f;
  f.text = t;
  f.first = EasedSpinTween::Create(t, 1.0f, 50, kEaseSineOut);
  f.second = ScaleToTween::Create(t, 1.2f, 1.2f, 50, kEaseSineOut);
  f.fade = FadeToTween::Create(t, 0.0f, 20, kEaseSineOut);
  messages_.push_back(std::move(f));
}

void Board::UpdateScorePopups() {
  for (FloatingText& f : popups_) {
    // The rise runs on every step, while the scale and the fade take turns beside it. Their
    // lengths of 30 and 20 add up to the 50 of the rise.
    f.first->Apply();
    if (!f.second->IsFinished()) {
      f.second->Apply();
    } else {
      f.fade->Apply();
    }
  }
  // The rise alone decides when a popup ends, not the fade. The predicate runs once for each
  // entry, so releasing the images inside it happens once per text.
  std::erase_if(popups_, [](const FloatingText& f) {
    if (!f.first->IsFinished()) return false;
    f.text->FreeImages();
    return true;
  });
}

void Board::UpdateMessages() {
  for (FloatingText& f : messages_) {
    // A message fades only after both its spin and its scale are done, and unlike a popup it is
    // removed when the fade ends.
    if (f.first->IsFinished() && f.second->IsFinished()) {
      f.fade->Apply();
    } else {
      f.first->Apply();
      f.second->Apply();
    }
  }
  std::erase_if(messages_, [](const FloatingText& f) {
    if (!f.fade->IsFinished()) return false;
    f.text->FreeImages();
    return true;
  });
}

void Board::DrawScorePopups() {
  for (const FloatingText& f : popups_) f.text->Draw();
}

void Board::DrawMessages() {
  for (const FloatingText& f : messages_) f.text->Draw();
}

// ---- banners ----

void Board::FinishBannerTweens() {
  // A banner started while another still runs must not be hidden or ended by the old
  // one's tweens: they are finished and dropped first.
  for (auto* t : {&bannerZoomFadeScale_, &bannerZoom_, &bannerZoomFadeFade_, &bannerAlpha_, &bannerSlide_}) {
    // The list holds the addresses of the members, so the reset empties the member itself, and the
    // matching Step method then returns at its null test.
    if (*t) (*t)->Finish();
    *t = nullptr;
  }
  bannerBusy_ = 0;
}

bool Board::StartBanner(const std::shared_ptr<Drawable>& image) {
  // This must come before the flag is set, because it clears bannerBusy_.
  FinishBannerTweens();
  banner_ = image;
  // The flag is set even for a null image, but IsBannerBusy still answers 0 then because banner_
  // is null.
  bannerBusy_ = 1;
  return image != nullptr;
}

void Board::ZoomFadeBanner(const std::shared_ptr<Drawable>& image, float scale, int delayMs) {
  if (!StartBanner(image)) return;
  image->SetScale(0.0f, 0.0f);
  // The same picture may have been left transparent and hidden by an earlier fade, so both are put
  // back before the zoom.
  image->SetAlpha(1.0f);
  image->SetVisible(1);
  bannerZoomFadeScale_ = ScaleToTween::Create(image, scale, scale, 80, kEaseBounceOut, {50, 50}, 0, delayMs);
  // The fade is made now but waits: StepZoomFadeBanner applies it only once the scale has
  // finished.
  bannerZoomFadeFade_ = FadeToTween::Create(image, 0.0f, 40, kEaseSineOut);
}

void Board::ZoomBanner(const std::shared_ptr<Drawable>& image, float scale, int delayMs) {
  if (!StartBanner(image)) return;
  image->SetScale(0.0f, 0.0f);
  image->SetAlpha(1.0f);
  image->SetVisible(1);
  // No fade follows, so the picture stays on show after the zoom and only the busy state ends.
  bannerZoom_ = ScaleToTween::Create(image, scale, scale, 80, kEaseBounceOut, {50, 50}, 0, delayMs);
}

void Board::FadeInBanner(const std::shared_ptr<Drawable>& image) {
  if (!StartBanner(image)) return;
  image->SetAlpha(0.0f);
  image->SetVisible(1);
  // Both fades share bannerAlpha_; StepFadeBanner tells them apart by the alpha they end on.
  bannerAlpha_ = FadeToTween::Create(image, 1.0f, 20, kEaseSineOut);
}

void Board::FadeOutBanner(const std::shared_ptr<Drawable>& image) {
  if (!StartBanner(image)) return;
  image->SetAlpha(1.0f);
  image->SetVisible(1);
  bannerAlpha_ = FadeToTween::Create(image, 0.0f, 40, kEaseSineOut);
}

void Board::SlideBanner(const std::shared_ptr<Drawable>& image) {
  if (!StartBanner(image)) return;
  // The resting place has to be read before the picture is moved above the screen. A picture at y
  // = 200 jumps to -125 and slides back to 200.
  const float y = image->GetY();
  image->SetY(-125.0f);
  image->SetAlpha(1.0f);
  image->SetVisible(1);
  bannerSlide_ = MoveToTween::Create(image, image->GetX(), y, 60, kEaseBounceOut);
}

void Board::StepZoomFadeBanner() {
  if (!bannerZoomFadeScale_ || !bannerZoomFadeFade_ || !banner_) return;
  if (banner_->IsVisible()) {
    if (!bannerZoomFadeScale_->IsFinished()) {
      bannerZoomFadeScale_->Apply();
    } else {
      bannerZoomFadeFade_->Apply();
    }
  }
  // The zoom steps only a shown picture, so a banner its screen hid (a screen reset, a
  // replay taking the board) would never finish and keep the board busy for good: it
  // ends where it is.
  if (bannerZoomFadeFade_->IsFinished() || !banner_->IsVisible()) {
    banner_->SetVisible(0);
    bannerZoomFadeScale_ = nullptr;
    bannerZoomFadeFade_ = nullptr;
    bannerBusy_ = 0;
  }
}

void Board::StepZoomBanner() {
  if (!bannerZoom_ || !banner_) return;
  if (banner_->IsVisible()) bannerZoom_->Apply();
  // A hidden banner is over, as with the zoom that fades (above).
  if (bannerZoom_->IsFinished() || !banner_->IsVisible()) {
    bannerZoom_ = nullptr;
    bannerBusy_ = 0;
  }
}

void Board::StepFadeBanner() {
  if (!bannerAlpha_ || !banner_) return;
  if (bannerAlpha_->IsFinished()) {
    // Zero alpha at the end means this was a fade-out, so the picture is hidden; a fade-in ends at
    // 1 and stays visible.
    if (banner_->GetAlpha() <= 0.0f) banner_->SetVisible(0);
    bannerAlpha_ = nullptr;
    bannerBusy_ = 0;
  } else {
    bannerAlpha_->Apply();
  }
}

void Board::StepSlideBanner() {
  if (!bannerSlide_ || !banner_) return;
  // The end is noticed on the call after the last step, so the board stays busy until then.
  if (bannerSlide_->IsFinished()) {
    bannerSlide_ = nullptr;
    bannerBusy_ = 0;
  } else {
    bannerSlide_->Apply();
  }
}

int Board::IsBannerBusy() const { return banner_ ? bannerBusy_ : 0; }
