#include "platform/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/embedded.h"
#include "platform/random.h"
#include "platform/sound_decode.h"
#include "sound_fixtures.h"

namespace platform {
namespace {

using testing::MakeOgg;
using testing::MakeWav;
using testing::SineWav;

// Tests drive the mixer by hand with MixAudio; no device is open, so nothing else
// advances the channels meanwhile.
class Mixing : public ::testing::Test {
 protected:
  void TearDown() override { ClearEmbedded(); }

  // Registers bytes under a name; the fixture keeps them alive for the test.
  std::shared_ptr<Sound> Load(const std::string& name, std::vector<uint8_t> bytes, int flags = 0) {
    files_.push_back(std::move(bytes));
    RegisterEmbedded(name, files_.back());
    return LoadSound(name, flags);
  }
  static std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(size_t(frames) * 2, 12345);  // garbage the mixer must overwrite
    MixAudio(out.data(), frames);
    return out;
  }
  static int Peak(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
    int peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i)
      peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
  }

  std::deque<std::vector<uint8_t>> files_;
};

TEST_F(Mixing, VolumeTwoIsTwiceAsLoudAndClipsRatherThanWraps) {
  auto sound = Load("Sounds/Sine.wav", SineWav(4410, 0.25f));
  ASSERT_TRUE(sound);
  auto channel = AllocChannel();
  PlaySound(sound, channel);
  const int one = Peak(Mix(1000));
  PlaySound(sound, channel);
  SetChannelVolume(channel, 2.0f);
  const int two = Peak(Mix(1000));
  EXPECT_NEAR(one, 0.25 * 32767, 200);
  EXPECT_NEAR(double(two) / one, 2.0, 0.02) << "volume 2.0 must not be capped at 1.0";

  PlaySound(sound, channel);
  SetChannelVolume(channel, 8.0f);  // 0.25 x 8 = 2.0 full scale
  const auto loud = Mix(1000);
  EXPECT_EQ(*std::max_element(loud.begin(), loud.end()), 32767);
  EXPECT_LE(*std::min_element(loud.begin(), loud.end()), -32767);
  for (size_t i = 1; i + 1 < 400; ++i) {
    // A wrapped sample would jump from one rail to the other.
    ASSERT_LT(std::abs(int(loud[i + 2]) - int(loud[i])), 40000) << "sample " << i;
  }
  SetChannelVolume(channel, 0.0f);
  EXPECT_EQ(Peak(Mix(500)), 0);
  StopChannel(channel);
}

TEST_F(Mixing, LoopingClipPlaysPausesResumesAndStops) {
  auto sound = Load("Sounds/Loop.wav", SineWav(300, 0.5f), kSoundLoop);
  ASSERT_TRUE(sound);
  auto channel = AllocChannel();
  PlaySound(sound, channel);
  const auto first = Mix(2000);  // far past the clip's 300 frames
  EXPECT_TRUE(ChannelPlaying(channel));
  EXPECT_GT(Peak(first, 2 * 1800), 10000) << "the loop keeps sounding";
  // Looping is seamless: frame 300 repeats frame 0.
  EXPECT_EQ(first[2 * 300], first[0]);
  EXPECT_EQ(first[2 * 310], first[2 * 10]);

  PauseChannel(channel);
  EXPECT_FALSE(ChannelPlaying(channel));
  EXPECT_EQ(Peak(Mix(1000)), 0) << "a paused channel is silent";
  ResumeChannel(channel);
  EXPECT_TRUE(ChannelPlaying(channel));
  const auto resumed = Mix(100);
  // Resume continues where it paused: 2000 % 300 = 200 frames into the clip.
  EXPECT_EQ(resumed[0], first[2 * 200]);

  StopChannel(channel);
  EXPECT_FALSE(ChannelPlaying(channel));
  EXPECT_EQ(Peak(Mix(1000)), 0);
  ResumeChannel(channel);
  EXPECT_FALSE(ChannelPlaying(channel)) << "nothing to resume after a stop";
  // Play starts again from the beginning after a stop.
  PlaySound(sound, channel);
  EXPECT_EQ(Mix(10)[2 * 5], first[2 * 5]);
  StopChannel(channel);
}

