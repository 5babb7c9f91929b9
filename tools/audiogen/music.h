#pragma once
// The seven music tracks: each a song for the sequencer.
#include <functional>
#include <string>
#include <vector>

#include "sequencer.h"

struct MusicSpec {
  std::string name;            // file is "Music_" + name + ".ogg"
  std::function<Song()> make;  // song.loop says whether the track loops (checked against the manifest)
};

// All 7 tracks in the game's index order.
const std::vector<MusicSpec>& MusicTracks();

Song TitleSong();
Song NormalModeSong();
Song SpeedModeSong();
Song PuzzleModeSong();
Song RelaxModeSong();
Song GameOverSong();
Song GameStatsSong();

// Shorthands for the song files.
inline Part Melody(Instrument inst, std::string notes, double gain, double pan, double reverb, double echo,
                   std::string bars = "") {
  return Part{PartKind::Melody, inst, std::move(notes), 2, gain, pan, reverb, echo, 4, std::move(bars), 0.0};
}
inline Part Pattern(PartKind kind, Instrument inst, std::string steps, int stepsPerBeat, double gain,
                    double pan, double reverb, int octave, std::string bars = "", double echo = 0.0) {
  return Part{kind,   inst, std::move(steps), stepsPerBeat,    gain, pan,
              reverb, echo, octave,           std::move(bars), 0.0};
}
inline Part Drum(Instrument inst, std::string steps, double gain, double pan = 0.0, double reverb = 0.08,
                 std::string bars = "", double tuneHz = 0.0) {
  return Part{PartKind::Drum, inst, std::move(steps), 4, gain, pan, reverb, 0.0, 4, std::move(bars), tuneHz};
}
