// The main menu's frame: panel results, the buttons, the hovers and the blurbs.
#include <algorithm>

#include "data/options.h"
#include "data/profiles.h"
#include "foundation/audio_clip.h"
#include "modes/arcade_screen.h"
#include "modes/classic_screen.h"
#include "modes/main_menu_screen.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "panels/credits_panel.h"
#include "panels/highscores_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/options_panel.h"
#include "panels/panel_host.h"
#include "panels/player_name_panel.h"
#include "panels/players_panel.h"
#include "panels/quit_panel.h"
#include "panels/time_mode_panel.h"
#include "platform/input.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/transition_screen.h"

namespace {

// Steps and easing shared by the hover scalings, so that a button and its label move in time.
constexpr int kScaleSteps = 25, kScaleEase = 29;
constexpr int kFadeSteps = 30, kFadeEase = 14;

}  // namespace

void MainMenuScreen::Input() {
  platform::Input& in = platform::In();

  // Panel results, the first that is set.
  if (playersPanel_->GetResult() == 2) {
    gameData_->options->SetLastPlayerIndex(playersPanel_->GetSelectedIndex());
    ClampPlayerIndex();
    ShowCurrentPlayerName();
    playersPanel_->SetResult(0);
    DimOut();
  } else if (timeModePanel_->GetResult() == 10 || timeModePanel_->GetResult() == 20) {
    const int timeMode = timeModePanel_->GetResult() == 10 ? 1 : 2;
    StartTimedGame(timeMode);
    pendingGameMode_ = 0;
    timeModePanel_->SetResult(0);
    DimOut();
  } else if (playerNamePanel_->GetResult() == 2) {
    // The first player: an index remembered from an older options file would name a
    // player who is not there.
    ClampPlayerIndex();
    ShowCurrentPlayerName();
    playerNamePanel_->SetResult(0);
    SetInputEnabled(1);
    DimOut();
  } else {
    bool any = false;
    for (const std::shared_ptr<MenuPanel>& panel : std::initializer_list<std::shared_ptr<MenuPanel>>{
             playersPanel_, howToPlayPanel_, timeModePanel_, highscoresPanel_, optionsPanel_, creditsPanel_,
             quitPanel_}) {
      if (panel->GetResult() != 0) {
        panel->SetResult(0);
        any = true;
      }
    }
    if (any) {
      DimOut();
      // A cancelled players panel may still have renamed or removed players; the label
      // follows the player the index names now.
      ShowCurrentPlayerName();
    }
  }

  // A panel still sliding in is modal as well: a click on Puzzle now would start a game
  // under a half-open panel.
  if (panels_->RouteInput(!IsInputEnabled())) return;

  const int mx = in.MouseX(), my = in.MouseY();
  if (!ButtonStep(mx, my)) HoverStep(mx, my);
  in.FlushMouse();
}

// Dims the menu behind the panel; Input lifts the dim again when the panel's result is handled.
void MainMenuScreen::OpenPanel(const std::shared_ptr<MenuPanel>& panel) {
  panel->OpenFromBottom(0);
  DimIn();
}

void MainMenuScreen::StartTransitionTo(const std::shared_ptr<Screen>& target) {
  transition_->SetScreens(self_.lock(), target);
  // The flags are cleared before the replace flag is set, since the other order would wipe it. The
  // slimes are started before the transition is pushed on top of this screen.
  transition_->SetAllFlags(0);
  transition_->SetReplaceFlag(1);
  transition_->StartSlimesIn();
  Fw()->PushScreen(transition_, 0);
}

// Anything but kPendingClassic starts Arcade. The time mode is set between Reset and NewGame, so
// the new game begins with it already known.
void MainMenuScreen::StartTimedGame(int timeMode) {
  ClampPlayerIndex();
  if (pendingGameMode_ == kPendingClassic) {
    classic_->Reset();
    classic_->SetTimeMode(timeMode);
    classic_->NewGame();
    StartTransitionTo(classic_);
  } else {
    arcade_->Reset();
    arcade_->SetTimeMode(timeMode);
    arcade_->NewGame();
    StartTransitionTo(arcade_);
  }
}

