/*
 * Plays a constant tone through audio clips and judges them by the samples the platform mixer puts
 * out. The suite builds a WAV in memory and registers it as an embedded sound before the first
 * test, so nothing is read from disk. A test then moves a clip through its calls and pulls frames
 * with Mix, where the first sample tells whether the clip sounds and how loud. The mixer is shared
 * between tests, so clips are stopped or freed before a test ends; one left sounding would add to
 * the next test's levels.
 */
#include "foundation/audio_clip.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/audio.h"
#include "platform/embedded.h"
#include "platform/error.h"

namespace {

constexpr int kFrames = 1000;
constexpr int16_t kLevel = 1000;  // every sample of the test tone

// WAV fields are little-endian, so the lowest byte goes first: PutLe(w, 44100, 4) appends 44 AC 00
// 00 in hex.
void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 255));
}

// A mono 16-bit 44.1 kHz WAV of kFrames samples at kLevel.
std::vector<uint8_t> MakeWav() {
  std::vector<uint8_t> w;
  const uint32_t dataBytes = kFrames * 2;
  for (char c : std::string("RIFF")) w.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out its own 8-byte header: 36 bytes of remaining headers plus 2000 of
  // samples give 2036.
  PutLe(w, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<uint8_t>(c));
  PutLe(w, 16, 4);
  PutLe(w, 1, 2);          // PCM
  PutLe(w, 1, 2);          // mono
  PutLe(w, 44100, 4);      // rate
  PutLe(w, 44100 * 2, 4);  // bytes per second
  PutLe(w, 2, 2);          // block align
  PutLe(w, 16, 2);         // bits
  for (char c : std::string("data")) w.push_back(static_cast<uint8_t>(c));
  PutLe(w, dataBytes, 4);
  for (int i = 0; i < kFrames; ++i) PutLe(w, static_cast<uint16_t>(kLevel), 2);
  return w;
}

class AudioClipTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Static storage keeps the bytes alive after this function returns, so the registration stays
    // valid even if it only refers to them.
    static const std::vector<uint8_t> wav = MakeWav();
    platform::RegisterEmbedded("../../Sounds/tone.wav", wav);
  }
  static void TearDownTestSuite() { platform::ClearEmbedded(); }

  // Mixes frames and returns the first left sample.
  static int16_t Mix(int frames) {
    // Output is interleaved stereo, two samples per frame, so 100 frames need room for 200. At
    // least one frame must be asked for, or out[0] does not exist.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    platform::MixAudio(out.data(), frames);
    return out[0];
  }
};

TEST_F(AudioClipTest, LoadsAndPlaysAtItsVolume) {
  auto clip = AudioClip::CreateFromFile("../../Sounds/tone.wav", 2, 0);
  EXPECT_TRUE(clip->HasChannel());
  EXPECT_FLOAT_EQ(clip->GetVolume(), 2.0f);
  EXPECT_FLOAT_EQ(clip->GetBaseVolume(), 2.0f);
  EXPECT_FALSE(clip->IsPlaying());
  clip->Play();
  EXPECT_TRUE(clip->IsPlaying());
  // Volume is a plain gain: 1000 * 2 = 2000, with 2 either way for rounding.
  EXPECT_NEAR(Mix(100), 2 * kLevel, 2);
  clip->SetVolume(0.5f);
  EXPECT_NEAR(Mix(100), kLevel / 2, 2);
  clip->Stop();
}

TEST_F(AudioClipTest, NonLoopingClipStopsPlayingWhenItEnds) {
  // The path without the leading ../../ reaches the same registered tone.
  auto once = AudioClip::CreateFromFile("Sounds/tone.wav", 1, 0);
  auto looped = AudioClip::CreateFromFile("Sounds/tone.wav", 1, platform::kSoundLoop);
  EXPECT_EQ(looped->GetFlags(), 1);
  once->Play();
  looped->Play();
  // 1010 frames run past the tone's 1000, so the first clip ends while the looped one wraps round.
  Mix(kFrames + 10);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_FALSE(once->IsPaused());
  EXPECT_TRUE(looped->IsPlaying());
  once->Play();  // plays again from the start
  EXPECT_TRUE(once->IsPlaying());
  once->Stop();
  looped->Stop();
}

TEST_F(AudioClipTest, PauseResumeHaltAndStop) {
  auto clip = AudioClip::CreateFromFile("Sounds/tone.wav", 1, platform::kSoundLoop);
  clip->Play();
  clip->Pause();
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_TRUE(clip->IsPaused());
  EXPECT_EQ(Mix(10), 0);
  clip->Resume();
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_FALSE(clip->IsPaused());
  EXPECT_NEAR(Mix(10), kLevel, 2);

  // Halt silences the clip but lets the next Play work at once, whereas Stop below also gives up
  // the channel.
  clip->Halt();
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_FALSE(clip->IsPaused());
  EXPECT_EQ(Mix(10), 0);
  clip->Play();
  EXPECT_TRUE(clip->IsPlaying());

  clip->Stop();
  EXPECT_FALSE(clip->HasChannel());
  EXPECT_FALSE(clip->IsPlaying());
  clip->Play();  // without a channel nothing happens
  clip->SetVolume(3.0f);
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_EQ(Mix(10), 0);

  clip->AllocChannel();  // the new channel takes the volume set meanwhile
  clip->Play();
  EXPECT_NEAR(Mix(10), 3 * kLevel, 3);
  clip->Free();
  EXPECT_FALSE(clip->HasChannel());
  EXPECT_EQ(Mix(10), 0);
}

TEST_F(AudioClipTest, PauseOfAnIdleClipStillMarksItPaused) {
  auto clip = AudioClip::CreateFromFile("Sounds/tone.wav", 1, 0);
  clip->Pause();
  EXPECT_TRUE(clip->IsPaused());
  EXPECT_FALSE(clip->IsPlaying());
  // The group pause is a flag of its own, set and read apart from the clip's own pause.
  clip->SetGroupPaused(true);
  EXPECT_TRUE(clip->IsGroupPaused());
  clip->Stop();
  EXPECT_FALSE(clip->IsPaused());  // no channel, so not paused
}

TEST_F(AudioClipTest, CueDoesNotStartTheSound) {
  auto clip = AudioClip::CreateFromFile("Sounds/tone.wav", 1, 0);
  clip->Cue();
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_EQ(Mix(10), 0);
  clip->Stop();
}

TEST_F(AudioClipTest, VolumeRange) {
  auto clip = AudioClip::Create(0.0f, 0);
  EXPECT_FALSE(clip->HasChannel());
  clip->SetVolume(10.0f);
  EXPECT_FLOAT_EQ(clip->GetVolume(), 10.0f);
  // NaN compares false with both bounds, so a check written as "below 0 or above 10" would let it
  // through.
  for (float bad : {10.5f, -0.1f, std::numeric_limits<float>::quiet_NaN()}) {
    try {
      clip->SetVolume(bad);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const GameError& e) {
      EXPECT_STREQ(e.what(), "Volume level out of range!");
    }
  }
  // A refused volume leaves the last good one in place.
  EXPECT_FLOAT_EQ(clip->GetVolume(), 10.0f);
  EXPECT_THROW(AudioClip::CreateFromFile("Sounds/tone.wav", 11, 0), GameError);
}

TEST_F(AudioClipTest, MissingSoundNamesIt) {
  try {
    AudioClip::CreateFromFile("../../Sounds/missing.ogg", 1, 0);
    ADD_FAILURE() << "no error";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "Failed to load audio ../../Sounds/missing.ogg");
  }
}

}  // namespace
