// The software renderer's draw path: 60 x 60 alpha-blended, rotated sprites into an
// 800 x 600 frame, as the headless tests and tools draw them.
#include <benchmark/benchmark.h>

#include "platform/graphics.h"
#include "platform/random.h"

namespace {

using namespace platform;

std::shared_ptr<Image> Sprite() {
  // A soft-edged disc: alpha varies, so the blend does real work.
  Pixmap p = Pixmap::Create(60, 60);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const int dx = x - 30, dy = y - 30;
      const int d2 = dx * dx + dy * dy;
      const int a = d2 >= 900 ? 0 : 255 - d2 * 255 / 900;
      p.Set(x, y, Argb(a, 200, 120 + x, 60 + y));
    }
  }
  auto image = Image::FromPixmap(p);
  image->MidHandle();
  return image;
}

void DrawSprites(benchmark::State& state, bool rotated) {
  auto gfx = CreateSoftwareGraphics(800, 600);
  auto sprite = Sprite();
  Random random(1);
  struct Placed {
    float x, y, angle;
  };
  std::vector<Placed> places(1000);
  for (auto& p : places) p = {random.Rnd(0, 800), random.Rnd(0, 600), rotated ? random.Rnd(0, 360) : 0.0f};
  gfx->SetBlend(kBlendAlpha);
  gfx->SetAlpha(0.8f);
  int64_t drawn = 0;
  for (auto _ : state) {
    for (const Placed& p : places) {
      gfx->SetRotation(p.angle);
      gfx->DrawImage(*sprite, p.x, p.y);
    }
    // Reading the frame back makes SDL run the queued draws inside the timing.
    benchmark::DoNotOptimize(gfx->ReadPixels().pixels.data());
    drawn += int64_t(places.size());
  }
  // items_per_second / 1000 is the figure of interest: sprites per millisecond.
  state.SetItemsProcessed(drawn);
}

void BM_RotatedAlphaSprites(benchmark::State& state) { DrawSprites(state, true); }
void BM_UnrotatedAlphaSprites(benchmark::State& state) { DrawSprites(state, false); }

// The cost of the read-back alone, to subtract from the figures above.
void BM_ReadPixels(benchmark::State& state) {
  auto gfx = CreateSoftwareGraphics(800, 600);
  for (auto _ : state) benchmark::DoNotOptimize(gfx->ReadPixels().pixels.data());
}

BENCHMARK(BM_RotatedAlphaSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnrotatedAlphaSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPixels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