// Returns true when a click was taken, which tells Input to leave out the hovers for this frame.
bool MainMenuScreen::ButtonStep(int mx, int my) {
  // Every button but the hidden one is tested the same way; the first clicked acts.
  int clicked = -1;
  // kHidden is the last button, so stopping before it covers all the others. Where two overlap,
  // the earlier in the enum wins.
  for (int b = 0; b < kHidden; ++b) {
    if (buttons_[size_t(b)]->ClickedAt(mx, my)) {
      clicked = b;
      break;
    }
  }
  if (clicked < 0) {
    // The hidden button takes its click only in the developer's run mode.
    if (Fw()->IsRunMode1() && buttons_[kHidden]->ClickedAt(mx, my)) {
      Play(clickSound_);
      return true;
    }
    return false;
  }
  switch (clicked) {
    case kClassic:
    case kArcade: {
      const bool classic = clicked == kClassic;
      // The choice is kept here until the time mode panel answers. Both modes share that panel,
      // and exactly one of its two titles is shown.
      pendingGameMode_ = classic ? kPendingClassic : kPendingArcade;
      timeModePanel_->GetClassicTitle()->SetVisible(classic ? 1 : 0);
      timeModePanel_->GetArcadeTitle()->SetVisible(classic ? 0 : 1);
      OpenPanel(timeModePanel_);
      Play(clickSound_);
      break;
    }
    case kPuzzle:
      // Puzzle and Relax ask for no time mode, so they start at once instead of opening a panel.
      Play(clickSound_);
      ClampPlayerIndex();
      puzzle_->Reset();
      puzzle_->NewSession();
      StartTransitionTo(puzzle_);
      break;
    case kRelax:
      Play(clickSound_);
      ClampPlayerIndex();
      relax_->Reset();
      relax_->NewSession();
      StartTransitionTo(relax_);
      break;
    case kHowToPlay:
      OpenPanel(howToPlayPanel_);
      Play(clickSound_);
      break;
    case kChangePlayer:
      // The list, the highlighted row (at most the seventh), the first visible player and
      // the highlight bar, all from the remembered player.
      playersPanel_->Prepare(gameData_->options->GetLastPlayerIndex());
      OpenPanel(playersPanel_);
      Play(clickSound_);
      break;
    case kOptions:
      // The panel is filled before it opens, so it slides in with the current settings.
      optionsPanel_->LoadSettings();
      OpenPanel(optionsPanel_);
      Play(clickSound_);
      break;
    case kHighscores:
      highscoresPanel_->ShowMainMenuLabel();
      OpenPanel(highscoresPanel_);
      Play(clickSound_);
      break;
    case kCredits:
      OpenPanel(creditsPanel_);
      Play(clickSound_);
      break;
    case kQuit:
      OpenPanel(quitPanel_);
      Play(clickSound_);
      break;
    default:
      break;
  }
  return true;
}

// ---- hovers and blurbs ----

void MainMenuScreen::ScaleTo(const std::shared_ptr<BaseImage>& image, float scale, float p1, float p2) {
  // A missing image is skipped, because the Change Player button has no label but goes through the
  // same helpers.
  if (image) Fw()->AddEffect(ScaleToTween::Create(image, scale, scale, kScaleSteps, kScaleEase, {p1, p2}));
}

void MainMenuScreen::FadeTo(const std::shared_ptr<BaseImage>& image, float alpha) {
  Fw()->AddEffect(FadeToTween::Create(image, alpha, kFadeSteps, kFadeEase, {0, 0}));
}

// The button grows more than its label, 1.2 against 1.1.
void MainMenuScreen::Grow(Button b) {
  ScaleTo(labels_[size_t(b)], 1.1f);
  ScaleTo(buttons_[size_t(b)], 1.2f);
}

void MainMenuScreen::RestButton(Button b) {
  ScaleTo(labels_[size_t(b)], 1.0f);
  ScaleTo(buttons_[size_t(b)], 1.0f);
}

void MainMenuScreen::ResetWelcomeScales() {
  // The name label rests at 0.7, the scale it is built with, not at 1.0 like the others.
  ScaleTo(nameLabel_, 0.7f);
  ScaleTo(welcomeText_, 1.0f);
  ScaleTo(changePlayerText_, 1.0f);
  ScaleTo(buttons_[kChangePlayer], 1.0f);
}

void MainMenuScreen::ResetHowToPlayScales() { RestButton(kHowToPlay); }

// Cross-fades from the current blurb to the given one. A null blurb only fades the old one out,
// which is how the welcome texts return; fadePrevious 0 leaves the old one hidden.
void MainMenuScreen::ShowBlurb(const std::shared_ptr<BitmapText>& blurb, int fadePrevious) {
  for (const auto& b : blurbs_) b->SetVisible(0);
  welcomeText_->SetVisible(0);
  nameLabel_->SetVisible(0);
  changePlayerText_->SetVisible(0);
  previousBlurb_ = currentBlurb_;
  currentBlurb_ = blurb;
  if (previousBlurb_ && fadePrevious != 0) {
    // The loop above hid this blurb too, so it is shown again at full alpha for its way out.
    previousBlurb_->SetVisible(1);
    previousBlurb_->SetAlpha(1.0f);
    blurbFadeOut_ = FadeToTween::Create(previousBlurb_, 0.0f, kFadeSteps, kFadeEase, {0, 0});
    Fw()->AddEffect(blurbFadeOut_);
  }
  if (currentBlurb_) {
    currentBlurb_->SetVisible(1);
    currentBlurb_->SetAlpha(0.0f);
    blurbFadeIn_ = FadeToTween::Create(currentBlurb_, 1.0f, kFadeSteps, kFadeEase, {0, 0});
    Fw()->AddEffect(blurbFadeIn_);
  }
}

