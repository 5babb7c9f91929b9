// The name entry: typing, its two limits, the two notices and what Ok and Cancel store.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "data/profiles.h"
#include "panel_fixture.h"
#include "panels/name_notice_panels.h"
#include "panels/player_name_panel.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"

namespace {

using panel_test::PanelFixture;

// Feeds key events and clicks to a hosted name panel and checks the typed text, the caret
// position, the panel's result and the stored players. Keys pass through a sampled keyboard into
// the typed text, and Ok either stores that text as a player or covers the panel with one of two
// notices. A result of 2 means that the name was stored, 1 that the panel was left by Cancel or
// the close box, and 0 that there is no answer yet. The helpers set the modes before loading,
// prepare the text before opening, and leave time for a keyboard sample after each key.
class NamePanelTest : public PanelFixture {
 protected:
  // A name panel in the given modes, hosted and faded in with an empty text.
  std::shared_ptr<PlayerNamePanel> OpenNamePanel(int editMode = 0, int nameRequired = 0) {
    auto panel = PlayerNamePanel::Create(fw_, gd_);
    panel->SetEditMode(editMode);
    panel->SetNameRequired(nameRequired);
    panel->Load();
    screen_->host->Add(panel);
    panel->PrepareNewName();
    panel->StartCaretBlink();
    OpenAndWait(panel, PanelHost::Opening::kFadeIn);
    return panel;
  }
  // One key pressed and released, then enough frames for one keyboard sample.
  void TypeKey(int code) {
    Tap(code);
    Frames(6);
  }
  void TypeText(const std::string& text) {
    for (char c : text) {
      const bool capital = c >= 'A' && c <= 'Z';
      // A letter key has the code of its capital, so 'b' (98) becomes 66, the code of 'B'.
      // Capitals are made by holding the left Shift around the key, which comes out right only
      // while Caps Lock is off.
      const int code = c >= 'a' && c <= 'z' ? c - 32 : c;
      if (capital) platform::In().OnKey(platform::kKeyLeftShift, true);
      TypeKey(code);
      if (capital) platform::In().OnKey(platform::kKeyLeftShift, false);
    }
  }
  void AddPlayers(std::initializer_list<const char*> names) {
    // A new player goes to the front of the list, so the name given last ends up at index 0.
    for (const char* name : names) gd_->profiles->AddPlayer(name);
  }
  int Glyph(char c) const { return gd_->fontMandingo->GetGlyphWidth(c); }
  float CaretX(const PlayerNamePanel& panel) const { return panel.GetCaret()->GetX(); }
};

TEST_F(NamePanelTest, TypingLettersDigitsSpaceShiftCapsLockAndBackspace) {
  auto panel = OpenNamePanel();
  platform::Input& in = platform::In();
  TypeKey('A');
  in.OnKey(platform::kKeyLeftShift, true);
  TypeKey('B');
  in.OnCapsLock(true);
  TypeKey('C');  // Caps Lock with Shift: small
  in.OnKey(platform::kKeyLeftShift, false);
  TypeKey('D');         // Caps Lock alone: capital
  in.OnKey(161, true);  // the right Shift changes nothing
  TypeKey('E');
  in.OnKey(161, false);
  in.OnCapsLock(false);
  TypeKey(platform::kKeySpace);
  TypeKey('7');
  EXPECT_EQ(panel->GetTypedName(), "aBcDE 7");
  // The caret stands one glyph width further for each character. Multiplying the width of 'a'
  // serves for the whole mixed text because the test font gives these characters equal widths.
  EXPECT_FLOAT_EQ(CaretX(*panel), float(PlayerNamePanel::kCaretHome + 7 * Glyph('a')));
  TypeKey(platform::kKeyBackspace);
  TypeKey(platform::kKeyBackspace);
  EXPECT_EQ(panel->GetTypedName(), "aBcDE");
  EXPECT_FLOAT_EQ(CaretX(*panel), float(PlayerNamePanel::kCaretHome + 5 * Glyph('a')));
  // Backspace on an empty text does nothing.
  for (int i = 0; i < 7; ++i) TypeKey(platform::kKeyBackspace);
  EXPECT_EQ(panel->GetTypedName(), "");
  EXPECT_FLOAT_EQ(CaretX(*panel), float(PlayerNamePanel::kCaretHome));
}

// Keys as a typist's fingers move them: each event at its time in milliseconds from the
// first, run at every phase of the keyboard's sampling (one sample every 6 frames).
TEST_F(NamePanelTest, PressTimingsGiveTheTextTypedAtEveryPhaseOfTheSampling) {
  // One key edge: the key with this code goes down or up at the given time after the case starts.
  struct Event {
    int ms;
    int code;
    bool down;
  };
  struct Case {
    const char* what;
    std::string before;
    std::vector<Event> events;
    // What the text must be (a regular expression: a long hold repeats 4 or 5 times,
    // as the samples fall).
    const char* after;
  };
  const int shift = platform::kKeyLeftShift, bs = platform::kKeyBackspace;
  // The second-long holds show one rule from two sides: the first action comes at once and 4 or 5
  // repeats follow. That types 5 or 6 letters, and it takes 5 or 6 of the 8 letters away, so
  // "abc?" accepts both "abc" and "ab".
  const std::vector<Case> cases = {
      {"b then a, overlapping", "", {{0, 'B', 1}, {40, 'A', 1}, {70, 'B', 0}, {110, 'A', 0}}, "ba"},
      {"a then b, overlapping", "", {{0, 'A', 1}, {40, 'B', 1}, {70, 'A', 0}, {110, 'B', 0}}, "ab"},
      {"the same key twice", "", {{0, 'O', 1}, {50, 'O', 0}, {70, 'O', 1}, {120, 'O', 0}}, "oo"},
      {"a tap of one frame", "", {{0, 'Q', 1}, {17, 'Q', 0}}, "q"},
      {"a slow tap of 150 ms", "", {{0, 'A', 1}, {150, 'A', 0}}, "a"},
      {"held 450 ms, under the repeat delay", "", {{0, 'A', 1}, {450, 'A', 0}}, "a"},
      {"held a second: repeats once per sample after the delay", "", {{0, 'A', 1}, {1000, 'A', 0}}, "a{5,6}"},
      {"a quick Shift", "", {{0, shift, 1}, {20, 'A', 1}, {50, 'A', 0}, {70, shift, 0}}, "A"},
      {"Bob at speed, Shift let go while B is still down",
       "",
       {{0, shift, 1},
        {10, 'B', 1},
        {60, shift, 0},
        {70, 'O', 1},
        {90, 'B', 0},
        {140, 'O', 0},
        {150, 'B', 1},
        {200, 'B', 0}},
       "Bob"},
      {"Backspace between letters",
       "",
       {{0, 'A', 1},
        {40, 'A', 0},
        {50, 'B', 1},
        {80, 'B', 0},
        {90, bs, 1},
        {120, bs, 0},
        {130, 'C', 1},
        {170, 'C', 0}},
       "ac"},
      {"Backspace tapped for 150 ms", "abc", {{0, bs, 1}, {150, bs, 0}}, "ab"},
      {"Backspace held a second", "abcdefgh", {{0, bs, 1}, {1000, bs, 0}}, "abc?"},
  };
  auto panel = OpenNamePanel();
  platform::In().OnMouseMove(5, 5);  // away from every button: no hover edge takes a frame
  Frames(2);
  for (const Case& c : cases) {
    for (int phase = 0; phase < 6; ++phase) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(phase) + " frames after a sample");
      panel->SetTypedName(c.before);
      // Wait for a frame in which the keyboard has just been sampled, so that the frames run next
      // put a known distance of 0 to 5 frames between that sample and the first event.
      RunUntil([&] { return panel->GetLastKeyTime() == platform::Millisecs(); });
      Frames(phase);
      const int64_t start = platform::Millisecs();
      size_t next = 0;
      while (next < c.events.size()) {
        // Events that are due go in before the frame runs, so its input step already sees them.
        // Time moves in steps of 17 ms, so an event at 40 ms goes in at 51 ms, and two events
        // close together can enter before the same frame.
        for (; next < c.events.size() && start + c.events[next].ms <= platform::Millisecs(); ++next)
          platform::In().OnKey(c.events[next].code, c.events[next].down);
        Frame();
      }
      // Twelve frames cover two samples, so the last press has been read whatever the phase.
      Frames(12);
      EXPECT_TRUE(std::regex_match(panel->GetTypedName(), std::regex(c.after)))
          << "typed '" << panel->GetTypedName() << "', wanted " << c.after;
      // The caret must agree with the text actually typed, which may differ in length from phase
      // to phase for the long holds.
      EXPECT_FLOAT_EQ(CaretX(*panel),
                      float(PlayerNamePanel::kCaretHome) + panel->GetTypedText()->LineWidth(0));
    }
  }
}

