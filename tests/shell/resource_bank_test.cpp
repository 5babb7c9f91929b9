/*
 * Checks the bank that holds sounds, voices, music and images: group volume, group pause and
 * resume, and errors for bad positions. The fixture registers the synthetic assets and creates the
 * lists before a test adds its clips. Tests then call the bank and look at the clips themselves,
 * often through shared pointers they kept. Sounds and voices answer to the same volume and pause
 * calls, while music has a separate set.
 */
#include "shell/resource_bank.h"

#include <gtest/gtest.h>

#include "foundation/audio_clip.h"
#include "platform/error.h"
#include "shell_fixture.h"

namespace {

class ResourceBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_test::RegisterSyntheticAssets();
    bank_.CreateLists();
  }
  std::shared_ptr<AudioClip> Clip(int baseVolume, int flags = 0) {
    return AudioClip::CreateFromFile("../../Sfx/Sfx_ButtonClick.ogg", baseVolume, flags);
  }
  ResourceBank bank_;
};

TEST_F(ResourceBankTest, VolumeIsTheBaseVolumeTimesThePercentage) {
  bank_.AddSound(Clip(4));
  bank_.AddVoice(Clip(2));
  bank_.AddMusic(Clip(3));
  struct Case {
    int percent;
    float sound, voice;
  };
  // At 50 percent the base volumes 4 and 2 give 2.0 and 1.0, so one setting scales sounds and
  // voices alike.
  for (const Case& c : {Case{0, 0.0f, 0.0f}, Case{50, 2.0f, 1.0f}, Case{100, 4.0f, 2.0f}}) {
    bank_.SetSoundVolume(c.percent);
    EXPECT_FLOAT_EQ(bank_.GetSound(0)->GetVolume(), c.sound) << c.percent;
    EXPECT_FLOAT_EQ(bank_.GetVoice(0)->GetVolume(), c.voice) << c.percent;
  }
  EXPECT_FLOAT_EQ(bank_.GetMusic(0)->GetVolume(), 3.0f) << "music has its own volume";
  bank_.SetMusicVolume(50);
  EXPECT_FLOAT_EQ(bank_.GetMusic(0)->GetVolume(), 1.5f);
}

TEST_F(ResourceBankTest, GroupResumeLeavesClipsTheirOwnersPaused) {
  auto playing = Clip(2, 1);
  auto ownerPaused = Clip(2, 1);
  auto idle = Clip(2, 1);
  bank_.AddSound(playing);
  bank_.AddVoice(ownerPaused);
  bank_.AddSound(idle);
  playing->Play();
  ownerPaused->Play();
  // Paused before the group pause, so the bank must not mark this clip; a mark would make
  // ResumeSounds start it again.
  ownerPaused->Pause();

  bank_.PauseSounds();
  bank_.PauseSounds();  // twice is harmless
  EXPECT_TRUE(playing->IsGroupPaused());
  EXPECT_FALSE(playing->IsPlaying());
  EXPECT_FALSE(ownerPaused->IsGroupPaused());
  EXPECT_FALSE(idle->IsGroupPaused());

  bank_.ResumeSounds();
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_FALSE(playing->IsGroupPaused());
  EXPECT_FALSE(ownerPaused->IsPlaying()) << "its owner paused it";
  EXPECT_FALSE(idle->IsPlaying());
}

TEST_F(ResourceBankTest, MusicPausesAndStopsAsAGroupOfItsOwn) {
  auto track = Clip(2, 1);
  auto effect = Clip(2, 1);
  bank_.AddMusic(track);
  bank_.AddSound(effect);
  track->Play();
  effect->Play();
  bank_.PauseMusic();
  EXPECT_FALSE(track->IsPlaying());
  EXPECT_TRUE(effect->IsPlaying());
  bank_.ResumeMusic();
  EXPECT_TRUE(track->IsPlaying());
  bank_.StopMusic();
  bank_.StopSounds();
  EXPECT_FALSE(track->IsPlaying());
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ResourceBankTest, PositionsOutsideAListRaiseTheListError) {
  bank_.AddSound(Clip(2));
  EXPECT_NO_THROW(bank_.GetSound(0));
  // One sound was added, so 0 is the sole valid position and 1 is already past the end. The image
  // and music lists are still empty, so even 0 fails there.
  EXPECT_THROW(bank_.GetSound(1), GameError);
  EXPECT_THROW(bank_.GetSound(-1), GameError);
  EXPECT_THROW(bank_.GetImage(0), GameError);
  EXPECT_THROW(bank_.GetMusic(0), GameError);
  bank_.FreeLists();
  EXPECT_EQ(bank_.SoundCount(), 0);
}

}  // namespace
