// Loading stages decode pictures and sounds on several worker threads at once, and the
// audio thread mixes while the main thread starts and stops channels. These tests run
// that traffic for real; the sanitizer runs (and a thread-sanitizer build) catch any
// state the threads share without a lock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "image_fixtures.h"
#include "platform/audio.h"
#include "platform/embedded.h"
#include "platform/image.h"
#include "sound_fixtures.h"

namespace platform {
namespace {

using testing::EncodePng;
using testing::FlatJpeg;
using testing::MakeOgg;
using testing::SineWav;

class ParallelLoad : public ::testing::Test {
 protected:
  void TearDown() override { ClearEmbedded(); }
  // Keeps registered bytes alive for the test.
  std::span<const uint8_t> Keep(std::vector<uint8_t> bytes) {
    files_.push_back(std::move(bytes));
    return files_.back();
  }
  std::deque<std::vector<uint8_t>> files_;
};

TEST_F(ParallelLoad, WorkersLoadImagesAndSoundsWhileNamesAreRegistered) {
  RegisterEmbedded("../../Images/Pic.png", Keep(EncodePng(Pixmap::Create(12, 7, 0xFF336699))));
  RegisterEmbedded("../../Images/Pic.jpg", Keep(FlatJpeg(9, 5, 10, 20, 30)));
  RegisterEmbedded("../../Sounds/Beep.wav", Keep(SineWav(2000, 0.5f)));
  RegisterEmbedded("../../Sounds/Beep.ogg", Keep(MakeOgg(44100, 1, 3000)));
  // Prepared before the threads start: the registering thread only adds names.
  std::vector<std::span<const uint8_t>> extra;
  for (int i = 0; i < 200; ++i) extra.push_back(Keep(SineWav(10, 0.1f)));

  constexpr int kWorkers = 6, kRounds = 20;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < kWorkers; ++w) {
    threads.emplace_back([&failures] {
      for (int round = 0; round < kRounds; ++round) {
        auto png = Image::Load("../../Images/Pic.png");
        auto jpeg = Image::Load("Images/Pic.jpg");
        if (!png || png->Width() != 12 || png->Height() != 7 || png->Pixels().At(3, 3) != 0xFF336699) {
          ++failures;
        }
        if (!jpeg || jpeg->Width() != 9 || jpeg->Height() != 5) ++failures;
        auto wav = LoadSound("../../Sounds/Beep.wav", 0);
        auto ogg = LoadSound("Sounds/Beep.ogg", kSoundLoop);
        if (!wav || SoundFrames(*wav) != 2000 || !ogg || SoundFrames(*ogg) != 3000) ++failures;
        // A clip takes its channel and volume as it loads.
        auto channel = AllocChannel();
        SetChannelVolume(channel, 0.5f);
        if (!channel || ChannelPlaying(channel)) ++failures;
      }
    });
  }
  threads.emplace_back([&extra] {
    for (size_t i = 0; i < extra.size(); ++i)
      RegisterEmbedded("Sounds/Extra" + std::to_string(i) + ".wav", extra[i]);
  });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  for (size_t i = 0; i < extra.size(); ++i) {
    EXPECT_TRUE(FindEmbedded("Sounds/Extra" + std::to_string(i) + ".wav").has_value()) << i;
  }
}

TEST_F(ParallelLoad, MixingRunsBesideTheMainThreadsChannelCalls) {
  RegisterEmbedded("Sounds/Short.wav", Keep(SineWav(300, 0.3f)));
  RegisterEmbedded("Music/Long.ogg", Keep(MakeOgg(8000, 1, 11 * 8000)));  // streamed
  auto effect = LoadSound("Sounds/Short.wav", 0);
  auto music = LoadSound("Music/Long.ogg", kSoundLoop);
  ASSERT_TRUE(effect && music);

  // Stands in for SDL's audio thread, which wakes for each buffer it needs.
  std::atomic<bool> stop{false};
  std::atomic<int> mixed{0};
  std::thread audio([&] {
    std::vector<int16_t> out(2 * 512);
    while (!stop) {
      MixAudio(out.data(), 512);
      ++mixed;
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  });
  auto musicChannel = AllocChannel();
  PlaySound(music, musicChannel);
  for (int i = 0; i < 300; ++i) {
    auto channel = AllocChannel();
    PlaySound(i % 3 ? effect : music, channel);
    SetChannelVolume(channel, float(i % 10));
    if (i % 2) PauseChannel(channel);
    ResumeChannel(channel);
    (void)ChannelPlaying(channel);
    if (i % 5 == 0) StopChannel(channel);
    if (i % 7 == 0) CueSound(music, musicChannel);
    if (i % 11 == 0) ResumeChannel(musicChannel);
    // Dropping the last reference here while the mixer may hold the channel.
  }
  ResumeChannel(musicChannel);
  const int before = mixed.load();
  while (mixed.load() < before + 3) std::this_thread::yield();
  stop = true;
  audio.join();
  EXPECT_TRUE(ChannelPlaying(musicChannel)) << "the looping stream survived the traffic";
  StopChannel(musicChannel);
  EXPECT_FALSE(ChannelPlaying(musicChannel));
}

}  // namespace
}  // namespace platform