TEST_F(Mixing, OneShotEndsByItselfAndCueWaitsForResume) {
  auto sound = Load("Sounds/Once.wav", SineWav(500, 0.5f));
  auto channel = AllocChannel();
  CueSound(sound, channel);
  EXPECT_FALSE(ChannelPlaying(channel));
  EXPECT_EQ(Peak(Mix(100)), 0) << "a cued sound waits";
  ResumeChannel(channel);
  EXPECT_TRUE(ChannelPlaying(channel));
  const auto out = Mix(1000);
  EXPECT_GT(Peak(out, 0, 2 * 500), 10000);
  EXPECT_EQ(Peak(out, 2 * 500), 0) << "silence after the end";
  EXPECT_FALSE(ChannelPlaying(channel));
}

TEST_F(Mixing, ChannelsAddUp) {
  auto sound = Load("Sounds/Sine.wav", SineWav(1000, 0.2f));
  auto a = AllocChannel(), b = AllocChannel();
  PlaySound(sound, a);
  const int alone = Peak(Mix(500));
  PlaySound(sound, a);
  PlaySound(sound, b);
  EXPECT_NEAR(double(Peak(Mix(500))) / alone, 2.0, 0.02);
  // A channel nobody holds any more falls silent.
  b.reset();
  PlaySound(sound, a);
  EXPECT_NEAR(Peak(Mix(500)), alone, 2);
  StopChannel(a);
}

TEST_F(Mixing, WavFormatsDecodeToTheMixRate) {
  struct Case {
    const char* what;
    int rate, channels, bits;
    int sourceFrames;
    int64_t frames;
  } cases[] = {
      {"16-bit mono", 44100, 1, 16, 1000, 1000}, {"16-bit stereo", 44100, 2, 16, 1000, 1000},
      {"8-bit mono", 44100, 1, 8, 700, 700},     {"22 kHz mono", 22050, 1, 16, 1000, 2000},
      {"11 kHz stereo", 11025, 2, 16, 100, 400},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> samples(size_t(c.sourceFrames * c.channels), c.bits == 8 ? 60 : 16000);
    auto sound = Load(std::string("Sounds/") + c.what + ".wav", MakeWav(c.rate, c.channels, c.bits, samples));
    ASSERT_TRUE(sound) << c.what;
    EXPECT_EQ(SoundFrames(*sound), c.frames) << c.what;
    auto channel = AllocChannel();
    PlaySound(sound, channel);
    const auto out = Mix(50);
    const int expected = c.bits == 8 ? 60 * 256 : 16000;
    EXPECT_NEAR(out[20], expected, 300) << c.what << " left";
    EXPECT_NEAR(out[21], expected, 300) << c.what << " right";
    StopChannel(channel);
  }
}

// A decoded sound is kept in whatever form holds it exactly (one channel, 16 bits):
// the mixer must still produce the very samples the decoder gave, in every form.
TEST_F(Mixing, DecodedSoundsMixExactlyAsDecodedWhateverTheirStorage) {
  std::vector<int32_t> stereo16, mono24;
  for (int i = 0; i < 600; ++i) {
    stereo16.push_back(int32_t(std::lround(9000 * std::sin(i * 0.05))));
    stereo16.push_back(-int32_t(std::lround(5000 * std::sin(i * 0.11))));
    mono24.push_back(int32_t(std::lround(3000000 * std::sin(i * 0.07))) + 1);
  }
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"16-bit mono", SineWav(600, 0.4f)},
      {"16-bit stereo", MakeWav(44100, 2, 16, stereo16)},
      {"24-bit mono", MakeWav(44100, 1, 24, mono24)},
      {"22 kHz 16-bit mono", MakeWav(22050, 1, 16, std::vector<int32_t>(300, -12345))},
      {"Ogg mono", MakeOgg(44100, 1, 600)},
      {"Ogg stereo", MakeOgg(44100, 2, 600)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool ogg = detail::LooksLikeOgg(c.bytes);
    const auto decoded = ogg ? detail::DecodeOgg(c.bytes) : detail::DecodeWav(c.bytes);
    ASSERT_TRUE(decoded);
    auto sound = Load(std::string("Sounds/") + c.what + (ogg ? ".ogg" : ".wav"), c.bytes);
    ASSERT_TRUE(sound);
    ASSERT_EQ(SoundFrames(*sound), int64_t(decoded->size() / 2));
    auto channel = AllocChannel();
    SetChannelVolume(channel, 0.7f);
    PlaySound(sound, channel);
    const int frames = int(decoded->size() / 2);
    const auto out = Mix(frames);
    for (size_t i = 0; i < decoded->size(); ++i) {
      const float v = (0.0f + (*decoded)[i] * 0.7f) * 32767.0f;
      ASSERT_EQ(out[i], int16_t(std::lround(std::clamp(v, -32768.0f, 32767.0f)))) << "sample " << i;
    }
    StopChannel(channel);
  }
}

