#pragma once
// The announcer's voice clips: spoken by espeak-ng, then brightened, evened out and
// given a little room by our own processing.
#include <string>
#include <vector>

#include "dsp.h"

struct VoiceSpec {
  std::string name;  // file is "Voice_" + name + ".wav"
  std::string words;
};

// All 14 voice clips in the game's index order.
const std::vector<VoiceSpec>& Voices();

// Speaks the words and shapes the result (mono, 44.1 kHz, not yet normalised).
// Throws std::runtime_error with a clear message when espeak-ng is missing or fails.
Audio SpeakVoice(const VoiceSpec& voice);
