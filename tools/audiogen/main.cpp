// audiogen ASSETS_DIR [NAME...]
// Synthesises the game's sound effects, voice clips and music into
// ASSETS_DIR/embedded/Sfx, ASSETS_DIR/embedded/Sfx/Voices and ASSETS_DIR/embedded/Music.
// With names (such as "Sfx_JeltPop1" or "Music_Title") only those files are made.
// audiogen --check-loops measures how cleanly every looping sound joins its start
// and exits 1 when a seam would be heard.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "audio_file.h"
#include "foundation/asset_manifest.h"
#include "mastering.h"
#include "music.h"
#include "sfx.h"
#include "sound_compare.h"
#include "voices.h"

namespace fs = std::filesystem;

namespace {

// Vorbis quality settings: effects are short, so a generous setting costs little;
// music uses a setting that keeps all seven tracks to a few megabytes.
constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.4f;
// Seconds rendered past a song's end: a loop's tail (long enough for the room to
// die away) is folded onto its start; a one-shot keeps a shorter, faded one.
constexpr double kLoopTail = 10.0;
constexpr double kOneShotTail = 4.0;

uint32_t SerialFor(const std::string& name) {
  uint32_t h = 2166136261u;  // FNV-1a: a stable serial number per file
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h & 0x7fffffff;
}

struct Job {
  std::string file;  // e.g. "Sfx_ButtonClick.ogg"
  fs::path path;
  std::function<Audio()> render;
  bool wav = false;
  float quality = kEffectQuality;
  int baseVolume = 2;
  bool music = false;
};

struct Result {
  std::string file;
  double seconds = 0, peakDb = 0, rmsDb = 0;
  double playDb = 0;  // loudness in play at the default volume (the measure MasterClip/MasterMusic set)
  uintmax_t bytes = 0;
  int channels = 0;
};

Result RunJob(const Job& job) {
  Audio a = job.render();
  if (job.wav)
    WriteWav16(job.path.string(), a);
  else
    WriteOggVorbis(job.path.string(), a, job.quality, SerialFor(job.file));
  double play = GainToDb((job.music ? Rms(a) : MaxWindowRms(a)) * job.baseVolume / 2.0);
  return {job.file,    a.Seconds(), GainToDb(Peak(a)), GainToDb(Rms(a)), play, fs::file_size(job.path),
          a.Channels()};
}

bool Wanted(const std::vector<std::string>& filter, const std::string& file) {
  if (filter.empty()) return true;
  std::string stem = fs::path(file).stem().string();
  return std::any_of(filter.begin(), filter.end(),
                     [&](const std::string& f) { return f == stem || f == file; });
}

// The manifest's entry for a registered sound name; throws when it is not listed.
const AssetEntry& ManifestSound(const std::string& registered, bool loop) {
  for (const auto& e : kAssetManifest) {
    if (e.group != AssetGroup::kSound || e.name != registered) continue;
    if (e.loops != loop)
      throw std::runtime_error(registered + ": the generator renders it " +
                               (loop ? "as a loop" : "as a one-shot") + " but the manifest says otherwise");
    return e;
  }
  throw std::runtime_error(registered + " has a generator but is not in the asset manifest");
}

std::vector<Job> AllJobs(const fs::path& root) {
  std::vector<Job> jobs;
  for (const auto& e : Effects()) {
    std::string file = "Sfx_" + e.name + ".ogg";
    int base = ManifestSound("../../Sfx/" + file, e.loop).base_volume;
    Job j{file, root / "Sfx" / file, nullptr};
    j.baseVolume = base;
    j.render = [e, base] {
      Audio a = e.make();
      if (!e.loop) {
        // Oscillator mixes (FM, pulses) can leave a DC offset, which clicks when the
        // sound starts and stops; a loop is made offset-free and must stay unfiltered.
        for (auto& c : a.ch) Biquad::HighPass(20).Run(c);
        TrimSilence(a, -45.0, 0.0);
        FadeEnds(a, 0.002, 0.01);
        PadStart(a, 0.003);
      }
      MasterClip(a, base, kEffectLevel, e.trimDb);
      return a;
    };
    jobs.push_back(j);
  }
  for (const auto& v : Voices()) {
    std::string file = "Voice_" + v.name + ".wav";
    int base = ManifestSound("../../Sfx/Voices/" + file, false).base_volume;
    Job j{file, root / "Sfx" / "Voices" / file, nullptr, true};
    j.baseVolume = base;
    j.render = [v, base] {
      Audio a = SpeakVoice(v);
      FadeEnds(a, 0.004, 0.02);
      PadStart(a, 0.003);
      MasterClip(a, base, kVoiceLevel, 0.0);
      return a;
    };
    jobs.push_back(j);
  }
  for (const auto& m : MusicTracks()) {
    std::string file = "Music_" + m.name + ".ogg";
    Song song = m.make();
    int base = ManifestSound("../../Music/" + file, song.loop).base_volume;
    Job j{file, root / "Music" / file, nullptr, false, kMusicQuality, base, true};
    j.render = [song, base] {
      Audio a = RenderSong(song, song.loop ? kLoopTail : kOneShotTail);
      MasterMusic(a, base, kMusicLevel);
      return a;
    };
    jobs.push_back(j);
  }
  // Every sound the game registers must come from here.
  for (const auto& e : kAssetManifest) {
    if (e.group != AssetGroup::kSound) continue;
    std::string file = fs::path(std::string(e.name)).filename().string();
    if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.file == file; }))
      throw std::runtime_error(std::string(e.name) + " is in the asset manifest but nothing generates it");
  }
  return jobs;
}