TEST_F(Mixing, OggDecodesToTheExpectedLength) {
  struct Case {
    int rate, channels;
    int64_t sourceFrames, frames;
  } cases[] = {{44100, 2, 22050, 22050}, {22050, 1, 33075, 66150}, {44100, 1, 1, 1}};
  for (const Case& c : cases) {
    const std::string name =
        "Sounds/" + std::to_string(c.rate) + "_" + std::to_string(c.sourceFrames) + ".ogg";
    auto sound = Load(name, MakeOgg(c.rate, c.channels, c.sourceFrames));
    ASSERT_TRUE(sound) << name;
    EXPECT_EQ(SoundFrames(*sound), c.frames) << name;
  }
  // It sounds: the fixture is a sine at 0.3 of full scale.
  auto sound = Load("Sounds/Tone.ogg", MakeOgg(44100, 1, 8000));
  auto channel = AllocChannel();
  PlaySound(sound, channel);
  EXPECT_NEAR(Peak(Mix(4000), 2000), 0.3 * 32767, 1500);
  StopChannel(channel);
}

TEST_F(Mixing, LongOggStreamsToItsEndAndLoops) {
  // Twelve seconds at 8 kHz: above the streaming threshold, still quick to encode.
  auto once = Load("Music/Long.ogg", MakeOgg(8000, 1, 12 * 8000));
  auto looped = Load("Music/Long.ogg", MakeOgg(8000, 1, 12 * 8000), kSoundLoop);
  ASSERT_TRUE(once && looped);
  EXPECT_EQ(SoundFrames(*once), 12 * 44100);
  auto channel = AllocChannel();
  PlaySound(once, channel);
  int64_t mixed = 0;
  int sounding = 0;
  while (ChannelPlaying(channel) && mixed < 20 * 44100) {
    const auto out = Mix(4410);
    if (Peak(out) > 5000) ++sounding;
    mixed += 4410;
  }
  EXPECT_FALSE(ChannelPlaying(channel)) << "a stream that does not loop ends";
  EXPECT_NEAR(double(mixed), 12 * 44100, 4410);
  EXPECT_GE(sounding, 110);

  PlaySound(looped, channel);
  for (int i = 0; i < 140; ++i) Mix(4410);  // 14 s
  EXPECT_TRUE(ChannelPlaying(channel));
  EXPECT_GT(Peak(Mix(4410)), 5000) << "still sounding after wrapping around";
  StopChannel(channel);
}

TEST_F(Mixing, StreamedLoopJoinsItsEndToItsStartWithoutAGap) {
  // Just over the streaming threshold at the mixer's own rate, and an odd length so the
  // loop point falls inside a mixing buffer.
  const int64_t length = 10 * 44100 + 1234;
  auto music = Load("Music/Loop.ogg", MakeOgg(44100, 1, length), kSoundLoop);
  ASSERT_TRUE(music);
  ASSERT_EQ(SoundFrames(*music), length);
  auto channel = AllocChannel();
  PlaySound(music, channel);
  std::vector<int16_t> out;
  const int chunk = 1000;
  while (int64_t(out.size()) < 2 * (length + 3000)) {
    const auto part = Mix(chunk);
    out.insert(out.end(), part.begin(), part.end());
  }
  // The second time round repeats the first, frame for frame.
  int worst = 0;
  for (int64_t k = 0; k < 3000; ++k) {
    worst = std::max(worst, std::abs(int(out[size_t(2 * (length + k))]) - int(out[size_t(2 * k)])));
  }
  EXPECT_LE(worst, 2) << "the stream did not start over exactly at its length";
  EXPECT_GT(Peak(out, size_t(2 * (length - 200)), size_t(2 * (length + 200))), 5000)
      << "silence at the loop point";
  StopChannel(channel);
}

TEST_F(Mixing, BadSoundsLoadAsNull) {
  std::vector<uint8_t> ogg = MakeOgg(44100, 1, 4000);
  std::vector<uint8_t> wav = SineWav(100, 0.5f);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"Sounds/Empty.wav", {}},
      {"Sounds/Garbage.ogg", {'O', 'g', 'g', 'S', 1, 2, 3, 4, 5}},
      {"Sounds/Truncated.ogg", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 40)},
      {"Sounds/HeaderOnly.wav", std::vector<uint8_t>(wav.begin(), wav.begin() + 20)},
      {"Sounds/Text.wav", {'h', 'e', 'l', 'l', 'o'}},
  };
  for (Case& c : cases) EXPECT_FALSE(Load(c.name, std::move(c.bytes))) << c.name;
  EXPECT_FALSE(LoadSound("Sounds/NoSuchFile.ogg", 0));
  // Null channels and sounds are ignored rather than crashing.
  PlaySound(nullptr, nullptr);
  PauseChannel(nullptr);
  ResumeChannel(nullptr);
  StopChannel(nullptr);
  SetChannelVolume(nullptr, 1.0f);
  EXPECT_FALSE(ChannelPlaying(nullptr));
  auto channel = AllocChannel();
  PlaySound(nullptr, channel);
  EXPECT_FALSE(ChannelPlaying(channel));
}

