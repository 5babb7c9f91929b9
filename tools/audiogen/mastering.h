#pragma once
// Final levels of every generated clip. Levels are set for how loud a clip plays,
// not how loud its file is: the game multiplies each clip by baseVolume x percent /
// 100, which is baseVolume / 2 at the default 50 percent, so a clip with a high base
// volume is stored quieter and all of them meet at the same loudness in play.
#include "dsp.h"

struct LevelTarget {
  double loudDb;  // RMS of the loudest 50 ms (one-shots) or of the whole clip (music)
  double peakDb;  // highest peak allowed in play at the default volume
};

constexpr LevelTarget kEffectLevel{-15.0, -4.0};
constexpr LevelTarget kVoiceLevel{-14.0, -3.0};
constexpr LevelTarget kMusicLevel{-21.0, -7.0};

// One-shot or looping effect or voice: scales to the target, within the peak limit.
void MasterClip(Audio& a, int baseVolume, LevelTarget target, double trimDb);
// Music: scales the whole-track RMS to the target and rounds off the rare peaks with
// a memoryless soft limiter (so a loop stays seamless).
void MasterMusic(Audio& a, int baseVolume, LevelTarget target);
