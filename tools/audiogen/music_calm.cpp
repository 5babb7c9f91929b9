// The quieter tracks: puzzles, relax mode, the game-over sting and the results.
#include "music.h"

// The chart has 16 bars and the tune 16 bars of 8 steps, 128 tokens in all. RenderPasses throws
// when either disagrees with s.bars, so change the three together. At 92 bpm a bar lasts 2.61 s
// and one pass 41.7 s.
Song PuzzleModeSong() {
  // D minor, 92 bpm, 16 bars: long flute notes over soft piano, a ticking harp
  // arpeggio and barely-there percussion, room to think.
  Song s;
  s.bpm = 92;
  s.bars = 16;
  s.seed = 41;
  s.roomSize = 0.85;
  s.roomLevel = 0.45;
  // Three sixteenths, 0.49 s at this tempo, so the first repeat of a tune note lands between the
  // eighth-note steps instead of on top of the next note.
  s.echoBeats = 0.75;
  // The two literals join into one string, so the bar line closing the first is needed: without it
  // "A7" and "Dm9" would fuse into one unreadable chord name.
  s.chords =
      "Dm7 | Bbmaj7 | Fmaj7 | C | Dm7 | Bbmaj7 | Gm7 | A7sus4 A7 |"
      "Dm9 | Bbmaj7 | Fmaj7 | C | Gm7 | Am7 | Bbmaj7 | A7sus4 A7";
  const std::string tune =
      "D5 - - - F5 - A5 - | A5 - - - F5 - D5 - | C5 - - - E5 - F5 G5 | E5 - - - - - . . |"
      "D5 - - - F5 - A5 C6 | D6 - - - C6 - A5 - | Bb5 - - - G5 - F5 D5 | E5 - - - C#5 - . . |"
      "F5 - E5 - D5 - A4 - | D5 - - - F5 - A5 - | G5 - A5 - C6 - A5 - | G5 - - - E5 - . . |"
      "F5 - G5 - Bb5 - D6 - | C6 - - - A5 - G5 - | F5 - - - D5 - F5 - | E5 - - - - - . . |";
  // A step takes the chord sounding at its onset and keeps it while held. In bar 8 the pad strikes
  // once and holds A7sus4 throughout, while the piano's second hit, on step 10 of 16, already gets
  // A7. The marimba's mask repeats every 8 bars, so it doubles the flute in bars 5-8 and 13-16.
  s.parts = {
      Melody(Instrument::Flute, tune, 0.3, -0.1, 0.4, 0.3),
      Melody(Instrument::Marimba, tune, 0.18, 0.25, 0.3, 0.2, "00001111"),
      Pattern(PartKind::Chord, Instrument::EPiano, "x - - - - - . . . . x - - - - -", 4, 0.15, 0.1, 0.35, 4),
      Pattern(PartKind::Arp, Instrument::Pluck, "0 . 2 . 4 . 3 . 1 . 2 . 4 . 2 .", 4, 0.1, 0.4, 0.35, 4, "",
              0.4),
      Pattern(PartKind::Bass, Instrument::Bass, "1 - - - - - 5 - 8 - - - 5 - - -", 4, 0.38, 0.0, 0.05, 3),
      Pattern(PartKind::Chord, Instrument::Pad, "x - - - - - - -", 2, 0.08, -0.3, 0.5, 3),
      Drum(Instrument::Kick, "o . . . . . . . o . . . . . . .", 0.45),
      Drum(Instrument::Shaker, ". . x . . . x . . . x . . . x o", 0.1, -0.3, 0.15),
      Drum(Instrument::Hat, ". . . . x . . . . . . . x . . .", 0.08, 0.35, 0.2),
  };
  return s;
}

Song RelaxModeSong() {
  // E major, 72 bpm, 16 bars: warm pads, a slow bell tune and a gently rolling harp.
  Song s;
  s.bpm = 72;
  s.bars = 16;
  s.seed = 53;
  // Chords and tune are written in C and raised together when the notes are rendered: a written
  // C4, MIDI 60, sounds as 64. Drums ignore this.
  s.transpose = 4;
  s.roomSize = 0.9;
  s.roomLevel = 0.5;
  s.echoBeats = 1.5;
  s.echoLevel = 0.25;
  s.chords =
      "Cmaj7 | Am7 | Fmaj7 | G6 | Cmaj7 | Em7 | Fmaj7 | Fm6 |"
      "Cmaj7 | Am7 | Dm7 | G7sus4 | Em7 | Am7 | Fmaj7 | G6";
  // Bar 8 rests on Ab5 because its chord is Fm6, whose minor third is Ab; changing one means
  // changing the other.
  const std::string tune =
      "E5 - - - B5 - - - | C6 - - - A5 - G5 - | A5 - - - E5 - - - | D5 - - - - - . . |"
      "E5 - G5 - B5 - - - | D6 - - - B5 - G5 - | A5 - - - C6 - - - | Ab5 - - - - - . . |"
      "G5 - - - E5 - D5 - | E5 - - - C5 - - - | F5 - - - A5 - C6 - | D6 - - - C6 - - - |"
      "B5 - - - G5 - E5 - | G5 - - - E5 - C5 - | A5 - - - G5 - - - | E5 - - - D5 - . . |";
  // Blanks in a mask are skipped, so the flute is silent for bars 1-8 and doubles the bell from
  // bar 9. Over Cmaj7 the harp's steps 0 to 4 give MIDI 48, 52, 55, 59 and 60 before transposing:
  // four chord tones, then the root an octave up.
  s.parts = {
      Melody(Instrument::Glock, tune, 0.22, 0.15, 0.45, 0.35),
      Melody(Instrument::Flute, tune, 0.12, -0.2, 0.5, 0.2, "00000000 11111111"),
      Pattern(PartKind::Chord, Instrument::Pad, "x - - - - - - -", 2, 0.2, 0.0, 0.5, 4),
      Pattern(PartKind::Arp, Instrument::Pluck, "0 1 2 3 4 3 2 1", 2, 0.13, -0.35, 0.4, 3, "", 0.25),
      Pattern(PartKind::Bass, Instrument::Bass, "1 - - - - - 5 -", 2, 0.32, 0.0, 0.1, 3),
      Drum(Instrument::Shaker, ". . o . . . o . . . o . . . o .", 0.06, 0.3, 0.3),
  };
  return s;
}