TEST_F(NamePanelTest, TheWidthLimitHoldsAtTheCaretEvenWhileTheCaretBlinksOff) {
  auto panel = OpenNamePanel();
  // The caret stays hidden, as in the off half of its blink, so it is never drawn.
  panel->GetCaret()->SetVisible(0);
  for (int i = 0; i < 40; ++i) {
    // Hidden again before each key, since the blinking could have shown the caret during the
    // frames of the previous one.
    panel->GetCaret()->SetVisible(0);
    TypeKey('W');
  }
  const std::string full = panel->GetTypedName();
  ASSERT_FALSE(full.empty());
  const float caretRight = CaretX(*panel) + float(Glyph('|'));
  // A character is taken as long as the caret's right edge is still short of the limit, so the
  // text may run past it by less than one glyph. These two checks pin that down: the edge has
  // reached the limit now and had not reached it one letter earlier.
  EXPECT_GE(caretRight, float(PlayerNamePanel::kNameRightEnd)) << "stopped at the limit";
  EXPECT_LT(caretRight - float(Glyph('w')), float(PlayerNamePanel::kNameRightEnd))
      << "and not before it: the last character was still taken";
  EXPECT_FLOAT_EQ(CaretX(*panel),
                  float(PlayerNamePanel::kCaretHome) + float(full.size()) * float(Glyph('w')));
  TypeKey(platform::kKeyBackspace);
  EXPECT_EQ(panel->GetTypedName().size(), full.size() - 1) << "Backspace still works at the limit";
  // Removing one character brings the caret back below the limit, so exactly one more fits and the
  // text is the same as before.
  TypeKey('W');
  EXPECT_EQ(panel->GetTypedName(), full);
}