void MainMenuScreen::ShowWelcome() {
  // HoverStep may call this every frame; without the early return the fade would start over each
  // time.
  if (welcomeText_->IsVisible()) return;
  // ShowBlurb hides the three welcome texts as well, so they are made visible after it.
  ShowBlurb(nullptr, 1);
  for (const std::shared_ptr<BaseImage>& image :
       std::initializer_list<std::shared_ptr<BaseImage>>{welcomeText_, nameLabel_, changePlayerText_}) {
    image->SetVisible(1);
    image->SetAlpha(0.0f);
    FadeTo(image, 1.0f);
  }
}

void MainMenuScreen::HoverStep(int mx, int my) {
  HoverEdges(mx, my);
  // The step ends at the first button with an event, and a button the pointer rests in
  // is one; a button left in the same frame (a flick from one button onto another)
  // would keep its size while the pointer stays.
  RestButtonsAwayFrom(mx, my, false);
}

void MainMenuScreen::RestButtonsAwayFrom(int mx, int my, bool atOnce) {
  for (int i = kClassic; i <= kQuit; ++i) {
    const Button b = Button(i);
    if (!buttons_[size_t(i)]->MouseLeft(mx, my)) continue;
    if (!atOnce) {
      if (b == kChangePlayer) {
        ResetWelcomeScales();
      } else {
        RestButton(b);
      }
      continue;
    }
    if (b == kChangePlayer) {
      nameLabel_->SetScale(0.7f, 0.7f);
      welcomeText_->SetScale(1.0f, 1.0f);
      changePlayerText_->SetScale(1.0f, 1.0f);
    }
    if (labels_[size_t(i)]) labels_[size_t(i)]->SetScale(1.0f, 1.0f);
    buttons_[size_t(i)]->SetScale(1.0f, 1.0f);
  }
}

void MainMenuScreen::HoverEdges(int mx, int my) {
  auto showWelcomeGroup = [this] {
    for (const auto& b : blurbs_) b->SetVisible(0);
    welcomeText_->SetVisible(1);
    nameLabel_->SetVisible(1);
    changePlayerText_->SetVisible(1);
  };
  for (int i = kClassic; i <= kQuit; ++i) {
    const Button b = Button(i);
    StaticImage& button = *buttons_[size_t(i)];
    const bool modeButton = b <= kRelax;
    if (button.MouseEntered(mx, my)) {
      Play(hoverSound_);
      if (modeButton) {
        ShowBlurb(blurbs_[size_t(i)], 1);
        ResetWelcomeScales();
        if (b == kPuzzle || b == kRelax) ResetHowToPlayScales();
        Grow(b);
      } else if (b == kHowToPlay) {
        ShowWelcome();
        ResetWelcomeScales();
        Grow(b);
        for (Button small : {kOptions, kHighscores, kCredits, kQuit}) RestButton(small);
      } else if (b == kChangePlayer) {
        ShowWelcome();
        ScaleTo(nameLabel_, 0.8f);
        ScaleTo(welcomeText_, 1.1f);
        ScaleTo(changePlayerText_, 1.1f);
        ScaleTo(buttons_[kChangePlayer], 1.2f);
      } else {
        Grow(b);
        // The neighbours of the small buttons shrink back as the pointer slides along.
        if (b == kOptions) RestButton(kHighscores);
        if (b == kHighscores) {
          RestButton(kOptions);
          RestButton(kCredits);
        }
        if (b == kCredits) {
          RestButton(kHighscores);
          RestButton(kQuit);
        }
        if (b == kQuit) RestButton(kCredits);
      }
      return;
    }
    if (button.Contains(mx, my)) {
      if (modeButton) {
        const std::shared_ptr<BitmapText>& blurb = blurbs_[size_t(i)];
        // A blurb that faded out under a resting pointer comes back.
        if (blurbFadeOut_ && blurbFadeIn_ && blurbFadeOut_->IsFinished() && blurbFadeIn_->IsFinished() &&
            blurb->GetAlpha() <= 0.0f) {
          ShowBlurb(blurb, 0);
        }
        return;
      }
      if (b == kHowToPlay || b == kChangePlayer) {
        showWelcomeGroup();
        return;
      }
      // The small buttons have no inside case: the step goes on.
    } else if (button.MouseLeft(mx, my)) {
      if (b == kChangePlayer) {
        ResetWelcomeScales();
      } else {
        RestButton(b);
      }
      return;
    }
  }
  for (const auto& b : blurbs_) b->SetVisible(0);
  ShowWelcome();
}