// Size of the step across a loop's seam relative to the typical step in the 10 ms on
// either side of it: about 1 for a smooth join, far more for a click.
double SeamJump(const Audio& a) {
  const int n = a.FrameCount(), w = Frames(0.01);
  double worst = 0;
  for (const auto& c : a.ch) {
    double sum = 0;
    for (int i = 1; i < w; ++i) sum += std::fabs(c[i] - c[i - 1]) + std::fabs(c[n - i] - c[n - i - 1]);
    double typical = std::max(sum / (2.0 * (w - 1)), 1e-6);
    worst = std::max(worst, std::fabs(c[0] - c[n - 1]) / typical);
  }
  return worst;
}

int CheckLoops() {
  constexpr double kMaxJump = 6.0, kMaxSeamErrorDb = -60.0;
  bool clean = true;
  std::printf("%-28s %10s %16s\n", "loop", "seam jump", "vs steady dB");
  for (const auto& e : Effects()) {
    if (!e.loop) continue;
    double jump = SeamJump(e.make());
    clean &= jump <= kMaxJump;
    std::printf("%-28s %10.2f %16s\n", ("Sfx_" + e.name).c_str(), jump, "-");
  }
  std::vector<std::pair<std::string, std::future<std::pair<double, double>>>> songs;
  for (const auto& t : MusicTracks()) {
    Song song = t.make();
    if (!song.loop) continue;
    songs.emplace_back("Music_" + t.name, std::async(std::launch::async, [song] {
                         return std::make_pair(SeamJump(RenderSong(song, kLoopTail)),
                                               LoopSeamErrorDb(song, kLoopTail));
                       }));
  }
  for (auto& [name, result] : songs) {
    auto [jump, error] = result.get();
    clean &= jump <= kMaxJump && error <= kMaxSeamErrorDb;
    std::printf("%-28s %10.2f %16.1f\n", name.c_str(), jump, error);
  }
  std::printf("%s\n", clean ? "all loops join cleanly" : "a loop seam would be heard");
  return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(
        stderr,
        "usage: audiogen ASSETS_DIR [NAME...] | audiogen --check-loops | audiogen --compare OLD NEW\n");
    return 2;
  }
  try {
    if (std::string(argv[1]) == "--check-loops") return CheckLoops();
    if (std::string(argv[1]) == "--compare") {
      if (argc != 4) throw std::runtime_error("usage: audiogen --compare OLD NEW");
      const SoundComparison c = CompareSounds(argv[2], argv[3]);
      std::printf("%s: %s\n", c.same ? "alike" : "differs", c.reason.c_str());
      return c.same ? 0 : 1;
    }
    fs::path root = fs::path(argv[1]) / "embedded";
    std::vector<std::string> filter(argv + 2, argv + argc);
    fs::create_directories(root / "Sfx" / "Voices");
    fs::create_directories(root / "Music");
    std::vector<Job> jobs;
    for (auto& j : AllJobs(root))
      if (Wanted(filter, j.file)) jobs.push_back(j);
    if (jobs.empty()) throw std::runtime_error("no sound matches the names given");
    // Every file is independent and deterministic, so they render side by side.
    std::vector<std::future<Result>> running;
    for (const auto& j : jobs) running.push_back(std::async(std::launch::async, RunJob, j));
    uintmax_t total = 0;
    std::printf("%-28s %3s %8s %8s %8s %8s %9s\n", "file", "ch", "seconds", "peak dB", "rms dB", "play dB",
                "bytes");
    for (auto& f : running) {
      Result r = f.get();
      total += r.bytes;
      std::printf("%-28s %3d %8.3f %8.2f %8.2f %8.2f %9ju\n", r.file.c_str(), r.channels, r.seconds, r.peakDb,
                  r.rmsDb, r.playDb, r.bytes);
    }
    std::printf(
        "%zu files, %ju bytes (play dB: loudest 50 ms of an effect or voice, whole-track RMS of music,\n"
        "at the game's default volume)\n",
        jobs.size(), total);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "audiogen: %s\n", e.what());
    return 1;
  }
  return 0;
}
