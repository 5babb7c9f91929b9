/*
 * Plays the game through simulated mouse and keyboard input and records what goes wrong on the
 * way. The walks run frames through hands until a condition on the live screens holds or a frame
 * budget is spent, and report the outcome. Check is installed as the watch callback of hands and
 * examines boards, stages and effects; its findings collect in faults_ without stopping play.
 * ReachMenu has to find menu_ first, because the menu and mode walks use it without a test for
 * null.
 */
#include "game_player.h"

#include <set>
#include <sstream>
#include <typeinfo>

#include "board/board.h"
#include "board/click_board.h"
#include "board/grid_item.h"
#include "board/rotate_board.h"
#include "board/swap_board.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/puzzles.h"
#include "modes/arcade_screen.h"
#include "modes/classic_screen.h"
#include "modes/level_mode_screen.h"
#include "modes/main_menu_screen.h"
#include "modes/puzzle_grid.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "modes/solution_turns.h"
#include "panels/continue_panel.h"
#include "panels/game_menu_panel.h"
#include "panels/game_saved_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/no_moves_left_panel.h"
#include "panels/options_panel.h"
#include "panels/panel_host.h"
#include "panels/player_name_panel.h"
#include "panels/results_panel.h"
#include "panels/time_mode_panel.h"
#include "scene/base_image.h"
#include "scene/bitmap_text.h"
#include "scene/colour_rect.h"
#include "scene/effect.h"
#include "scene/effect_list.h"
#include "scene/static_image.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "shell/splash_screen.h"
#include "support/bots/puzzle_moves.h"

namespace game_test {

namespace {

// No tween at all counts as open, the same as one that has run out.
bool CurtainOpen(const Framework& fw) { return !fw.curtainOutTween || fw.curtainOutTween->IsFinished(); }

// Gives null for an absent screen as well as for one of another type, so a single if can both test
// and bind.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<Screen>& screen) {
  return std::dynamic_pointer_cast<T>(screen);
}

}  // namespace