Song GameOverSong() {
  // A short, friendly "aww" in C that settles home; plays once.
  Song s;
  s.bpm = 96;
  s.bars = 5;
  s.seed = 67;
  // RenderSong then keeps the ringing tail after the 12.5 s of music and fades it, instead of
  // folding it onto the start.
  s.loop = false;
  s.roomLevel = 0.45;
  s.chords = "C | Ab | Fm | G7 | C";
  // The blank before the break inside the last bar matters: without it two holds would fuse into
  // "--", leaving 39 tokens where 5 bars need 40, and rendering would throw.
  const std::string tune =
      "G5 - E5 - C5 - E5 G5 | Ab5 - - - Eb5 - C5 - | F5 - Ab5 - C6 - Ab5 F5 | G5 - - - F5 - D5 B4 | C5 - - - "
      "- - - - |";
  // The five-digit mask matches the five bars, so the shaker drops out under the final held note.
  s.parts = {
      Melody(Instrument::Marimba, tune, 0.5, -0.15, 0.3, 0.2),
      Melody(Instrument::Flute, tune, 0.22, 0.2, 0.4, 0.2),
      Pattern(PartKind::Chord, Instrument::EPiano, "x - - - - - - -", 2, 0.2, 0.1, 0.35, 4),
      Pattern(PartKind::Chord, Instrument::Pad, "x - - - - - - -", 2, 0.1, -0.2, 0.5, 4),
      Pattern(PartKind::Bass, Instrument::Bass, "1 - - - 5 - - -", 2, 0.42, 0.0, 0.05, 3),
      Drum(Instrument::Kick, "x . . . . . . . . . . . . . . .", 0.45, 0.0, 0.1),
      Drum(Instrument::Shaker, ". . o . . . o . . . o . . . o .", 0.08, 0.3, 0.2, "11110"),
  };
  return s;
}

Song GameStatsSong() {
  // Bb major, 100 bpm, 16 bars: an easy-going, satisfied tune for the results.
  Song s;
  s.bpm = 100;
  s.bars = 16;
  s.seed = 79;
  // A sixteenth lasts 0.15 s here, so odd sixteenths come 0.018 s late. The tune moves in eighths
  // and never lands on one; only parts written in sixteenths swing.
  s.swing = 0.12;
  s.transpose = -2;
  // Bar 4 changes from F to G halfway, and the tune follows with F5 A5, then G5 B5.
  s.chords =
      "Cmaj7 | Em7 | Am7 | F G | Cmaj7 | Em7 | Dm7 | G7sus4 G7 |"
      "Fmaj7 | G | Em7 | Am7 | Dm7 | G | Cmaj7 | G7";
  const std::string tune =
      "E5 - G5 - B5 - G5 - | E5 - - - D5 E5 G5 - | A5 - G5 - E5 - C5 - | F5 - A5 - G5 - B5 - |"
      "C6 - B5 - G5 - E5 - | G5 - - - B5 - D6 - | C6 - A5 - F5 - D5 - | D5 - - - . . . . |"
      "A5 - C6 - E6 - C6 - | B5 - - - G5 - D5 - | E5 - G5 - B5 - D6 - | C6 - - - A5 - . . |"
      "F5 - A5 - D6 - C6 A5 | B5 - - - G5 - B5 D6 | E6 - D6 - C6 - B5 G5 | F5 - D5 - B4 - D5 - |";
  s.parts = {
      Melody(Instrument::Marimba, tune, 0.45, -0.2, 0.25, 0.25),
      Melody(Instrument::Pluck, tune, 0.18, 0.3, 0.3, 0.2, "00000000 11111111"),
      Pattern(PartKind::Chord, Instrument::EPiano, "x - - - . . x - . . x - . . . .", 4, 0.14, 0.1, 0.3, 4),
      Pattern(PartKind::Bass, Instrument::Bass, "1 - - 1 5 - . . 8 - - 5 3 - . .", 4, 0.45, 0.0, 0.03, 3),
      Drum(Instrument::Kick, "X . . . . . . . x . x . . . . .", 0.6),
      Drum(Instrument::Snare, ". . . . x . . . . . . . x . . .", 0.25, 0.05, 0.15),
      Drum(Instrument::Hat, "x . o . x . o . x . o . x . o .", 0.22, 0.3),
      Drum(Instrument::Shaker, "o o x o o o x o o o x o o o x o", 0.07, -0.3),
  };
  return s;
}
