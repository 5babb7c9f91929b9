/*
 * Turns a song written as text into stereo sound. RenderSong asks RenderPasses for one pass, then
 * wraps its tail onto the start or fades it. RenderPasses reads each part step by step, looks up
 * the chord under the step, turns the token into pitches and mixes the rendered notes into a dry
 * buffer and two mono sends. The room and echo are made from those sends once all notes are in,
 * and the master filters come last. Malformed text throws instead of being skipped. Randomness is
 * seeded from the song, part and step, so equal input gives equal notes.
 */
#include "sequencer.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace {

// Steps of a part or the chords of a bar; bar lines count as blanks.
std::vector<std::string> Tokens(std::string text) {
  std::replace(text.begin(), text.end(), '|', ' ');
  std::istringstream in(text);
  std::vector<std::string> out;
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

// Keeps empty pieces, unlike Tokens: "C | F |" gives three, the last one empty. The chord chart
// reader drops the blank ones.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

// Semitones above C of a note letter, or -1 for anything else.
int LetterSemitone(char c) {
  static const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A..G
  // The cast is needed because toupper is undefined for negative char values. Lower-case letters
  // are accepted as note names.
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return letter >= 'A' && letter <= 'G' ? kBase[letter - 'A'] : -1;
}

// Reads a letter and its sharps or flats from pos on; returns semitones above C
// (not folded, so "B#" is 12 and "Cb" is -1) and leaves pos after them.
int ReadPitch(const std::string& s, size_t& pos) {
  int semitone = pos < s.size() ? LetterSemitone(s[pos]) : -1;
  if (semitone < 0) throw std::runtime_error("bad note letter in \"" + s + "\"");
  // The first increment steps over the letter, so a "b" counts as a flat only after it: "Bb" is 11
  // - 1 = 10.
  for (++pos; pos < s.size() && (s[pos] == '#' || s[pos] == 'b'); ++pos) semitone += s[pos] == '#' ? 1 : -1;
  return semitone;
}

// The remainder is taken twice because % keeps the sign in C++: "Cb" gives -1, then 11, and "B#"
// gives 12, then 0.
int PitchClass(const std::string& s, size_t& pos) { return (ReadPitch(s, pos) % 12 + 12) % 12; }

// The chord that sounds at a time: each bar holds one or two chords.
class ChordTrack {
 public:
  explicit ChordTrack(const Song& song) : barSeconds_(song.BarSeconds()) {
    for (const auto& bar : Split(song.chords, '|')) {
      auto names = Tokens(bar);
      // A blank piece adds no bar, so a closing bar line does no harm, but a bar left empty
      // mid-chart makes the count below fall short.
      if (names.empty()) continue;
      std::vector<ChordTones> chords;
      for (const auto& n : names) chords.push_back(ParseChord(n));
      bars_.push_back(chords);
    }
    // Like a miscounted part, a miscounted chord chart would shift the harmony.
    if (static_cast<int>(bars_.size()) != song.bars)
      throw std::runtime_error("the chord chart has " + std::to_string(bars_.size()) + " bars, the song " +
                               std::to_string(song.bars));
  }
  const ChordTones& At(double seconds) const {
    // The small offset keeps a time meant to be exactly on a bar line, but rounded just under it,
    // from falling into the bar before.
    long bar = static_cast<long>(std::floor(seconds / barSeconds_ + 1e-9));
    const auto& chords = bars_[bar % bars_.size()];
    double within = seconds - bar * barSeconds_;
    // Splits the bar evenly among its chords: with two, the first half gives index 0 and the
    // second half 1. The min stops the rounding offset from pushing the index past the last chord.
    size_t k = std::min(chords.size() - 1, static_cast<size_t>(within / barSeconds_ * chords.size() + 1e-9));
    return chords[k];
  }

 private:
  double barSeconds_;
  std::vector<std::vector<ChordTones>> bars_;
};

bool PlaysInBar(const Part& part, long bar) {
  if (part.bars.empty()) return true;
  // Only the digits count, so blanks may group them. Bar numbers start at 0 and cycle: bar 8 of
  // "00000000 11111111" plays, bar 16 rests again.
  std::string mask;
  for (char c : part.bars)
    if (c == '0' || c == '1') mask += c;
  return mask.empty() || mask[bar % mask.size()] == '1';
}

// MIDI notes a step token asks for, given the chord that sounds under it.
std::vector<int> Pitches(const Part& part, const std::string& token, const ChordTones& chord) {
  switch (part.kind) {
    case PartKind::Melody:
      return {ParseNote(token)};
    case PartKind::Bass: {
      int base = 12 * part.octave + chord.bass;  // octave - 1 in note-name terms
      int root = 12 * part.octave + chord.root;
      // Keeps the third and fifth near the slash bass. For Am/C in octave 3 the bass is 36 and the
      // root 45, more than 6 above, so the root drops to 33 and the fifth becomes 40.
      if (root > base + 6) root -= 12;
      auto third = std::find_if(chord.intervals.begin(), chord.intervals.end(),
                                [](int i) { return i == 3 || i == 4; });
      // A suspended chord has no third, so a "3" step falls back to the major one.
      int t = third != chord.intervals.end() ? *third : 4;
      switch (token[0]) {
        case '1':
          return {base};
        case '3':
          return {root + t};
        case '5':
          return {root + 7};
        case '7':
          // Takes the fourth chord tone whatever it is, so a sixth chord gives its sixth; a triad
          // falls back to the minor seventh.
          return {root + (chord.intervals.size() > 3 ? chord.intervals[3] : 10)};
        case '8':
          return {base + 12};
        default:
          throw std::runtime_error("bad bass step \"" + token + "\"");
      }
    }
    case PartKind::Arp: {
      int k = token[0] - '0';
      if (k < 0 || k > 9) throw std::runtime_error("bad arpeggio step \"" + token + "\"");
      int size = static_cast<int>(chord.intervals.size());
      // Steps beyond the chord's size go round again an octave higher. Step 4 over a C triad in
      // octave 4: 4 % 3 picks the third, 4 / 3 adds one octave, giving 60 + 4 + 12 = 76.
      return {12 * (part.octave + 1) + chord.root + chord.intervals[k % size] + 12 * (k / size)};
    }
    case PartKind::Chord: {
      if (token[0] != 'x') throw std::runtime_error("bad chord step \"" + token + "\"");
      // Each tone is folded into the 12 semitones from centre - 6 up to, but not including, centre
      // + 6, so it has exactly one place and successive chords stay close together. In octave 4
      // that is 58 to 69: C becomes 60, 64, 67 and G becomes 59, 62, 67.
      int centre = 12 * (part.octave + 1) + 4;
      std::vector<int> notes;
      for (int i : chord.intervals) {
        int p = chord.root + i;
        while (p < centre - 6) p += 12;
        while (p >= centre + 6) p -= 12;
        notes.push_back(p);
      }
      std::sort(notes.begin(), notes.end());
      return notes;
    }
    case PartKind::Drum:
      // A single dummy entry makes the note loop in RenderPasses run once; its value is ignored,
      // as drums take their pitch from pitchHz.
      return {0};
  }
  return {};
}

double Velocity(const Part& part, const std::string& token, int stepInBar, Noise& jitter) {
  double v = 0.8;
  if (part.kind == PartKind::Drum) v = token[0] == 'X' ? 1.0 : token[0] == 'o' ? 0.45 : 0.8;
  if (stepInBar == 0) v += 0.05;
  // Takes the first value from the step's noise source; RenderPasses takes the next for timing.
  // Swapping the two would change every pitched note's level and lag.
  return std::clamp(v + 0.04 * jitter.Next(), 0.0, 1.0);
}

// Ping-pong echo of a mono send: the first repeat on the left, the next on the right.
void AddEcho(Audio& out, const std::vector<float>& send, int delay, double feedback, double level) {
  int n = out.FrameCount();
  std::vector<float> l(n, 0.0f), r(n, 0.0f);
  Biquad tone = Biquad::LowPass(3500);
  // The send is darkened once, on a copy, before the repeats are made, so later repeats get
  // quieter but no duller.
  std::vector<float> input(send);
  tone.Run(input);
  // Each side is fed by the other one delay earlier. With feedback 0.35, a click of 1 returns as 1
  // on the left, 0.35 on the right, then 0.1225 on the left. Starting at delay keeps the look-back
  // index from going negative.
  for (int i = delay; i < n; ++i) {
    l[i] = static_cast<float>(input[i - delay] + feedback * r[i - delay]);
    r[i] = static_cast<float>(feedback * l[i - delay]);
  }
  for (int i = 0; i < n; ++i) {
    out.ch[0][i] += static_cast<float>(l[i] * level);
    out.ch[1][i] += static_cast<float>(r[i] * level);
  }
}

}  // namespace

