// One frame of a settling board: 300 animated sprites (the most the board animates at
// once), each under a move tween and a scale tween, advanced one update step and drawn
// through a layer with the headless software renderer.
#include <benchmark/benchmark.h>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "scene/anim_image.h"
#include "scene/effect_list.h"
#include "scene/layer.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"

namespace {

void BM_UpdateAndDraw300TweenedSprites(benchmark::State& state) {
  auto clock = platform::VirtualClock::Create(1000);
  platform::SetClock(clock);
  auto graphics = platform::CreateSoftwareGraphics(800, 600);
  platform::SetGraphics(graphics);

  // A piece-like strip: seven 60 x 60 frames.
  auto pixels = platform::Pixmap::Create(420, 60, 0xFF3080C0);
  for (int x = 0; x < 420; x += 7) pixels.Set(x, x % 60, 0x80FFFFFF);
  auto strip = ImageStrip::FromImage(platform::Image::FromPixmap(pixels), 7);

  auto layer = Layer::Create(0, 0, 800, 600);
  EffectList effects;
  for (int i = 0; i < 300; ++i) {
    const float x = float(285 + (i % 8) * 60);
    const float y = float(60 + ((i / 8) % 8) * 60);
    auto sprite = AnimImage::Create(strip, nullptr, x, y - 400, i % 10, 80, -1);
    layer->Add(sprite);
    // Long enough never to finish while measured.
    effects.Add(MoveToAndBackTween::Create(sprite, x, y, 40, 1000000, 29));
    effects.Add(ScaleToTween::Create(sprite, 1.2f, 1.2f, 1000000, 14));
  }

  for (auto _ : state) {
    clock->Advance(17);
    graphics->Cls();
    effects.Update();
    layer->Draw();
    benchmark::ClobberMemory();
  }
  state.counters["sprites"] = 300;

  platform::SetGraphics(nullptr);
  platform::SetClock(nullptr);
}
BENCHMARK(BM_UpdateAndDraw300TweenedSprites)->Unit(benchmark::kMicrosecond);

// The update step alone: 600 tweens eased once each.
void BM_Update600Tweens(benchmark::State& state) {
  auto clock = platform::VirtualClock::Create(1000);
  platform::SetClock(clock);
  EffectList effects;
  std::vector<std::shared_ptr<AnimImage>> sprites;
  for (int i = 0; i < 300; ++i) {
    auto sprite = AnimImage::Create(nullptr, nullptr, 0, 0);
    sprites.push_back(sprite);
    effects.Add(MoveToAndBackTween::Create(sprite, 500, 300, 40, 1000000, 29));
    effects.Add(ScaleToTween::Create(sprite, 1.2f, 1.2f, 1000000, 14));
  }
  for (auto _ : state) {
    clock->Advance(17);
    effects.Update();
  }
  platform::SetClock(nullptr);
}
BENCHMARK(BM_Update600Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
