#pragma once
// A small step sequencer: a song is a tempo, a chord per bar (or half bar) and a
// handful of parts written as text on a step grid. It renders the parts with the
// synthesised instruments, adds a shared room and an echo, and for a loop folds
// the tail back onto the start so the end flows into the beginning.
#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"
#include "instruments.h"

// How a part's step tokens are read.
enum class PartKind {
  Melody,  // tokens are notes: "E5", "F#4", "Bb3"; "-" holds, "." rests
  Bass,    // "1" root, "3" third, "5" fifth, "7" seventh, "8" octave, below the chord
  Arp,     // "0".."9": chord tones upwards from the part's octave, wrapping up octaves
  Chord,   // "x": the whole chord, voiced around the part's octave
  Drum,    // "x" hit, "X" accent, "o" ghost
};

struct Part {
  PartKind kind = PartKind::Melody;
  Instrument instrument = Instrument::Marimba;
  // Step tokens separated by blanks; "|" is only a visual bar line. Melody text runs
  // through the whole song exactly once; the other kinds repeat a pattern of whole bars.
  std::string pattern;
  int stepsPerBeat = 2;
  double gain = 0.5;
  double pan = 0.0;
  double reverb = 0.2;  // send to the shared room
  double echo = 0.0;    // send to the tempo echo
  int octave = 4;       // Arp and Chord base octave; Bass plays its root in octave - 1
  // Bars in which the part plays, cycled over the song ("1" plays, "0" rests); empty = all.
  std::string bars;
  double pitchHz = 0.0;  // drums: tuning (toms), 0 = default
};

struct Song {
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 16;
  // Exactly one entry per bar, separated by "|"; a bar may hold two chords ("C G").
  std::string chords;
  int transpose = 0;  // semitones applied to everything pitched
  std::vector<Part> parts;
  double roomSize = 0.75, roomDamping = 0.4, roomLevel = 0.35;
  double echoBeats = 0.75, echoFeedback = 0.35, echoLevel = 0.3;
  double airHz = 3000, airDb = 4.0;  // master high shelf: presence and sparkle on top
  double swing = 0.0;                // fraction of a sixteenth by which off-beat sixteenths come late
  uint32_t seed = 1;
  bool loop = true;

  double BarSeconds() const { return 60.0 / bpm * beatsPerBar; }
  double Seconds() const { return BarSeconds() * bars; }
};

// Renders the song in stereo. A looping song is exactly Seconds() long with its tail
// wrapped onto the start; a one-shot keeps its tail (tailSeconds) with a gentle fade.
Audio RenderSong(const Song& song, double tailSeconds = 6.0);
// The song played passes times in a row without wrapping, tail included.
Audio RenderPasses(const Song& song, int passes, double tailSeconds);
// How far a looping render strays from the steady state of the song played over and
// over (the middle of three passes), in dB below the loop's peak; the seam is clean
// when this is far below audibility (below -60 dB).
double LoopSeamErrorDb(const Song& song, double tailSeconds = 6.0);

// Chord tones (semitones above C of octave -1, i.e. MIDI numbers of octave 0 base)
// of a chord symbol such as "C", "Am7", "Fmaj7", "G7", "Dsus4", "Bb", "E/G#".
// Throws std::runtime_error on a symbol it cannot read.
struct ChordTones {
  int root = 0;                // 0..11
  int bass = 0;                // 0..11 (the slash note, or the root)
  std::vector<int> intervals;  // above the root, ascending, starting with 0
};
ChordTones ParseChord(const std::string& symbol);
// MIDI number of a note name such as "C4", "F#5", "Bb3"; throws on bad text.
int ParseNote(const std::string& name);
