// The mixer's cost: one second of a streamed music track and of a decoded effect,
// mixed as the audio thread mixes them.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio.h"

namespace {

using namespace platform;

void MixOneSecond(benchmark::State& state, const char* path) {
  auto sound = LoadSound(std::string(WIMSELS_SOURCE_DIR) + "/" + path, kSoundLoop);
  if (!sound) {
    state.SkipWithError("sound not found (generate the assets first)");
    return;
  }
  auto channel = AllocChannel();
  PlaySound(sound, channel);
  std::vector<int16_t> buffer(1024 * 2);
  for (auto _ : state) {
    for (int done = 0; done < 44100; done += 1024) MixAudio(buffer.data(), 1024);
    benchmark::DoNotOptimize(buffer.data());
  }
  StopChannel(channel);
}

// Loading a track reads its bytes and headers only; the decoding happens while mixing.
void BM_LoadMusicTrack(benchmark::State& state) {
  const std::string path = std::string(WIMSELS_SOURCE_DIR) + "/assets/embedded/Music/Music_Title.ogg";
  for (auto _ : state) {
    auto sound = LoadSound(path, kSoundLoop);
    if (!sound) {
      state.SkipWithError("sound not found (generate the assets first)");
      return;
    }
    benchmark::DoNotOptimize(sound.get());
  }
}

void BM_MixStreamedMusicSecond(benchmark::State& state) {
  MixOneSecond(state, "assets/embedded/Music/Music_Title.ogg");
}

void BM_MixDecodedEffectSecond(benchmark::State& state) {
  MixOneSecond(state, "assets/embedded/Sfx/Sfx_JeltPop4.ogg");
}

BENCHMARK(BM_LoadMusicTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixStreamedMusicSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixDecodedEffectSecond)->Unit(benchmark::kMillisecond);

}  // namespace
