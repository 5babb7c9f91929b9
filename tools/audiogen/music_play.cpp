// The menu and the two timed-game tracks: bright and bouncy, then faster and urgent.
#include "music.h"

// The three tune sections are 8 bars of 8 steps each, so together they make the 192 tokens that 24
// bars need. A section can be swapped or repeated only if the total, the chart and s.bars still
// agree.
Song TitleSong() {
  // C major, 124 bpm, 24 bars: a hummable mallet tune over a light pop groove.
  Song s;
  s.bpm = 124;
  s.bars = 24;
  s.seed = 11;
  s.transpose = 2;  // sits in D
  // "G/B" keeps G as the chord root but puts B in the bass, so the bass line steps down C, B, A
  // over the first three bars.
  s.chords =
      "C | G/B | Am | F | C | G | F | G |"
      "C | G/B | Am | F | C | G | F | G |"
      "F | G | Em | Am | Dm | G | C | G7";
  // Each section ends with a bar line, which also keeps its last token apart from the first of the
  // next section when the strings are added.
  const std::string a =
      "E5 - G5 - C6 - G5 - | D5 - G5 - B5 - A5 G5 | C5 - E5 - A5 - G5 E5 | F5 - - - . . E5 F5 |"
      "G5 - E5 - C6 - G5 E5 | D5 - B4 - D5 G5 A5 B5 | C6 - A5 - F5 - A5 C6 | B5 - - - D6 - . . |";
  const std::string a2 =
      "E5 - G5 - C6 - G5 - | D5 - G5 - B5 - A5 G5 | C5 - E5 - A5 - G5 E5 | F5 - - - . . E5 F5 |"
      "G5 - E5 - C6 - D6 E6 | D6 - B5 - G5 - A5 B5 | A5 - C6 - D6 - C6 A5 | G5 - - - . . . . |";
  const std::string b =
      "A5 - A5 G5 A5 - C6 - | B5 - B5 A5 B5 - D6 - | G5 - E5 - B4 - E5 G5 | A5 - - - . . G5 A5 |"
      "F5 - A5 - D6 - C6 A5 | B5 - G5 - D5 - G5 B5 | C6 - G5 - E5 - G5 C6 | B5 - D6 - F5 - D5 B4 |";
  // The masks build the arrangement in step with the sections: marimba alone for the first 8 bars,
  // glockenspiel added from bar 9, harp from bar 17. The open hat's 8-digit mask repeats, giving
  // one hit in every fourth bar. In the piano pattern the "-" after the opening rest is silent
  // too, since a hold only lengthens a note before it.
  s.parts = {
      Melody(Instrument::Marimba, a + a2 + b, 0.55, -0.15, 0.25, 0.25),
      Melody(Instrument::Glock, a + a2 + b, 0.12, 0.3, 0.35, 0.3, "00000000 11111111 11111111"),
      Pattern(PartKind::Bass, Instrument::Bass, "1 - . 1 5 - 8 5", 2, 0.5, 0.0, 0.03, 3),
      Pattern(PartKind::Chord, Instrument::EPiano, ". - x - . x - . ", 2, 0.16, 0.1, 0.3, 4),
      Pattern(PartKind::Arp, Instrument::Pluck, "0 2 1 2 3 2 1 2 0 2 1 2 3 2 4 2", 4, 0.12, 0.4, 0.3, 4,
              "00000000 00000000 11111111", 0.3),
      Drum(Instrument::Kick, "X . . . . . x . x . . . . . . .", 0.7),
      Drum(Instrument::Clap, ". . . . x . . . . . . . x . . .", 0.3, 0.0, 0.2),
      Drum(Instrument::Hat, "x . o . x . o . x . o . x . o x", 0.3, 0.3),
      Drum(Instrument::Shaker, "o o x o o o x o o o x o o o x o", 0.12, -0.35),
      Drum(Instrument::OpenHat, ". . . . . . . . . . . . . . x .", 0.12, 0.3, 0.1, "00010001"),
  };
  return s;
}

