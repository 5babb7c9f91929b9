#pragma once
// Compares two sound files (16-bit WAV or Ogg Vorbis) by their decoded content, for the
// asset reproduction check: the bytes an encoder or a speech synthesiser of another
// point release writes may differ while the sound is the same.
#include <string>

struct SoundComparison {
  bool same = false;
  std::string reason;  // why not, or the measured differences when alike
};

// Tolerances: the same channels and rate; lengths within 3% + 10 ms; overall RMS and
// peak levels within 1.5 dB and 2 dB; the loudness envelope (RMS of 20 ms windows,
// floored at -50 dBFS) within 1 dB on average ("Wimsel!" and "Wimsels!" differ by 2). A missing, cut,
// silenced or different sound falls well outside these.
SoundComparison CompareSounds(const std::string& oldPath, const std::string& newPath);
