#include "voices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "audio_file.h"

extern char** environ;

namespace {

// Fixed speaker settings keep the synthesiser's output the same on every run.
const char* const kVoice = "en-us+f3";
const char* const kSpeed = "150";     // words per minute
const char* const kPitch = "62";      // 0..99
constexpr double kPitchShift = 1.04;  // a touch higher and quicker: brighter

// Runs espeak-ng with an argument vector (no shell, so quotes in the words are safe).
void RunEspeak(const std::string& words, const std::string& wavPath) {
  std::vector<std::string> args = {"espeak-ng", "-v", kVoice, "-s", kSpeed,  "-p", kPitch,
                                   "-g",        "2",  "-z",   "-w", wavPath, words};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid;
  int err = posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ);
  if (err == ENOENT)
    throw std::runtime_error(
        "espeak-ng was not found: install the Debian package espeak-ng to make the voice clips");
  if (err != 0) throw std::runtime_error(std::string("cannot start espeak-ng: ") + std::strerror(err));
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("espeak-ng failed to speak \"" + words + "\"");
}

// Feed-forward compressor on the signal's envelope: evens out loud and soft syllables.
void Compress(std::vector<float>& s, double thresholdDb, double ratio) {
  double env = 0, threshold = DbToGain(thresholdDb);
  const double attack = std::exp(-1.0 / (0.004 * kSampleRate)),
               release = std::exp(-1.0 / (0.09 * kSampleRate));
  for (auto& x : s) {
    double a = std::fabs(x);
    env = a > env ? attack * env + (1 - attack) * a : release * env + (1 - release) * a;
    if (env > threshold) x = static_cast<float>(x * std::pow(env / threshold, 1.0 / ratio - 1.0));
  }
}

// A light two-tap chorus: slowly swaying copies thicken the thin synthetic voice.
std::vector<float> Chorus(const std::vector<float>& in, double mix) {
  std::vector<float> out(in);
  const double base[2] = {0.011, 0.017}, depth[2] = {0.0015, 0.002}, rate[2] = {0.7, 1.1};
  for (size_t i = 0; i < in.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate, acc = 0;
    for (int k = 0; k < 2; ++k) {
      double d = (base[k] + depth[k] * std::sin(kTwoPi * rate[k] * t)) * kSampleRate;
      double pos = static_cast<double>(i) - d;
      if (pos < 0) continue;
      size_t j = static_cast<size_t>(pos);
      double f = pos - j;
      acc += in[j] * (1 - f) + (j + 1 < in.size() ? in[j + 1] : 0.0f) * f;
    }
    out[i] = static_cast<float>(in[i] * (1 - mix) + acc * mix * 0.5);
  }
  return out;
}

// Adds gentle upper harmonics from the presence band: air the 22 kHz voice lacks.
void Excite(std::vector<float>& s, double amount) {
  std::vector<float> band(s);
  Biquad::HighPass(2500).Run(band);
  for (auto& x : band) x = static_cast<float>(std::tanh(4.0 * x) / 4.0);
  Biquad hp = Biquad::HighPass(6000);
  for (size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(amount * hp.Process(band[i]));
}

}  // namespace

const std::vector<VoiceSpec>& Voices() {
  static const std::vector<VoiceSpec> kVoices = {
      {"Wimsel", "Wimsel!"},
      {"Wimsels", "Wimsels!"},
      {"GetReady", "Get ready!"},
      {"Go", "Go!"},
      {"Bonus", "Bonus!"},
      {"BonusRound", "Bonus round!"},
      {"BonusOver", "Bonus over!"},
      {"Perfect", "Perfect!"},
      {"LevelUp", "Level up!"},
      {"TimesUp", "Time's up!"},
      {"NoMovesLeft", "No moves left!"},
      {"GameOver", "Game over!"},
      {"NewHighScore", "New high score!"},
      {"PuzzleSolved", "Puzzle solved!"},
  };
  return kVoices;
}

Audio SpeakVoice(const VoiceSpec& voice) {
  auto path = std::filesystem::temp_directory_path() /
              ("wimsels-audiogen-" + std::to_string(getpid()) + "-" + voice.name + ".wav");
  int rate = 0;
  Audio raw;
  {
    // espeak-ng processes running side by side speak with different samples (seen as
    // voice files that differed from run to run while the rest rendered in parallel);
    // one at a time they speak the same every time. The processing below stays parallel.
    static std::mutex speaking;
    const std::lock_guard<std::mutex> lock(speaking);
    RunEspeak(voice.words, path.string());
    try {
      raw = ReadWav16(path.string(), rate);
    } catch (...) {
      std::filesystem::remove(path);
      throw;
    }
    std::filesystem::remove(path);
  }
  if (rate <= 0) throw std::runtime_error("espeak-ng gave no sample rate for \"" + voice.words + "\"");

  std::vector<float> s = raw.ch[0];
  s = Resample(s, static_cast<double>(kSampleRate) / rate / kPitchShift);
  Biquad::HighPass(110, 0.7).Run(s);
  Biquad::Peak(320, 1.0, -3.0).Run(s);  // less boxiness
  Biquad::Peak(2800, 0.9, 4.5).Run(s);  // presence: clear consonants
  Biquad::HighShelf(7000, 3.0).Run(s);
  Excite(s, 0.6);
  Compress(s, -20.0, 3.0);
  s = Chorus(s, 0.22);
  Audio dry = Audio::FromMono(s);
  Audio room = ReverbOf(dry, 0.35, 0.6, 0.5);
  dry.Reserve(room.FrameCount());
  for (int i = 0; i < dry.FrameCount(); ++i) dry.ch[0][i] += 0.10f * 0.5f * (room.ch[0][i] + room.ch[1][i]);
  TrimSilence(dry, -42.0, 0.02);
  return dry;
}