Song NormalModeSong() {
  // F major, 108 bpm, 20 bars: a relaxed groove that stays out of the player's way;
  // the tune rests every other phrase so it never tires.
  Song s;
  s.bpm = 108;
  s.bars = 20;
  s.seed = 23;
  // Odd sixteenths come 0.022 s late. That moves the hat's ghost hits on steps 3, 7, 11 and 15,
  // while the arpeggio, which uses even steps only, stays straight.
  s.swing = 0.16;
  // Rows of 8, 8 and 4 bars match the three tune sections. The closing C7 leads back to the
  // opening Fmaj7 when the song loops.
  s.chords =
      "Fmaj7 | Am7 | Bbmaj7 | C7sus4 C7 | Fmaj7 | Dm7 | Gm7 | C7 |"
      "Bbmaj7 | C | Am7 | Dm7 | Gm7 | Am7 | Bbmaj7 | C7sus4 C7 |"
      "Fmaj7 | Dm7 | Gm7 | C7";
  const std::string a =
      "C5 - F5 - A5 - G5 F5 | E5 - - - C5 - . . | D5 - F5 - A5 - C6 - | Bb5 - - - G5 - . . |"
      "A5 - C6 - A5 - F5 - | D5 - F5 - A5 - G5 F5 | G5 - Bb5 - D6 - C6 Bb5 | C6 - - - . . . . |";
  const std::string b =
      "D6 - C6 Bb5 A5 - F5 - | G5 - - - E5 - C5 - | E5 - A5 - C6 - E6 - | D6 - - - A5 - F5 - |"
      "Bb5 - A5 G5 F5 - D5 - | E5 - A5 - C6 - A5 - | D6 - C6 - Bb5 - A5 - | G5 - - - . . . . |";
  const std::string end =
      "A5 - - - F5 - C5 - | D5 - F5 - A5 - C6 - | Bb5 - G5 - D5 - F5 - | E5 - - - G5 - . . |";
  // Both masks have 20 digits, one per bar, so neither repeats inside the song. The marimba plays
  // bars 1-16 and the flute 9-20: they share the second section, and the flute has the last four
  // bars to itself.
  s.parts = {
      Melody(Instrument::Marimba, a + b + end, 0.45, -0.2, 0.25, 0.3, "11111111 11111111 0000"),
      Melody(Instrument::Flute, a + b + end, 0.2, 0.2, 0.3, 0.2, "00000000 11111111 1111"),
      Pattern(PartKind::Bass, Instrument::Bass, "1 - . 5 8 - 5 . 1 - . 1 5 - 3 .", 4, 0.5, 0.0, 0.03, 3),
      Pattern(PartKind::Chord, Instrument::EPiano, ". . x . . x . . . . x . . . x .", 4, 0.15, 0.15, 0.3, 4),
      Pattern(PartKind::Arp, Instrument::Pluck, "0 . 2 . 1 . 3 . 2 . 4 . 3 . 1 .", 4, 0.1, -0.4, 0.3, 5, "",
              0.35),
      Drum(Instrument::Kick, "X . . . . . . x . . x . . . . .", 0.6),
      Drum(Instrument::Snare, ". . . . x . . . . . . . x . . o", 0.28, 0.05, 0.15),
      Drum(Instrument::Hat, "x . x o x . x o x . x o x . x o", 0.24, 0.3),
      Drum(Instrument::Shaker, ". o x o . o x o . o x o . o x o", 0.1, -0.3),
  };
  return s;
}

Song SpeedModeSong() {
  // A minor, 148 bpm, 24 bars: driving bass, four-on-the-floor, a nervy square lead.
  Song s;
  s.bpm = 148;
  s.bars = 24;
  s.seed = 37;
  s.roomLevel = 0.25;
  // Half a beat, 0.2 s at 148 bpm, equals one step of the tune, so the repeats fall on the
  // eighth-note grid and add to the drive.
  s.echoBeats = 0.5;
  // The first two rows are the same because the first tune section is played twice over them. Each
  // row ends on E7, whose G# the tune also uses, pulling back to A minor.
  s.chords =
      "Am | F | C | G | Am | F | G | E7 |"
      "Am | F | C | G | Am | F | G | E7 |"
      "F | G | Em | Am | F | G | Am | E7";
  const std::string a =
      "A5 - E5 - A5 - B5 C6 | A5 - F5 - C5 - F5 A5 | G5 - E5 - C6 - E5 G5 | B5 - G5 - D5 - G5 B5 |"
      "C6 - B5 - A5 - E5 - | F5 - A5 - C6 - A5 F5 | D6 - C6 - B5 - G5 - | G#5 - E5 - B4 - G#5 B5 |";
  const std::string b =
      "A5 - C6 - A5 - F5 - | B5 - D6 - B5 - G5 - | G5 - E5 - B5 - G5 - | A5 - - - E5 - C5 - |"
      "C6 - A5 - F5 - C6 - | D6 - B5 - G5 - D6 - | E6 - C6 - A5 - C6 - | B5 - G#5 - E5 - D5 - |";
  // The repeated section changes colour through its masks: marimba in bars 1-8, square lead in
  // 9-16, both in 17-24. The toms play only in bars 8, 16 and 24, as a fill into the next section
  // or the loop start, tuned to 140 Hz in place of the default 120. The bass has no holds, so it
  // strikes afresh on every eighth: over Am its steps 1 and 8 give MIDI 45 and 57.
  s.parts = {
      Melody(Instrument::Lead, a + a + b, 0.3, 0.0, 0.15, 0.3, "00000000 11111111 11111111"),
      Melody(Instrument::Marimba, a + a + b, 0.4, -0.2, 0.15, 0.2, "11111111 00000000 11111111"),
      Pattern(PartKind::Bass, Instrument::Bass, "1 1 8 1 1 8 1 8", 2, 0.5, 0.0, 0.02, 3),
      Pattern(PartKind::Arp, Instrument::Pluck, "0 1 2 3 2 1 0 1 0 1 2 3 4 3 2 1", 4, 0.12, 0.35, 0.2, 4, "",
              0.25),
      Pattern(PartKind::Chord, Instrument::Pad, "x - - - - - - -", 2, 0.1, -0.2, 0.4, 4),
      Drum(Instrument::Kick, "X . . . x . . . X . . . x . . .", 0.7),
      Drum(Instrument::Clap, ". . . . x . . . . . . . x . . .", 0.3, 0.0, 0.15),
      Drum(Instrument::Hat, "x . x o x . x o x . x o x . x o", 0.24, 0.3),
      Drum(Instrument::OpenHat, ". . x . . . x . . . x . . . x .", 0.08, -0.3),
      Drum(Instrument::Tom, ". . . . . . . . . . . . x . x x", 0.35, -0.2, 0.1, "00000001", 140),
  };
  return s;
}
