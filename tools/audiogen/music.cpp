/*
 * Builds the track table once, on the first call, and hands out the same one by reference
 * afterwards.
 */
#include "music.h"

const std::vector<MusicSpec>& MusicTracks() {
  static const std::vector<MusicSpec> kTracks = {
      {"Title", TitleSong},           {"NormalMode", NormalModeSong}, {"SpeedMode", SpeedModeSong},
      {"PuzzleMode", PuzzleModeSong}, {"RelaxMode", RelaxModeSong},   {"GameOver", GameOverSong},
      {"GameStats", GameStatsSong},
  };
  return kTracks;
}
