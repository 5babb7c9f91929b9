/*
 * Makes, draws and resets the four curtain sprites through pointers to the caller's own shared
 * pointers, so Create fills the caller's fields directly. Create must run before Reset, which uses
 * the slimes without a null test.
 */
#include "shell/curtain.h"

#include "foundation/is_null.h"
#include "platform/graphics.h"
#include "scene/base_image.h"
#include "scene/static_image.h"

namespace {

constexpr const char* kSlimePicture = "../../Images/Slime.png";

// The curtain's resting places: slime1 to slime4.
struct SlimePlace {
  float x, y;
  int depth;
};
constexpr SlimePlace kSlimePlaces[4] = {{250, 150, 100}, {670, 150, 110}, {260, 490, 120}, {680, 500, 130}};
// The curtain is drawn while slime1 is above this line.
constexpr int kSlimeGoneY = 900;

}  // namespace

void Curtain::Create(const Slimes& slimes) {
  std::shared_ptr<platform::Image> picture = BaseImage::LoadImage(kSlimePicture, 0);
  for (int i = 0; i < 4; ++i) {
    auto slime =
        StaticImage::Create(picture, nullptr, kSlimePlaces[i].x, kSlimePlaces[i].y, kSlimePlaces[i].depth);
    slime->SetBlend(platform::kBlendAlpha);
    slime->SetCentreHandle(0);
    // Scale 0 keeps the slime unseen until something else enlarges it.
    slime->SetScale(0, 0);
    *slimes[i] = slime;
  }
}

void Curtain::Draw(const Slimes& slimes) {
  const std::shared_ptr<StaticImage>& first = *slimes[0];
  // The first slime stands for all four: if it is missing or its y is 900 or more, none is drawn;
  // otherwise the other three must exist too.
  if (IsNull(first) || first->GetYInt() >= kSlimeGoneY) return;
  for (const auto* slime : slimes) (*slime)->Draw();
}

void Curtain::Reset(const Slimes& slimes) {
  for (int i = 0; i < 4; ++i) {
    (*slimes[i])->SetPosition(kSlimePlaces[i].x, kSlimePlaces[i].y);
    (*slimes[i])->SetScale(0, 0);
  }
}