int ParseNote(const std::string& name) {
  size_t pos = 0;
  // The octave belongs to the written letter: B#3 is C4, Cb4 is B3.
  int semitone = ReadPitch(name, pos);
  // Exactly one digit must follow the pitch, so "C", "C10" and "C-1" all throw. The length test
  // comes first and keeps name[pos] in range.
  if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos])))
    throw std::runtime_error("bad octave in note \"" + name + "\"");
  // C4 is 12 * 5 + 0 = 60.
  return 12 * (name[pos] - '0' + 1) + semitone;
}

ChordTones ParseChord(const std::string& symbol) {
  auto slash = symbol.find('/');
  std::string body = symbol.substr(0, slash);
  size_t pos = 0;
  ChordTones c;
  c.root = PitchClass(body, pos);
  c.bass = c.root;
  std::string q = body.substr(pos);
  static const std::vector<std::pair<std::string, std::vector<int>>> kQualities = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},      {"m7", {0, 3, 7, 10}},
      {"maj7", {0, 4, 7, 11}},   {"sus4", {0, 5, 7}},
      {"sus2", {0, 2, 7}},       {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}},  {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},      {"dim", {0, 3, 6}},
      {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"7sus4", {0, 5, 7, 10}},
      {"aug", {0, 4, 8}},
  };
  // The whole remainder must match an entry, so "m" cannot catch "m7", and an empty remainder
  // means a major triad.
  auto it = std::find_if(kQualities.begin(), kQualities.end(), [&](const auto& e) { return e.first == q; });
  if (it == kQualities.end()) throw std::runtime_error("unknown chord \"" + symbol + "\"");
  c.intervals = it->second;
  if (slash != std::string::npos) {
    std::string bass = symbol.substr(slash + 1);
    size_t p = 0;
    c.bass = PitchClass(bass, p);
    if (p != bass.size()) throw std::runtime_error("unknown chord \"" + symbol + "\"");
  }
  return c;
}