const char* ModeName(Mode mode) {
  switch (mode) {
    case Mode::kClassic:
      return "Classic";
    case Mode::kArcade:
      return "Arcade";
    case Mode::kPuzzle:
      return "Puzzle";
    case Mode::kRelax:
      return "Relax";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

// Each bot has its own random stream, so extra draws by one do not shift the choices of another.
// The factor 7 keeps the streams of neighbouring seeds apart: seed 1 gives 8 to 12, seed 2 gives
// 15 to 19.
GamePlayer::GamePlayer(Hands& h, std::shared_ptr<Framework> framework, std::shared_ptr<GameData> gameData,
                       int64_t seed)
    : rotate(seed * 7 + 1),
      swap(seed * 7 + 2),
      bonus(seed * 7 + 3),
      fire(seed * 7 + 4),
      panels(seed * 7 + 5),
      hands(h),
      framework_(std::move(framework)),
      gameData_(std::move(gameData)) {
  // The callback holds a bare this, so hands must not call it once this object is gone.
  hands.watch = [this] { Check(); };
}

void GamePlayer::Note(const std::string& what) {
  // One note per kind of fault is enough to reproduce it; a flood would hide the rest.
  for (const Fault& f : faults_) {
    // Whole texts are compared, so a note with another number or cell in it is a new fault. A
    // repeated one keeps the frame at which it was first seen.
    if (f.what == what) return;
  }
  faults_.push_back({what, hands.FramesRun()});
}

// Empty when nothing was noted, so a caller can compare it with an empty string.
std::string GamePlayer::FaultReport(int64_t seed) const {
  std::ostringstream out;
  for (const Fault& f : faults_) out << "seed " << seed << " frame " << f.frame << ": " << f.what << "\n";
  return out.str();
}

// ---------------------------------------------------------------------------------
// Watching

void GamePlayer::CheckGrid(const Grid& grid, const char* name) {
  if (!wimsels_bots::KindsMatchItems(grid)) Note(std::string(name) + ": grid kinds differ from its items");
  // The phases exclude one another, so at most one flag may be set. A grid that is not a Board has
  // no phases to look at.
  if (const auto* board = dynamic_cast<const Board*>(&grid); board && wimsels_bots::PhaseFlags(*board) > 1)
    Note(std::string(name) + ": more than one phase flag set");
}

// Looks for a sequence that has stopped moving. The wait starts anew when the value changes, is 0
// (idle), or the game is waiting for the player. A stage 3 first seen at frame 100 and still there
// is noted at the first check past frame 100 + kPatience.
void GamePlayer::CheckStage(const std::string& name, int value, bool waitsOnInput) {
  // These are references into the map entry, so what is assigned below is remembered for the next
  // call.
  auto& [last, since] = stages_[name];
  if (value != last || value == 0 || waitsOnInput) {
    last = value;
    since = hands.FramesRun();
    return;
  }
  if (hands.FramesRun() - since > kPatience) {
    Note(name + " stuck at stage " + std::to_string(value));
    // Starts another full wait, so a stage that stays stuck is not noted again on each check.
    since = hands.FramesRun();
  }
}

// Finds running effects that act on sprites whose item has left its grid. It first gathers the
// sprites all watched grids hold now, then looks up the drawables of each running effect among
// those seen earlier. A grid not gathered here is not watched, and a sprite moving from a watched
// grid into such a one would be noted by mistake.
void GamePlayer::CheckEffects() {
  // The sprites of the items stored in every grid the game shows or can show.
  std::set<const Drawable*> held;
  auto collect = [&](const Grid* grid, const char* name) {
    if (grid == nullptr) return;
    for (int y = 0; y < grid->Rows(); ++y) {
      for (int x = 0; x < grid->Cols(); ++x) {
        auto item = grid->GetItem(x, y, 0);
        if (!item || !item->GetSprite()) continue;
        held.insert(item->GetSprite().get());
        // Overwritten on each pass, so the text names the last cell the sprite was seen in. The
        // reference is weak; a strong one would keep removed sprites alive and spoil the test
        // below.
        seenSprites_[item->GetSprite().get()] = {
            item->GetSprite(), std::string(name) + " (" + std::to_string(x) + "," + std::to_string(y) +
                                   ") kind " + std::to_string(item->GetKind()) +
                                   (item->IsDead() ? " dead" : "")};
      }
    }
  };
  auto collectHowToPlay = [&](const std::shared_ptr<HowToPlayPanel>& panel) {
    if (!panel) return;
    collect(panel->GetRotateBoard().get(), "how-to-play rotate");
    collect(panel->GetSwapBoard().get(), "how-to-play swap");
  };
  // Before ReachMenu has found the menu there are no screens to ask, and ModeScreen would
  // dereference null.
  if (!menu_) return;
  collectHowToPlay(menu_->GetHowToPlayPanel());
  // The two modes share one screen class. A screen that does not exist yet comes back null and is
  // skipped.
  for (Mode mode : {Mode::kClassic, Mode::kArcade}) {
    auto screen = As<LevelModeScreen>(ModeScreen(mode));
    if (!screen) continue;
    collect(screen->GetMainBoard().get(), "main");
    collect(screen->GetBonusBoard().get(), "bonus");
    if (screen->GetGameMenu()) collectHowToPlay(screen->GetGameMenu()->GetHowToPlayPanel());
  }
  if (auto relax = menu_->GetRelaxScreen()) {
    collect(relax->GetBoard().get(), "relax");
    if (relax->GetGameMenu()) collectHowToPlay(relax->GetGameMenu()->GetHowToPlayPanel());
  }
  if (auto puzzle = menu_->GetPuzzleScreen()) {
    collect(puzzle->GetBoard().get(), "puzzle");
    for (int k = 1; k <= 4; ++k) collect(puzzle->GetPreview(k).get(), "preview");
    if (puzzle->GetGameMenu()) collectHowToPlay(puzzle->GetGameMenu()->GetHowToPlayPanel());
  }
  // A sprite once seen in a grid and still alive, but in no grid now, belongs to an
  // item that was removed: nothing may act on it any more.
  for (const auto& effect : framework_->GetEffects()->Effects()) {
    // An effect that has ended can still be in the list but no longer acts on anything.
    if (!effect || effect->IsFinished() || effect->IsStopped()) continue;
    // An effect can involve two drawables, and either may be the stale one.
    for (const Drawable* target : {effect->GetTarget().get(), effect->GetOther().get()}) {
      if (target == nullptr || held.count(target) != 0) continue;
      auto seen = seenSprites_.find(target);
      if (seen == seenSprites_.end()) continue;
      // The map is keyed by address, and a new drawable may get the address of a destroyed one.
      // Only if the remembered sprite is still alive is the target really that sprite.
      const auto alive = seen->second.sprite.lock();
      if (alive && alive.get() == target) {
        const Effect& e = *effect;
        Note(std::string("an effect (") + typeid(e).name() +
             ") acts on the sprite of an item no grid holds, last seen at " + seen->second.where);
      }
    }
  }
  // Expired entries cannot lead to a note, so dropping them only bounds the memory. It is done
  // past a size limit to spare the walk on ordinary frames, and erase hands back the next iterator
  // because the erased one is no longer valid.
  if (seenSprites_.size() > 4096) {
    for (auto it = seenSprites_.begin(); it != seenSprites_.end();) {
      it = it->second.sprite.expired() ? seenSprites_.erase(it) : std::next(it);
    }
  }
}

// Examines only the screen on top, apart from CheckEffects, which looks at the grids of all
// screens.
void GamePlayer::Check() {
  if (!menu_) return;
  const auto top = framework_->TopScreen();
  const bool panelShown = [&] {
    if (auto s = As<LevelModeScreen>(top)) return s->GetPanels()->AnyPanelVisible();
    if (auto s = As<RelaxScreen>(top)) return s->GetPanels()->AnyPanelVisible();
    if (auto s = As<PuzzleScreen>(top)) return s->AnyPanelVisible();
    // On other screens the value is not used, since no branch below matches them.
    return true;
  }();
  if (auto s = As<LevelModeScreen>(top)) {
    CheckGrid(*s->GetMainBoard(), "main board");
    CheckGrid(*s->GetBonusBoard(), "bonus board");
    // In play state 5 the bonus board is the one in use, so the main board must have no phase
    // running.
    if (s->GetPlayState() == 5 && wimsels_bots::PhaseFlags(*s->GetMainBoard()) != 0)
      Note("main board in a phase during a bonus round");
    // A level screen that is not the Classic one is taken as Arcade. The mode is part of the key,
    // so the two keep separate waits.
    const std::string name = ModeName(As<ClassicScreen>(top) ? Mode::kClassic : Mode::kArcade);
    CheckStage(name + " level-up", s->GetLevelUpStage(), panelShown);
    CheckStage(name + " bonus", s->GetBonusStage(), panelShown);
    CheckStage(name + " scramble", s->GetScrambleStage(), panelShown);
    CheckStage(name + " game over", s->GetGameOverStage(), panelShown);
    const Board& main = *s->GetMainBoard();
    // Board motion has no stage number, so busy is passed as 1 and resting as 0. A board that is
    // in play but does not come back to waiting for the player is then reported like a stuck
    // stage. Outside play state 1 the wait is held back.
    CheckStage(name + " move", main.IsPlaying() && !wimsels_bots::WaitsForPlayer(main) ? 1 : 0,
               panelShown || s->GetPlayState() != 1);
  } else if (auto r = As<RelaxScreen>(top)) {
    CheckGrid(*r->GetBoard(), "relax board");
    CheckStage("Relax sequence", r->GetSequenceStage(), panelShown);
    CheckStage("Relax scramble", r->GetScrambleStage(), panelShown);
  } else if (auto p = As<PuzzleScreen>(top)) {
    CheckGrid(*p->GetBoard(), "puzzle board");
    // Adding one tells a replay at stage 0 from no replay at all, which has to be passed as 0.
    CheckStage("Puzzle replay", p->IsReplaying() ? p->GetReplayStage() + 1 : 0, panelShown);
  }
  CheckEffects();
}

// Compares the number of effects at the idle menu with the number at the first visit. If the first
// visit had 12 and a later one has 13, something started in between was left running. Away from
// the idle menu the call does nothing.
void GamePlayer::CheckMenuBaseline() {
  if (!AtMenu()) return;
  // Let the hover and fade effects of arriving run out, without the pointer on a button.
  hands.MoveMouse(400, 590);
  hands.Frames(150);
  const int count = framework_->EffectCount();
  // A negative value means that no visit has been measured yet; the first one sets the standard.
  if (menuBaseline_ < 0) {
    menuBaseline_ = count;
  } else if (count != menuBaseline_) {
    Note("effects at the idle menu: " + std::to_string(count) + " after a round trip, " +
         std::to_string(menuBaseline_) + " the first time; " + Describe());
  }
}

// ---------------------------------------------------------------------------------
// The menu

bool GamePlayer::ReachMenu(int maxFrames) {
  // The search for the menu is repeated on each try until it succeeds, since the screen on top
  // changes during start-up. An open and ready player name panel also counts as arrival: AtMenu is
  // false while it shows, and EnterFirstName takes over from there.
  return hands.FramesUntil(
      [this] {
        if (!menu_) {
          auto splash = As<SplashScreen>(framework_->TopScreen());
          if (!splash) {
            // Under the transition or the menu itself: the splash is at the bottom.
            menu_ = As<MainMenuScreen>(framework_->TopScreen());
          } else {
            // While the splash is on top the menu is taken from it. If it has none yet, menu_
            // stays null and the next try looks again.
            menu_ = As<MainMenuScreen>(splash->GetMainMenu());
          }
        }
        return AtMenu() || (menu_ && framework_->TopScreen() == menu_ && CurtainOpen(*framework_) &&
                            menu_->GetPlayerNamePanel()->IsReady());
      },
      maxFrames);
}

// Stands for a menu whose buttons can be clicked: on top, transition over and no panel in front.
bool GamePlayer::AtMenu() const {
  return menu_ && framework_->TopScreen() == menu_ && CurtainOpen(*framework_) &&
         !menu_->GetPanelHost()->AnyPanelVisible();
}

// Used before clicking in a panel, because one that is visible need not be ready yet.
bool GamePlayer::WaitReady(const MenuPanel& panel, int maxFrames) {
  return hands.FramesUntil([&panel] { return panel.IsReady(); }, maxFrames);
}

bool GamePlayer::WaitHidden(const MenuPanel& panel, int maxFrames) {
  return hands.FramesUntil([&panel] { return !panel.IsVisible(); }, maxFrames);
}

// Button clicks share the panels bot, which keeps them out of the random streams used for moves.
bool GamePlayer::Click(const std::shared_ptr<StaticImage>& button) { return panels.Click(hands, button); }

bool GamePlayer::ClickMenuButton(int button) {
  return Click(menu_->GetButton(MainMenuScreen::Button(button)));
}

// Expects the name panel to be open or opening. The menu is awaited after the panel has gone, so
// that a true result means its buttons can be used.
bool GamePlayer::EnterFirstName(const std::string& name) {
  PlayerNamePanel& panel = *menu_->GetPlayerNamePanel();
  if (!WaitReady(panel)) return false;
  if (!TypeName(panel, name)) return false;
  if (!Click(panel.GetOkButton().picture)) return false;
  return WaitHidden(panel) && hands.FramesUntil([this] { return AtMenu(); }, 600);
}

bool GamePlayer::TypeName(PlayerNamePanel& panel, const std::string& name) {
  // A player watches the field and types on until it shows the whole name.
  hands.TypeKeys(name, 6);
  // The text on screen is compared, not the keys sent, so a lost or refused key ends in false
  // after 120 frames.
  return hands.FramesUntil([&] { return panel.GetTypedText()->GetLines(0) == name; }, 120);
}

// Needs menu_ to be set. The result may be null, which callers have to expect.
std::shared_ptr<Screen> GamePlayer::ModeScreen(Mode mode) const {
  switch (mode) {
    case Mode::kClassic:
      return menu_->GetClassicScreen();
    case Mode::kArcade:
      return menu_->GetArcadeScreen();
    case Mode::kPuzzle:
      return menu_->GetPuzzleScreen();
    case Mode::kRelax:
      return menu_->GetRelaxScreen();
  }
  return nullptr;
}

bool GamePlayer::ModeOnTop(Mode mode) const {
  return framework_->TopScreen() == ModeScreen(mode) && CurtainOpen(*framework_);
}

// True means that the screen is on top and its transition is over, so play can start at once. A
// time mode of 2 picks Speed and any other value Normal; Puzzle and Relax do not ask and ignore
// it.
bool GamePlayer::StartMode(Mode mode, int timeMode) {
  if (!hands.FramesUntil([this] { return AtMenu(); }, 600)) return false;
  // Indexed by the value of Mode, so the entries must keep the order of its enumerators.
  static constexpr MainMenuScreen::Button kButtons[] = {MainMenuScreen::kClassic, MainMenuScreen::kArcade,
                                                        MainMenuScreen::kPuzzle, MainMenuScreen::kRelax};
  if (!ClickMenuButton(kButtons[int(mode)])) return false;
  if (mode == Mode::kClassic || mode == Mode::kArcade) {
    TimeModePanel& question = *menu_->GetTimeModePanel();
    if (!WaitReady(question)) return false;
    if (!Click(timeMode == 2 ? question.GetSpeedButton().picture : question.GetNormalButton().picture))
      return false;
  }
  return hands.FramesUntil([&] { return ModeOnTop(mode); }, 1200);
}

// ---------------------------------------------------------------------------------
// Play

bool GamePlayer::AnswerLevelPanels(LevelModeScreen& screen) {
  auto tutorial = screen.GetGameMenu()->GetHowToPlayPanel();
  // The tutorial belongs to the game menu and is answered here only while that menu is hidden. The
  // close box is tried if the click on OK does not succeed.
  if (tutorial->IsReady() && !screen.GetGameMenu()->IsVisible())
    return Click(tutorial->GetOkButton()) || Click(tutorial->GetCloseBox());
  if (screen.GetContinuePanel()->IsReady()) {
    auto& c = *screen.GetContinuePanel();
    // The caller chooses through continueYes whether a saved game is taken up or a new one begun.
    return Click(continueYes ? c.GetYesButton().picture : c.GetNoButton().picture);
  }
  if (screen.GetNoMovesLeftPanel()->IsReady())
    return Click(screen.GetNoMovesLeftPanel()->GetScrambleButton().picture);
  if (screen.GetResultsPanel()->IsReady()) return Click(screen.GetResultsPanel()->GetMainMenuButton());
  if (screen.GetGameSavedPanel()->IsReady()) return Click(screen.GetGameSavedPanel()->GetOkButton().picture);
  // A menu left open is closed again so that play can go on.
  if (screen.GetGameMenu()->IsReady()) return Click(screen.GetGameMenu()->GetResumeButton());
  return false;
}

// Returns true only if a click was made, like its counterparts for the other screens; false tells
// PlayStep to go on looking for something to do.
bool GamePlayer::AnswerRelaxPanels(RelaxScreen& screen) {
  auto tutorial = screen.GetGameMenu()->GetHowToPlayPanel();
  if (tutorial->IsReady() && !screen.GetGameMenu()->IsVisible())
    return Click(tutorial->GetOkButton()) || Click(tutorial->GetCloseBox());
  if (screen.GetNoMovesLeftPanel()->IsReady())
    return Click(screen.GetNoMovesLeftPanel()->GetScrambleButton().picture);
  if (screen.GetGameSavedPanel()->IsReady()) return Click(screen.GetGameSavedPanel()->GetOkButton().picture);
  if (screen.GetGameMenu()->IsReady()) return Click(screen.GetGameMenu()->GetResumeButton());
  return false;
}

// There is no scramble question to answer here, only the tutorial, the saved notice and the game
// menu.
bool GamePlayer::AnswerPuzzlePanels(PuzzleScreen& screen) {
  auto tutorial = screen.GetGameMenu()->GetHowToPlayPanel();
  if (tutorial->IsReady() && !screen.GetGameMenu()->IsVisible())
    return Click(tutorial->GetOkButton()) || Click(tutorial->GetCloseBox());
  if (screen.GetGameSaved()->IsReady()) return Click(screen.GetGameSaved()->GetOkButton().picture);
  if (screen.GetGameMenu()->IsReady()) return Click(screen.GetGameMenu()->GetResumeButton());
  return false;
}

// Does one thing a player would do: answers a panel, makes a move, or lets a frame pass. The
// screen on top decides which, not the mode passed in.
void GamePlayer::PlayStep(Mode mode) {
  const auto top = framework_->TopScreen();
  if (auto s = As<LevelModeScreen>(top)) {
    if (AnswerLevelPanels(*s)) return;
    // A panel is in view but cannot be answered yet, so no move is tried behind it.
    if (s->GetPanels()->AnyPanelVisible()) {
      hands.Frames(1);
      return;
    }
    Board& main = *s->GetMainBoard();
    ClickBoard& round = *s->GetBonusBoard();
    if (wimsels_bots::WaitsForPlayer(main)) {
      // A player who looks before moving lets a Speed clock run: it counts only while
      // the board rests.
      if (thinkFrames > 0) {
        hands.Frames(thinkFrames);
        // The board may have stopped waiting during the pause, so it is asked again before a move
        // is made.
        if (!wimsels_bots::WaitsForPlayer(main)) return;
      }
      // The draw comes first, so firing is tried only when it gives 0. If the shot cannot be made,
      // the turn goes on with an ordinary move.
      const bool fired = fire.Random().Rand(0, 9) == 0 && fire.Play(hands, main);
      if (fired) return;
      // The kind of board decides the kind of move. If the bot finds none, control falls through
      // to the single frame at the end.
      if (auto* r = dynamic_cast<RotateBoard*>(&main)) {
        if (rotate.Play(hands, *r)) return;
      } else if (auto* w = dynamic_cast<SwapBoard*>(&main)) {
        if (swap.Play(hands, *w)) return;
      }
    } else if (wimsels_bots::WaitsForPlayer(round)) {
      if (bonus.Play(hands, round)) return;
    }
  } else if (auto r = As<RelaxScreen>(top)) {
    if (AnswerRelaxPanels(*r)) return;
    // The order matters: the bot moves as soon as it is called, so the panel and the board are
    // checked before it.
    if (!r->GetPanels()->AnyPanelVisible() && wimsels_bots::WaitsForPlayer(*r->GetBoard()) &&
        rotate.Play(hands, *r->GetBoard()))
      return;
  } else if (auto p = As<PuzzleScreen>(top)) {
    // Puzzles are not played at random; SolvePuzzles makes their moves.
    if (AnswerPuzzlePanels(*p)) return;
  }
  (void)mode;
  // When nothing else was done a frame still has to pass, because the loops that call this count
  // frames and would otherwise not end.
  hands.Frames(1);
}

// Repeats PlayStep until done holds. The budget is looked at between steps, so a step with a long
// pause can run past it.
bool GamePlayer::Play(Mode mode, const std::function<bool()>& done, int maxFrames) {
  const int64_t end = hands.FramesRun() + maxFrames;
  while (hands.FramesRun() < end) {
    if (done()) return true;
    PlayStep(mode);
  }
  // The last step may have brought about what was awaited, so it is tested once more before a
  // fault is noted.
  if (done()) return true;
  Note(std::string(ModeName(mode)) + ": what was awaited never came; " + Describe());
  return false;
}

// Puts the state of the top screen on one line for fault notes. It only reads, so it can be called
// at any point, even with no screen at all. The type names come from typeid, and their spelling
// depends on the compiler.
std::string GamePlayer::Describe() const {
  std::ostringstream out;
  const auto top = framework_->TopScreen();
  out << "top screen " << (top ? typeid(*top).name() : "none");
  auto board = [&out](const char* name, const Board& b) {
    out << "; " << name << " playing " << b.IsPlaying() << " levelling " << b.IsLevelingUp() << " scrambling "
        << b.IsScrambling() << " over " << b.IsGameOver() << " waits " << wimsels_bots::WaitsForPlayer(b)
        << " moves " << b.GetPossibleMoves().size() << " level " << b.GetLevel() << " (banner "
        << b.IsBannerBusy() << " tween " << b.AnyTweenRunning() << " dead " << b.AnyItemDead() << " popped "
        << b.WasPopped() << " cascade " << b.IsCascadePending() << " resolve " << b.IsResolvePending()
        << " match " << b.IsMatchCheckPending() << " collapse " << b.IsCollapsePending() << ")";
  };
  auto panel = [&out](const char* name, const MenuPanel& p) {
    // Hidden panels are left out, so a panel named in the text is one that is in view.
    if (p.IsVisible()) out << "; " << name << (p.IsReady() ? " ready" : " visible");
  };
  if (auto s = As<LevelModeScreen>(top)) {
    board("main", *s->GetMainBoard());
    board("bonus", *s->GetBonusBoard());
    out << "; play state " << s->GetPlayState() << " stages " << s->GetLevelUpStage() << "/"
        << s->GetBonusStage() << "/" << s->GetScrambleStage() << "/" << s->GetGameOverStage();
    panel("game menu", *s->GetGameMenu());
    panel("how to play", *s->GetGameMenu()->GetHowToPlayPanel());
    panel("continue", *s->GetContinuePanel());
    panel("results", *s->GetResultsPanel());
    panel("no moves", *s->GetNoMovesLeftPanel());
    panel("saved", *s->GetGameSavedPanel());
  } else if (auto r = As<RelaxScreen>(top)) {
    board("relax", *r->GetBoard());
    out << "; stages " << r->GetSequenceStage() << "/" << r->GetScrambleStage();
    panel("game menu", *r->GetGameMenu());
    panel("how to play", *r->GetGameMenu()->GetHowToPlayPanel());
    panel("no moves", *r->GetNoMovesLeftPanel());
    panel("saved", *r->GetGameSavedPanel());
  } else if (auto z = As<PuzzleScreen>(top)) {
    board("puzzle", *z->GetBoard());
    out << "; stage " << z->GetSequenceStage() << " replaying " << z->IsReplaying() << " input "
        << z->IsInputEnabled() << " panels " << z->AnyPanelVisible();
    panel("game menu", *z->GetGameMenu());
    panel("how to play", *z->GetGameMenu()->GetHowToPlayPanel());
    panel("saved", *z->GetGameSaved());
  }
  // What the running effects act on, by kind, for a count that does not come back.
  std::map<std::string, int> kinds;
  for (const auto& effect : framework_->GetEffects()->Effects()) {
    if (!effect) continue;
    const Effect& e = *effect;
    const Drawable* target = effect->GetTarget().get();
    // Counts effects by their own type and that of their target, so a pile of leftovers shows up
    // as one entry with a high number.
    kinds[std::string(typeid(e).name()) + " on " + (target ? typeid(*target).name() : "nothing")]++;
  }
  out << "; effects";
  for (const auto& [kind, n] : kinds) out << " " << n << "x " << kind;
  return out.str();
}

// Opens the game menu of a mode and resumes. True means that the menu has gone again, or that it
// did not open at all.
bool GamePlayer::MenuRoundTrip(Mode mode) {
  std::shared_ptr<StaticImage> button;
  std::shared_ptr<GameMenuPanel> gameMenu;
  const auto screen = ModeScreen(mode);
  if (auto s = As<LevelModeScreen>(screen)) {
    button = s->GetMenuButton();
    gameMenu = s->GetGameMenu();
  } else if (auto r = As<RelaxScreen>(screen)) {
    button = r->GetMenuButton();
    gameMenu = r->GetGameMenu();
  } else if (auto p = As<PuzzleScreen>(screen)) {
    button = p->GetMenuButton();
    gameMenu = p->GetGameMenu();
  }
  if (!button || !Click(button)) return false;
  // A click while nothing is in play opens nothing; that is no fault of the round trip.
  if (!hands.FramesUntil([&] { return gameMenu->IsReady(); }, 120)) return !gameMenu->IsVisible();
  if (!Click(gameMenu->GetResumeButton())) return false;
  return WaitHidden(*gameMenu);
}

// Works as a loop that looks afresh at what is showing and does one thing about it. The usual path
// is menu button, main menu button, saved notice, main menu. Since no step relies on the one
// before, a click that was missed is simply made again until kPatience frames are spent.
bool GamePlayer::LeaveToMenu(Mode mode) {
  const int64_t end = hands.FramesRun() + kPatience;
  const auto screen = ModeScreen(mode);
  std::shared_ptr<StaticImage> button;
  std::shared_ptr<GameMenuPanel> gameMenu;
  std::shared_ptr<GameSavedPanel> saved;
  if (auto s = As<LevelModeScreen>(screen)) {
    button = s->GetMenuButton();
    gameMenu = s->GetGameMenu();
    saved = s->GetGameSavedPanel();
  } else if (auto r = As<RelaxScreen>(screen)) {
    button = r->GetMenuButton();
    gameMenu = r->GetGameMenu();
    saved = r->GetGameSavedPanel();
  } else if (auto p = As<PuzzleScreen>(screen)) {
    button = p->GetMenuButton();
    gameMenu = p->GetGameMenu();
    saved = p->GetGameSaved();
  }
  // Also covers a mode whose screen does not exist; past this point the screen is known to be one
  // of the three types.
  if (!gameMenu) return false;
  while (hands.FramesRun() < end && !AtMenu()) {
    // Another screen is on top, such as a transition, so there is nothing to click yet.
    if (framework_->TopScreen() != screen) {
      hands.Frames(1);
    } else if (saved->IsReady()) {
      Click(saved->GetOkButton().picture);
    } else if (gameMenu->IsReady()) {
      // If the main menu is refused for now, resuming lets the branch below play on until it is
      // allowed.
      if (gameMenu->GetMainMenuRefused()) {
        Click(gameMenu->GetResumeButton());
      } else {
        Click(gameMenu->GetMainMenuButton());
      }
    } else if (auto level = As<LevelModeScreen>(screen); level && level->GetResultsPanel()->IsReady()) {
      Click(level->GetResultsPanel()->GetMainMenuButton());
    } else if (!gameMenu->IsVisible() && !saved->IsVisible()) {
      // The menu button answers only while a board is in play; until then the game
      // is played on (a bonus round refuses the main menu, so it is played out).
      const bool inPlay = [&] {
        if (auto s = As<LevelModeScreen>(screen))
          return s->GetMainBoard()->IsPlaying() && !s->GetPanels()->AnyPanelVisible();
        if (auto r = As<RelaxScreen>(screen))
          return r->GetBoard()->IsPlaying() && !r->GetPanels()->AnyPanelVisible();
        // The cast cannot give null here, because the other two types have been ruled out.
        return !As<PuzzleScreen>(screen)->AnyPanelVisible();
      }();
      if (inPlay) {
        Click(button);
        // Gives the menu time to appear, so the next pass does not click the button a second time.
        hands.FramesUntil([&] { return gameMenu->IsVisible(); }, 30);
      } else {
        PlayStep(mode);
      }
    } else {
      // A panel is visible but not ready to be clicked.
      hands.Frames(1);
    }
  }
  return AtMenu();
}

// Solves up to count open puzzles by carrying out their stored solutions with the mouse. The
// puzzle screen must exist and be showing. The result is the number really solved, which is lower
// when the groups run out or a fault is noted.
int GamePlayer::SolvePuzzles(int count) {
  auto screen = menu_->GetPuzzleScreen();
  auto player = screen->CurrentPlayer();
  const Puzzles& store = *gameData_->puzzles;
  RotateBoard& board = *screen->GetBoard();
  auto waits = [&] { return wimsels_bots::WaitsForPlayer(board) && !screen->AnyPanelVisible(); };
  int solved = 0;
  // Turning to another group uses up a pass without solving anything, so passes are bounded
  // separately: a count of 4 allows 24.
  for (int guard = 0; solved < count && guard < 4 * count + 8; ++guard) {
    // The first unsolved puzzle of the shown group; none left: the next group.
    const int group = player->GetPuzzleGroup();
    int level = 0, k = 0;
    for (int i = 1; i <= 4 && level == 0; ++i) {
      // Puzzles are numbered from 1 across groups of four: the second of group 3 is (3 - 1) * 4 +
      // 2 = 10. The last group may be incomplete, so the number is checked against the store
      // before its state is asked for.
      const int l = (group - 1) * 4 + i;
      if (l <= store.GetPuzzleCount() && player->GetPuzzleDone(l) == 0) {
        level = l;
        k = i;
      }
    }
    // A preview takes no click while a banner or a panel shows: the panels are answered
    // (the tutorial of a fresh visit among them) and the solved sequence runs first.
    for (const int64_t end = hands.FramesRun() + kPatience; hands.FramesRun() < end;) {
      if (AnswerPuzzlePanels(*screen)) continue;
      if (!board.IsBannerBusy() && !board.IsLevelingUp() && !screen->AnyPanelVisible()) break;
      hands.Frames(1);
    }
    // All puzzles of this group are done. If the next group is locked or the arrow cannot be
    // clicked, the search ends with what has been solved.
    if (level == 0) {
      if (!screen->IsNextGroupUnlocked() || !Click(screen->GetRightArrow())) break;
      hands.Frames(30);
      continue;
    }
    {
      // Choosing a preview starts its puzzle afresh, whatever was turned on it before.
      // The preview frame is a rectangle, not a picture: aim at its middle.
      const auto& frame = *screen->GetSolvedFrame(k);
      hands.ClickAt(frame.GetXInt() + frame.GetWidth() / 2, frame.GetYInt() + frame.GetHeight() / 2);
      // If the puzzle was already the current one, the wait below could succeed on the state
      // before the click, so the click is given a few frames first.
      hands.Frames(3);
      if (!hands.FramesUntil([&] { return player->GetPuzzleLevel() == level && waits(); }, kPatience)) {
        Note("puzzle " + std::to_string(level) + " could not be chosen; group " +
             std::to_string(player->GetPuzzleGroup()) + " level " + std::to_string(player->GetPuzzleLevel()) +
             "; " + Describe());
        break;
      }
    }
    for (const SolutionMove& move : SolutionMovesFromInts(store.GetPuzzleSolution(level))) {
      // Giving up here needs no note of its own, since the missing solved mark is reported after
      // the loop.
      if (!hands.FramesUntil(waits, kPatience)) break;
      // Worked out from the board as it stands now, so the move before must have settled; the wait
      // above sees to that.
      const SolutionTurns turns = wimsels_bots::PointerTurns(board, move);
      const auto at = wimsels_bots::CellCentre(board, move.x, move.y);
      hands.MoveMouse(at.x, at.y);
      hands.Frames(2);
      for (int i = 0; i < turns.turns; ++i) {
        hands.Click(turns.direction);
        hands.Frames(1);
        // A quarter turn that makes a group has it checked (and wobbled) once the turn
        // ends; a click before that check is dropped, so the next quarter waits for it.
        hands.FramesUntil([&] { return !board.AnyTweenRunning() && !board.IsMatchCheckPending(); }, 300);
      }
      // A move can turn, fire or do both, and the shot comes after the turns.
      if (turns.fire) {
        hands.Click(1);
        hands.Frames(1);
      }
      // The pointer leaves the board after each move, so the next cell is entered from outside.
      const auto off = wimsels_bots::OffBoard(board);
      hands.MoveMouse(off.x, off.y);
      hands.Frames(2);
    }
    // The mark is set by the game itself, so it shows that the game accepted the solution.
    if (hands.FramesUntil([&] { return player->GetPuzzleDone(level) != 0; }, kPatience)) {
      ++solved;
    } else {
      Note("puzzle " + std::to_string(level) + " not solved by its stored solution");
      // The puzzle is still open and would be picked again on the next pass, so the walk stops
      // here.
      break;
    }
  }
  return solved;
}

}  // namespace game_test