TEST_F(NamePanelTest, KeysPressedBeforeThePanelOpenedAreNotTyped) {
  auto panel = PlayerNamePanel::Create(fw_, gd_);
  panel->Load();
  screen_->host->Add(panel);
  panel->PrepareNewName();
  // Both keys are pressed and released before the panel opens. If they were kept, they would be
  // typed at the first sample after the panel is ready, which the 12 frames below leave time for.
  Tap('X');
  Tap(platform::kKeySpace);
  OpenAndWait(panel, PanelHost::Opening::kFadeIn);
  Frames(12);
  EXPECT_EQ(panel->GetTypedName(), "");
}

TEST_F(NamePanelTest, AnEmptyOrBlankNameShowsTheNoNameNoticeAndComesBackAsTyped) {
  auto panel = OpenNamePanel();
  const auto& notice = panel->GetNoNamePanel();
  for (const std::string blanks : {"", "   "}) {
    SCOPED_TRACE("typed '" + blanks + "'");
    TypeText(blanks);
    ClickOn(*panel->GetOkButton().picture);
    // Ok gives no result to the host for a blank name. The panel stays open, covered by its
    // notice, and becomes ready again once the notice has been answered.
    EXPECT_EQ(panel->GetResult(), 0);
    EXPECT_TRUE(panel->IsCovered());
    RunUntil([&] { return notice->IsReady(); });
    EXPECT_FALSE(panel->IsVisible()) << "the name panel hides under the notice";
    EXPECT_EQ(notice->GetMessage()->GetLines(0), "Please enter a name for");
    EXPECT_EQ(notice->GetMessage()->GetLines(1), " storing saved games.");
    // One pass answers with Ok and the other with the close box, so both ways out of the notice
    // are tried.
    ClickOn(blanks.empty() ? *notice->GetOkButton().picture : *notice->GetCloseBox().picture);
    RunUntil([&] { return panel->IsReady(); });
    EXPECT_FALSE(panel->IsCovered());
    EXPECT_EQ(notice->GetResult(), 0) << "the name panel took the notice's answer";
    EXPECT_EQ(panel->GetTypedName(), blanks) << "the typed text is left as it was";
    EXPECT_EQ(panel->GetResult(), 0);
    EXPECT_EQ(gd_->profiles->GetPlayerCount(), 0);
  }
  // The caret blinks again.
  int shown = 0, hidden = 0;
  // Seventy frames are about 1.2 seconds. The checks ask only that both halves of the blink occur,
  // not how long each one lasts.
  for (int i = 0; i < 70; ++i) {
    Frame();
    (panel->GetCaret()->IsVisible() ? shown : hidden)++;
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(hidden, 0);
}

TEST_F(NamePanelTest, ANameAnotherPlayerHasShowsTheNameExistsNoticeLetterCaseCounts) {
  AddPlayers({"Ann", "Bob"});
  auto panel = OpenNamePanel();
  TypeText("Bob");
  ClickOn(*panel->GetOkButton().picture);
  const auto& notice = panel->GetNameExistsPanel();
  RunUntil([&] { return notice->IsReady(); });
  EXPECT_EQ(notice->GetMessage()->GetLines(1), "         already exists!");
  ClickOn(*notice->GetOkButton().picture);
  RunUntil([&] { return panel->IsReady(); });
  // The notice left "Bob" in the field, so three Backspaces are needed before the new name.
  for (int i = 0; i < 3; ++i) TypeKey(platform::kKeyBackspace);
  TypeText("bob");
  ClickOn(*panel->GetOkButton().picture);
  // The result must be read straight after the click, because the screen's next input step takes
  // it and sets it back to 0.
  EXPECT_EQ(panel->GetResult(), 2);
  // "bob" joins "Bob" and "Ann" as a third player, since names that differ in letter case are
  // different names.
  ASSERT_EQ(gd_->profiles->GetPlayerCount(), 3);
  EXPECT_EQ(gd_->profiles->GetPlayerName(0), "bob") << "a new player goes first";
  EXPECT_EQ(panel->GetTypedName(), "bob") << "Ok leaves the text in place";
}

TEST_F(NamePanelTest, BlanksAroundANameAreNotStored) {
  auto panel = OpenNamePanel();
  TypeText(" Cy ");
  ClickOn(*panel->GetOkButton().picture);
  EXPECT_EQ(panel->GetResult(), 2);
  // The blanks are typed like any other characters and dropped when the name is stored, so " Cy "
  // becomes "Cy".
  EXPECT_EQ(gd_->profiles->GetPlayerName(0), "Cy");
}

TEST_F(NamePanelTest, EditModeKeepsTheSameNameAndRefusesAnother) {
  AddPlayers({"Ann", "Bob"});  // Bob first, Ann second
  // The player object and its score are kept to show later that renaming changes this player in
  // place and does not replace it.
  auto player = gd_->profiles->GetPlayer(0);
  player->GetClassicNormalGame()->SetScore(1234);
  auto panel = PlayerNamePanel::Create(fw_, gd_);
  panel->SetEditMode(1);
  panel->Load();
  screen_->host->Add(panel);
  // Renaming is prepared with the player's index and present name, so the field starts filled and
  // the caret stands behind the third letter.
  panel->PrepareRename(0, "Bob");
  EXPECT_FLOAT_EQ(CaretX(*panel), float(PlayerNamePanel::kCaretHome + 3 * Glyph('B')));
  OpenAndWait(panel, PanelHost::Opening::kFadeIn);
  ClickOn(*panel->GetOkButton().picture);
  // A player's own name does not count as taken, though the list contains it. "Ann" is refused
  // further down because it belongs to the other player.
  EXPECT_EQ(panel->GetResult(), 2) << "the unchanged name is stored again";
  RunUntil([&] { return !panel->IsVisible(); });

  panel->PrepareRename(0, "Bob");
  OpenAndWait(panel, PanelHost::Opening::kFadeIn);
  for (int i = 0; i < 3; ++i) TypeKey(platform::kKeyBackspace);
  TypeText("Ann");
  ClickOn(*panel->GetOkButton().picture);
  EXPECT_EQ(panel->GetResult(), 0);
  RunUntil([&] { return panel->GetNameExistsPanel()->IsReady(); });
  ClickOn(*panel->GetNameExistsPanel()->GetOkButton().picture);
  RunUntil([&] { return panel->IsReady(); });
  // The refused "Ann" is still in the field, so one Backspace and an "a" turn it into "Ana", which
  // is free.
  TypeKey(platform::kKeyBackspace);
  TypeText("a");
  ClickOn(*panel->GetOkButton().picture);
  EXPECT_EQ(panel->GetResult(), 2);
  EXPECT_EQ(gd_->profiles->GetPlayerName(0), "Ana");
  EXPECT_EQ(gd_->profiles->GetPlayer(0), player) << "the same player, with its saved games";
  EXPECT_EQ(player->GetClassicNormalGame()->GetScore(), 1234);
}

TEST_F(NamePanelTest, CancelClearsTheTextAndTheCloseBoxLeavesIt) {
  auto panel = OpenNamePanel();
  TypeText("Dee");
  ClickOn(*panel->GetCancelButton().picture);
  EXPECT_EQ(panel->GetResult(), 1);
  // Cancel empties the field and takes the caret home at once, before the panel has faded out.
  EXPECT_EQ(panel->GetTypedName(), "");
  EXPECT_FLOAT_EQ(CaretX(*panel), float(PlayerNamePanel::kCaretHome));
  RunUntil([&] { return !panel->IsVisible(); });
  OpenAndWait(panel, PanelHost::Opening::kFadeIn);
  TypeText("Dee");
  ClickOn(*panel->GetCloseBox().picture);
  EXPECT_EQ(panel->GetResult(), 1);
  // Both ways of leaving gave the host the same result, and neither stored the typed name.
  EXPECT_EQ(gd_->profiles->GetPlayerCount(), 0);
}

TEST_F(NamePanelTest, NameRequiredModeHasOnlyOkAndAnInertCloseBox) {
  auto panel = OpenNamePanel(0, 1);
  EXPECT_FALSE(panel->GetCancelButton().picture->IsVisible());
  EXPECT_FALSE(panel->GetCancelButton().label->IsVisible());
  EXPECT_EQ(panel->GetOkButton().picture->GetXInt(), 330);
  ClickOn(*panel->GetCloseBox().picture);
  // The hidden Cancel button must not react where it would have stood. After three more frames the
  // panel is still ready and without a result, so neither click closed it.
  ClickOn(*panel->GetCancelButton().picture);
  Frames(3);
  EXPECT_EQ(panel->GetResult(), 0);
  EXPECT_TRUE(panel->IsReady());
  // With nothing typed, Ok still leads to the notice and back, so a valid name is the way out that
  // this mode leaves.
  ClickOn(*panel->GetOkButton().picture);
  RunUntil([&] { return panel->GetNoNamePanel()->IsReady(); });
  ClickOn(*panel->GetNoNamePanel()->GetOkButton().picture);
  RunUntil([&] { return panel->IsReady(); });
  TypeText("Eve");
  ClickOn(*panel->GetOkButton().picture);
  EXPECT_EQ(panel->GetResult(), 2);
  EXPECT_EQ(gd_->profiles->GetPlayerName(0), "Eve");
}

}  // namespace