Audio RenderPasses(const Song& song, int passes, double tailSeconds) {
  const double songSeconds = song.Seconds();
  // One buffer holds all passes plus the tail; the two sends start at the same length.
  Audio dry = Audio::Stereo(Frames(songSeconds * passes + tailSeconds));
  std::vector<float> roomSend(dry.FrameCount(), 0.0f), echoSend(dry.FrameCount(), 0.0f);
  ChordTrack chords(song);
  const double sixteenth = 60.0 / song.bpm / 4.0;

  for (size_t p = 0; p < song.parts.size(); ++p) {
    const Part& part = song.parts[p];
    auto tokens = Tokens(part.pattern);
    if (tokens.empty()) continue;
    const double stepSeconds = 60.0 / song.bpm / part.stepsPerBeat;
    const int stepsPerBar = part.stepsPerBeat * song.beatsPerBar;
    const long totalSteps = static_cast<long>(song.bars) * stepsPerBar;
    // A miscounted line would drift against the chords; refuse it rather than play it.
    if (part.kind == PartKind::Melody ? static_cast<long>(tokens.size()) != totalSteps
                                      : tokens.size() % stepsPerBar != 0)
      throw std::runtime_error("part " + std::to_string(p) + " has " + std::to_string(tokens.size()) +
                               " steps, which does not fit bars of " + std::to_string(stepsPerBar));
    for (long g = 0; g < totalSteps * passes; ++g) {
      // Everything about a note depends on its place in the song, not the pass, so
      // every pass is the same and the passes of a loop are indistinguishable.
      const long s = g % totalSteps;
      const std::string& tok = tokens[s % tokens.size()];
      if (tok == "-" || tok == ".") continue;
      long bar = s / stepsPerBar;
      if (!PlaysInBar(part, bar)) continue;
      int holdSteps = 1;
      // Counts the holds after the note, wrapping round the pattern's end. The size limit stops
      // the count after one full cycle: "x - - - - - - -" holds 8 steps and then strikes again.
      while (holdSteps < static_cast<int>(tokens.size()) && tokens[(s + holdSteps) % tokens.size()] == "-")
        ++holdSteps;
      // The last 8 percent is left free so that repeated notes are heard as separate.
      double hold = holdSteps * stepSeconds * 0.92;
      // Unsigned overflow wraps and is harmless here. The part's index is included, so inserting
      // or reordering parts changes the small variations of those that move.
      uint32_t seed =
          song.seed * 7919u + static_cast<uint32_t>(p) * 104729u + static_cast<uint32_t>(s) * 31u + 1u;
      Noise jitter(seed);
      double vel = Velocity(part, tok, static_cast<int>(s % stepsPerBar), jitter);
      // Swing pushes the off-beat sixteenths late; players lag the grid by a hair.
      const double sixteenths = s * stepSeconds / sixteenth;
      const long whole = std::lround(sixteenths);
      // Only whole, odd sixteenths are swung. At two steps a beat each step is an even sixteenth,
      // so such parts stay straight.
      double late = std::fabs(sixteenths - whole) < 1e-6 && whole % 2 == 1 ? song.swing * sixteenth : 0.0;
      if (part.kind != PartKind::Drum) late += 0.002 * (1.0 + jitter.Next());
      // Each pass starts on a whole frame, so every pass places its notes identically.
      const int at = Frames(songSeconds) * static_cast<int>(g / totalSteps) + Frames(s * stepSeconds + late);
      // The chord is looked up at the written time, not the late one, with a nudge so that a step
      // on a chord change gets the new chord.
      for (int midi : Pitches(part, tok, chords.At(s * stepSeconds + 1e-6))) {
        double hz = part.kind == PartKind::Drum ? (part.pitchHz > 0 ? part.pitchHz : 120.0)
                                                : MidiToHz(midi + song.transpose);
        // The seed moves on per note, so the notes of a chord do not share the same noise.
        auto note = RenderNote(part.instrument, hz, hold, vel, seed++);
        dry.Mix(note, at, part.gain, part.pan);
        for (size_t i = 0; i < note.size() && at + i < roomSend.size(); ++i) {
          roomSend[at + i] += static_cast<float>(note[i] * part.gain * part.reverb);
          echoSend[at + i] += static_cast<float>(note[i] * part.gain * part.echo);
        }
      }
    }
  }

  // Makes all three buffers equally long again, since AddEcho indexes the send by the mix's frame
  // count.
  dry.Reserve(static_cast<int>(roomSend.size()));
  roomSend.resize(dry.FrameCount(), 0.0f);
  echoSend.resize(dry.FrameCount(), 0.0f);
  Audio wet = ReverbOf(Audio::FromMono(roomSend), song.roomSize, song.roomDamping, 0.0);
  dry.MixAudio(wet, 0, song.roomLevel);
  // The echo is added after the room and has its own send, so its repeats are not reverberated.
  AddEcho(dry, echoSend, Frames(60.0 / song.bpm * song.echoBeats), song.echoFeedback, song.echoLevel);

  for (auto& c : dry.ch) {
    Biquad::HighPass(30).Run(c);  // rumble below the bass only costs headroom
    Biquad::HighShelf(song.airHz, song.airDb).Run(c);
  }
  return dry;
}

Audio RenderSong(const Song& song, double tailSeconds) {
  Audio out = RenderPasses(song, 1, tailSeconds);
  if (song.loop) {
    WrapLoop(out, Frames(song.Seconds()));
  } else {
    // The fade is never longer than the tail, so the written music stays at full level: a 6 s tail
    // fades over its last 2 s, a 1 s tail over all of it.
    FadeEnds(out, 0.0, std::min(tailSeconds, 2.0));
  }
  return out;
}

double LoopSeamErrorDb(const Song& song, double tailSeconds) {
  Audio loop = RenderSong(song, tailSeconds);
  // The middle pass already carries the ringing of the one before, just as a wrapped loop does.
  // This needs a looping song, because n must be exactly one pass for n + i to point into the
  // middle one.
  Audio reference = RenderPasses(song, 3, 0.0);
  const int n = loop.FrameCount();
  double worst = 0;
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < n; ++i)
      worst = std::max(worst, std::fabs(static_cast<double>(loop.ch[c][i]) - reference.ch[c][n + i]));
  // The floor avoids dividing by zero for a silent song.
  return GainToDb(worst / std::max(Peak(loop), 1e-12));
}
