#pragma once
#include <array>
#include <memory>

#include "shell/screen.h"

class AudioClip;
class ArcadeScreen;
class BaseImage;
class BitmapText;
class ClassicScreen;
class CreditsPanel;
class Effect;
class Framework;
class GameData;
class HighscoresPanel;
class HowToPlayPanel;
class Layer;
class LayerStack;
class MenuPanel;
class OptionsPanel;
class PanelHost;
class PlayerNamePanel;
class PlayersPanel;
class PuzzleScreen;
class QuitPanel;
class RelaxScreen;
class StaticImage;
class TiledImage;
class TimeModePanel;
class TransitionScreen;

// The hub of the game, directly above the splash screen for the whole run: the title,
// the four mode buttons with a blurb each, how to play, the players (the welcome box
// with the current player's name), options, high scores, credits and quit. It makes
// the four mode screens once and moves to them through the transition screen; the
// Classic and Arcade buttons first ask for the time mode. At a first start without
// players it asks for a name before anything else.
class MainMenuScreen : public Screen {
 public:
  // The menu's buttons, in the order clicks are tested.
  enum Button : int {
    kClassic,
    kArcade,
    kPuzzle,
    kRelax,
    kHowToPlay,
    kChangePlayer,
    kOptions,
    kHighscores,
    kCredits,
    kQuit,
    kHidden,
    kButtonCount
  };
  // Which game the time-mode question is for (the game-mode numbers).
  static constexpr int kPendingArcade = 1, kPendingClassic = 2;

  static std::shared_ptr<MainMenuScreen> Create(const std::shared_ptr<Framework>& framework,
                                                std::shared_ptr<GameData> gameData, int value);

  void Start() override;
  void Reset() override {}
  void Leave() override;
  void Resume() override;
  void Pause() override;
  void Input() override;
  void Update() override;
  void Draw() override;
  void Switch() override {}
  void Proceed() override {}
  void GoBack() override {}

  void CreateModeScreens();
  void LeaveModeScreens();
  void CreatePanels();
  void FreePanels();
  void UpdatePanels();
  void UpdatePanelStates();
  void DrawPanels();
  bool AnyPanelReady() const;
  bool AnyPanelCovered() const;
  bool AnyPanelVisible() const;
  void ResetWelcomeScales();
  void ResetHowToPlayScales();
  void ShowBlurb(const std::shared_ptr<BitmapText>& blurb, int fadePrevious);
  void ShowWelcome();
  void DimIn();
  void DimOut();

  // What tests look at.
  const std::shared_ptr<StaticImage>& GetButton(Button b) const { return buttons_[size_t(b)]; }
  const std::shared_ptr<BitmapText>& GetBlurb(int mode) const { return blurbs_[size_t(mode)]; }
  const std::shared_ptr<BitmapText>& GetPlayerNameLabel() const { return nameLabel_; }
  const std::shared_ptr<StaticImage>& GetWelcomeText() const { return welcomeText_; }
  const std::shared_ptr<ClassicScreen>& GetClassicScreen() const { return classic_; }
  const std::shared_ptr<ArcadeScreen>& GetArcadeScreen() const { return arcade_; }
  const std::shared_ptr<PuzzleScreen>& GetPuzzleScreen() const { return puzzle_; }
  const std::shared_ptr<RelaxScreen>& GetRelaxScreen() const { return relax_; }
  const std::shared_ptr<TransitionScreen>& GetTransition() const { return transition_; }
  const std::shared_ptr<PlayersPanel>& GetPlayersPanel() const { return playersPanel_; }
  const std::shared_ptr<HowToPlayPanel>& GetHowToPlayPanel() const { return howToPlayPanel_; }
  const std::shared_ptr<OptionsPanel>& GetOptionsPanel() const { return optionsPanel_; }
  const std::shared_ptr<HighscoresPanel>& GetHighscoresPanel() const { return highscoresPanel_; }
  const std::shared_ptr<CreditsPanel>& GetCreditsPanel() const { return creditsPanel_; }
  const std::shared_ptr<QuitPanel>& GetQuitPanel() const { return quitPanel_; }
  const std::shared_ptr<TimeModePanel>& GetTimeModePanel() const { return timeModePanel_; }
  const std::shared_ptr<PlayerNamePanel>& GetPlayerNamePanel() const { return playerNamePanel_; }
  const std::shared_ptr<PanelHost>& GetPanelHost() const { return panels_; }
  int GetPendingGameMode() const { return pendingGameMode_; }

 private:
  std::shared_ptr<Framework> Fw() const;
  void BuildLayout();
  void ShowCurrentPlayerName();
  // The remembered player index kept inside the player list.
  void ClampPlayerIndex();
  void StartTransitionTo(const std::shared_ptr<Screen>& target);
  void StartTimedGame(int timeMode);
  // The button step; true when a button was clicked.
  bool ButtonStep(int mx, int my);
  void HoverStep(int mx, int my);
  // The hover step's visit of the buttons, up to the first event.
  void HoverEdges(int mx, int my);
  // Every button the pointer has left back to rest: tweened, or at once where nobody
  // sees it (behind the closed curtain).
  void RestButtonsAwayFrom(int mx, int my, bool atOnce);
  void OpenPanel(const std::shared_ptr<MenuPanel>& panel);
  void Grow(Button b);
  void RestButton(Button b);
  void ScaleTo(const std::shared_ptr<BaseImage>& image, float scale, float p1 = 100, float p2 = 50);
  void FadeTo(const std::shared_ptr<BaseImage>& image, float alpha);
  void Play(const std::shared_ptr<AudioClip>& clip);

  std::shared_ptr<TransitionScreen> transition_;
  std::shared_ptr<ClassicScreen> classic_;
  std::shared_ptr<ArcadeScreen> arcade_;
  std::shared_ptr<PuzzleScreen> puzzle_;
  std::shared_ptr<RelaxScreen> relax_;
  std::weak_ptr<Framework> framework_;
  std::weak_ptr<MainMenuScreen> self_;
  std::shared_ptr<GameData> gameData_;

  std::shared_ptr<LayerStack> layers_;
  std::array<std::shared_ptr<Layer>, 4> layer_;
  std::shared_ptr<TiledImage> leftBackdrop_, rightBackdrop_;
  std::array<std::shared_ptr<StaticImage>, kButtonCount> buttons_;
  // Labels by button; the Change Player and hidden buttons have none.
  std::array<std::shared_ptr<StaticImage>, kButtonCount> labels_;
  std::shared_ptr<StaticImage> title_, welcomeText_, changePlayerText_;
  std::shared_ptr<BitmapText> nameLabel_;
  std::array<std::shared_ptr<BitmapText>, 4> blurbs_;
  std::shared_ptr<BitmapText> previousBlurb_, currentBlurb_;
  std::shared_ptr<Effect> blurbFadeOut_, blurbFadeIn_;
  std::shared_ptr<AudioClip> clickSound_, hoverSound_, titleMusic_;

  std::shared_ptr<PanelHost> panels_;
  std::shared_ptr<PlayersPanel> playersPanel_;
  std::shared_ptr<HowToPlayPanel> howToPlayPanel_;
  std::shared_ptr<OptionsPanel> optionsPanel_;
  std::shared_ptr<HighscoresPanel> highscoresPanel_;
  std::shared_ptr<CreditsPanel> creditsPanel_;
  std::shared_ptr<QuitPanel> quitPanel_;
  std::shared_ptr<TimeModePanel> timeModePanel_;
  std::shared_ptr<PlayerNamePanel> playerNamePanel_;

  int pendingGameMode_ = 0;
};