TEST_F(Mixing, CutAndCorruptSoundFilesAreSafe) {
  // Each damaged file loads as nothing or as a sound that plays out; the sanitizer
  // run catches any read outside the bytes.
  const std::vector<uint8_t> wav = MakeWav(22050, 2, 16, std::vector<int32_t>(600, 9000));
  const std::vector<uint8_t> ogg = MakeOgg(44100, 2, 3000);
  Random random(4410);
  int loaded = 0;
  auto tryPlay = [&](const std::string& name, std::vector<uint8_t> bytes) {
    auto sound = Load(name, std::move(bytes));
    if (!sound) return;
    ++loaded;
    ASSERT_GE(SoundFrames(*sound), 0) << name;
    auto channel = AllocChannel();
    PlaySound(sound, channel);
    Mix(20000);  // longer than any sound the damaged files hold
    EXPECT_FALSE(ChannelPlaying(channel)) << name << ": a one-shot outlived its data";
  };
  for (const auto* file : {&wav, &ogg}) {
    const std::string kind = file == &wav ? "wav" : "ogg";
    for (size_t n = 0; n < file->size(); n += file == &wav ? 3 : 17) {
      tryPlay("Sounds/Cut" + kind + std::to_string(n),
              std::vector<uint8_t>(file->begin(), file->begin() + std::ptrdiff_t(n)));
    }
    for (int trial = 0; trial < 100; ++trial) {
      std::vector<uint8_t> bytes = *file;
      for (int hits = random.Rand(1, 6); hits > 0; --hits) {
        bytes[size_t(random.Rand(0, int32_t(bytes.size()) - 1))] = uint8_t(random.Rand(0, 255));
      }
      tryPlay("Sounds/Bad" + kind + std::to_string(trial), std::move(bytes));
    }
  }
  EXPECT_GT(loaded, 0) << "some damage leaves a playable sound";
}

TEST_F(Mixing, LoadsFromDiskWhenNotEmbedded) {
  const auto path =
      std::filesystem::temp_directory_path() / ("wimsels_sound_" + std::to_string(::getpid()) + ".ogg");
  {
    const auto bytes = MakeOgg(44100, 1, 12 * 44100);  // streamed: it must own its bytes
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  auto sound = LoadSound(path.string(), 0);
  std::filesystem::remove(path);
  ASSERT_TRUE(sound);
  auto channel = AllocChannel();
  PlaySound(sound, channel);
  EXPECT_GT(Peak(Mix(8000), 4000), 5000);
  StopChannel(channel);
}

// Sets the audio driver for a test and restores the one the program was started with.
class DriverOverride {
 public:
  explicit DriverOverride(const char* driver) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~DriverOverride() {
    if (old_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }
  }

 private:
  std::string old_;
};

TEST(AudioDevice, TheDeviceMixesAndOneShotsEndEvenWithoutSound) {
  // The dummy driver is a device that plays nowhere; a driver that does not exist
  // stands for a machine with no sound at all. Either way the audio thread mixes in
  // real time, so a sound that does not loop ends by itself.
  std::vector<uint8_t> bytes = SineWav(4410, 0.5f);  // 0.1 s
  RegisterEmbedded("Sounds/Device.wav", bytes);
  for (const char* driver : {"dummy", "no-such-driver"}) {
    DriverOverride use(driver);
    OpenAudio();
    OpenAudio();  // a second open is harmless
    auto channel = AllocChannel();
    PlaySound(LoadSound("Sounds/Device.wav", 0), channel);
    EXPECT_TRUE(ChannelPlaying(channel)) << driver;
    // Generous: the wait is for the end, not a measure of speed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ChannelPlaying(channel) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(ChannelPlaying(channel)) << driver << ": the sound never ran out";
    StopChannel(channel);
    CloseAudio();
    CloseAudio();
  }
  ClearEmbedded();
}

}  // namespace
}  // namespace platform
