#pragma once
// Synthesised instrument voices shared by the music sequencer and the sound
// effects. Each call renders one note, release tail included, as mono samples.
#include <cstdint>
#include <vector>

enum class Instrument {
  Marimba,  // woody mallet, short
  Glock,    // bright bell partials
  EPiano,   // two-operator FM electric piano
  Pluck,    // plucked string (Karplus-Strong)
  Pad,      // slow detuned saws under a low-pass
  Lead,     // soft square lead with delayed vibrato
  Flute,    // breathy sine lead
  Bass,     // round synth bass
  Kick,
  Snare,
  Hat,
  OpenHat,
  Clap,
  Shaker,
  Tom,
};

// hz: pitch (ignored by most drums); hold: seconds the note is held; velocity 0..1;
// seed: for the noise parts, so every hit of a pattern sounds alike but not looped.
std::vector<float> RenderNote(Instrument instrument, double hz, double hold, double velocity, uint32_t seed);

// True for the unpitched drum voices.
bool IsDrum(Instrument instrument);
