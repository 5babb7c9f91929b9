/*
 * Scales finished buffers so that clips with different base volumes meet one level in play, and
 * leaves silent ones untouched to avoid dividing by zero.
 */
#include "mastering.h"

#include <algorithm>

namespace {
// Never closer to full scale in the file itself than this.
constexpr double kFileCeilingDb = -0.5;

double PlayGain(int baseVolume) { return std::max(1, baseVolume) / 2.0; }
}  // namespace

void MasterClip(Audio& a, int baseVolume, LevelTarget target, double trimDb) {
  double g = PlayGain(baseVolume), loud = MaxWindowRms(a, 0.05), peak = Peak(a);
  if (loud <= 0 || peak <= 0) return;
  double scale = DbToGain(target.loudDb + trimDb) / (g * loud);
  // At baseVolume 4, g is 2, so an effect peaking at 1.0 is scaled to at most about 0.32.
  scale = std::min(scale, DbToGain(target.peakDb) / (g * peak));
  scale = std::min(scale, DbToGain(kFileCeilingDb) / peak);
  a.Scale(scale);
}

void MasterMusic(Audio& a, int baseVolume, LevelTarget target) {
  double g = PlayGain(baseVolume), rms = Rms(a);
  if (rms <= 0) return;
  a.Scale(DbToGain(target.loudDb) / (g * rms));
  double ceiling = std::min(DbToGain(target.peakDb) / g, DbToGain(kFileCeilingDb));
  SoftClip(a, ceiling * DbToGain(-4.0), ceiling);
}
