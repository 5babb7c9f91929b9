#pragma once
// A player of the whole game: finds the main menu behind the splash, opens modes and
// panels, answers what the game asks, and plays each mode with the board bots, all
// through Hands. It watches the game on every frame and notes every broken invariant
// with the frame it was seen at; a test prints them with its seed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/bots/board_bots.h"
#include "support/bots/hands.h"
#include "support/bots/panel_bot.h"

class BaseImage;
class Drawable;
class Framework;
class GameData;
class Grid;
class LevelModeScreen;
class MainMenuScreen;
class MenuPanel;
class PlayerNamePanel;
class PuzzleScreen;
class RelaxScreen;
class Screen;
class StaticImage;

namespace game_test {

using wimsels_bots::Hands;

enum class Mode { kClassic, kArcade, kPuzzle, kRelax };
const char* ModeName(Mode mode);

struct Fault {
  std::string what;
  int64_t frame = 0;
};

class GamePlayer {
 public:
  // Frames a screen may go without reaching the state awaited (a minute of play).
  static constexpr int kPatience = 3600;

  GamePlayer(Hands& hands, std::shared_ptr<Framework> framework, std::shared_ptr<GameData> gameData,
             int64_t seed);

  // The menu is on top, its curtain open, no panel showing.
  bool ReachMenu(int maxFrames = 3000);
  bool AtMenu() const;
  MainMenuScreen& Menu() const { return *menu_; }
  const std::shared_ptr<MainMenuScreen>& MenuPtr() const { return menu_; }

  // First run: the name-required panel, a typed name, OK.
  bool EnterFirstName(const std::string& name);
  // Types a name into a name panel and waits until the field shows it.
  bool TypeName(PlayerNamePanel& panel, const std::string& name);
  // From the menu into a mode (Classic and Arcade answer the time question: 1 Normal,
  // 2 Speed) until its screen is on top and the curtain is open.
  bool StartMode(Mode mode, int timeMode = 1);
  // The screen of a mode, as the menu made it.
  std::shared_ptr<Screen> ModeScreen(Mode mode) const;
  bool ModeOnTop(Mode mode) const;

  // Plays the mode on top until done() holds or maxFrames pass, answering its panels:
  // the tutorial is closed, the continue question answered with continueYes, a board
  // without moves scrambled, the results sent to the main menu.
  bool Play(Mode mode, const std::function<bool()>& done, int maxFrames);
  // One step of play in the mode on top: a move, a panel answered, or a frame.
  void PlayStep(Mode mode);
  // The in-game menu's Main Menu (the game saved on the way), back at the menu.
  bool LeaveToMenu(Mode mode);
  // Opens the in-game menu and resumes, as a player who looked and went on.
  bool MenuRoundTrip(Mode mode);

  // Puzzle: the puzzles of the shown group solved through the pointer with the stored
  // solutions, until count are solved or the group runs out; the number solved.
  int SolvePuzzles(int count);

  // Menu panels.
  bool ClickMenuButton(int button);
  bool WaitReady(const MenuPanel& panel, int maxFrames = 600);
  bool WaitHidden(const MenuPanel& panel, int maxFrames = 600);
  bool Click(const std::shared_ptr<StaticImage>& button);

  bool continueYes = true;
  // Frames the player looks at a resting main board before a move.
  int thinkFrames = 0;
  // Watches the game on every frame (the hands' watcher calls it).
  void Check();
  // The effect count at the idle menu must stay what it was the first time.
  void CheckMenuBaseline();
  const std::vector<Fault>& Faults() const { return faults_; }
  std::string FaultReport(int64_t seed) const;
  // What the screen on top shows, for a message.
  std::string Describe() const;

  wimsels_bots::RotateBot rotate;
  wimsels_bots::SwapBot swap;
  wimsels_bots::BonusBot bonus;
  wimsels_bots::FireBot fire;
  wimsels_bots::PanelBot panels;
  Hands& hands;

 private:
  void Note(const std::string& what);
  void CheckGrid(const Grid& grid, const char* name);
  void CheckStage(const std::string& name, int value, bool waitsOnInput);
  void CheckEffects();
  // Answers the panel a level-mode screen shows; true when one was answered.
  bool AnswerLevelPanels(LevelModeScreen& screen);
  bool AnswerRelaxPanels(RelaxScreen& screen);
  bool AnswerPuzzlePanels(PuzzleScreen& screen);

  std::shared_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  std::shared_ptr<MainMenuScreen> menu_;
  std::vector<Fault> faults_;
  std::map<std::string, std::pair<int, int64_t>> stages_;
  int menuBaseline_ = -1;
  struct SeenSprite {
    std::weak_ptr<BaseImage> sprite;
    std::string where;
  };
  std::map<const Drawable*, SeenSprite> seenSprites_;
};

}  // namespace game_test
