#include "soak.h"

#include <cstdio>
#include <cstdlib>

#include "board/rotate_board.h"
#include "board/swap_board.h"
#include "data/data_set.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "modes/level_mode_screen.h"
#include "modes/main_menu_screen.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "panels/credits_panel.h"
#include "panels/highscores_panel.h"
#include "panels/how_to_play_panel.h"
#include "panels/options_panel.h"
#include "panels/panel_host.h"
#include "panels/players_panel.h"
#include "scene/colour_rect.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/shipped_puzzles.h"

namespace game_test {

wimsels_test::HarnessOptions SoakHarnessOptions(int64_t seed) {
  wimsels_test::HarnessOptions options;
  options.seed = seed;
  options.loadAssets = false;  // the splash loads them
  options.customise = [seed](DataSet& set) {
    set.GetProfiles()->AddPlayer("Soak");
    auto player = set.GetProfiles()->GetPlayer(0);
    // Odd seeds have seen the tutorials; even seeds meet them first.
    player->SetClassicTutorialNoShow(int(seed & 1));
    player->SetArcadeTutorialNoShow(int(seed & 1));
    set.GetOptions()->SetLastPlayerIndex(0);
    // The puzzles the game ships, read once for every run.
    static const std::vector<wimsels_test::ShippedPuzzle> shipped =
        wimsels_test::ReadShippedPuzzles(WIMSELS_DISK_ASSETS);
    wimsels_test::InstallPuzzles(set, shipped);
  };
  return options;
}

namespace {

// A menu panel opened and closed again, as a curious player does.
bool VisitMenuPanel(GamePlayer& p) {
  MainMenuScreen& menu = p.Menu();
  struct Visit {
    MainMenuScreen::Button button;
    std::shared_ptr<MenuPanel> panel;
    std::shared_ptr<StaticImage> close;
  };
  const Visit visits[] = {
      {MainMenuScreen::kHowToPlay, menu.GetHowToPlayPanel(), menu.GetHowToPlayPanel()->GetCloseBox()},
      {MainMenuScreen::kChangePlayer, menu.GetPlayersPanel(),
       menu.GetPlayersPanel()->GetCancelButton().picture},
      {MainMenuScreen::kOptions, menu.GetOptionsPanel(), menu.GetOptionsPanel()->GetCancelButton().picture},
      {MainMenuScreen::kHighscores, menu.GetHighscoresPanel(), menu.GetHighscoresPanel()->GetExitButton()},
      {MainMenuScreen::kCredits, menu.GetCreditsPanel(), menu.GetCreditsPanel()->GetCloseBox().picture},
  };
  const Visit& v = visits[size_t(p.panels.Random().Rand(0, 4))];
  if (!p.ClickMenuButton(v.button) || !p.WaitReady(*v.panel)) return false;
  p.hands.Frames(p.panels.Random().Rand(1, 90));
  return p.Click(v.close) && p.WaitHidden(*v.panel);
}

// A turn on a random block of the puzzle board (a turn solves nothing there unless it
// makes a group: the board lists no moves), the pointer then off the board, or left on
// it when the player leaves mid-move.
bool PuzzleTurn(GamePlayer& p, platform::Random& dice, bool leaveAfter) {
  RotateBoard& board = *p.Menu().GetPuzzleScreen()->GetBoard();
  if (!wimsels_bots::WaitsForPlayer(board)) return false;
  const auto at = wimsels_bots::CellCentre(board, dice.Rand(0, 7), dice.Rand(0, 7));
  p.hands.MoveMouse(at.x, at.y);
  p.hands.Frames(2);
  p.hands.Click(dice.Rand(1, 2));
  p.hands.Frames(1);
  if (leaveAfter) return true;
  p.hands.Frames(20);
  const auto off = wimsels_bots::OffBoard(board);
  p.hands.MoveMouse(off.x, off.y);
  p.hands.Frames(2);
  return true;
}

// A solved puzzle leaves the board empty until a preview is chosen: a player picks one of
// the four shown, solved or not.
bool ChooseAnyPreview(GamePlayer& p, platform::Random& dice) {
  PuzzleScreen& screen = *p.Menu().GetPuzzleScreen();
  const RotateBoard& board = *screen.GetBoard();
  if (!board.IsEmpty() || board.IsBannerBusy() || board.IsLevelingUp() || screen.AnyPanelVisible())
    return false;
  const auto& frame = *screen.GetSolvedFrame(dice.Rand(1, 4));
  p.hands.ClickAt(frame.GetXInt() + frame.GetWidth() / 2, frame.GetYInt() + frame.GetHeight() / 2);
  return true;
}

// A move made only half-way (a turn not resolved, a first swap click), then straight to
// the in-game menu; false while the board does not wait for a move.
bool HalfMove(GamePlayer& p, Mode mode, platform::Random& dice) {
  if (mode == Mode::kPuzzle) return PuzzleTurn(p, dice, true);
  auto screen = p.ModeScreen(mode);
  Board* board = nullptr;
  if (auto s = std::dynamic_pointer_cast<LevelModeScreen>(screen)) board = s->GetMainBoard().get();
  if (auto r = std::dynamic_pointer_cast<RelaxScreen>(screen)) board = r->GetBoard().get();
  if (board == nullptr || !wimsels_bots::WaitsForPlayer(*board)) return false;
  if (auto* r = dynamic_cast<RotateBoard*>(board))
    return p.rotate.Play(p.hands, *r, wimsels_bots::MoveStyle::kHalfWay);
  if (auto* w = dynamic_cast<SwapBoard*>(board))
    return p.swap.Play(p.hands, *w, wimsels_bots::MoveStyle::kHalfWay);
  return false;
}

}  // namespace

SoakResult RunSoak(const SoakPlan& plan) {
  SoakResult result;
  wimsels_test::GameHarness game(SoakHarnessOptions(plan.seed));
  game.StartAtSplash([](const std::shared_ptr<Framework>& fw, const std::shared_ptr<GameData>& gd) {
    return std::static_pointer_cast<Screen>(MainMenuScreen::Create(fw, gd, 0));
  });
  Hands hands(wimsels_bots::HarnessPasses(game, plan.drawEvery));
  GamePlayer p(hands, game.Fw(), game.Data(), plan.seed);
  platform::Random& dice = p.panels.Random();
  if (!p.ReachMenu()) {
    result.faults.push_back({"the menu never showed", hands.FramesRun()});
  }
  int64_t nextSample = 0;
  auto sample = [&] {
    if (hands.FramesRun() >= nextSample) {
      result.memory.emplace_back(hands.FramesRun(), wimsels_bots::ResidentKb());
      if (std::getenv("WIMSELS_SOAK_TRACE") != nullptr)
        std::printf("  [%lld] %s\n", static_cast<long long>(hands.FramesRun()), p.Describe().c_str());
      nextSample = hands.FramesRun() + plan.sampleEvery;
    }
  };
  while (result.faults.empty() && hands.FramesRun() < plan.frames) {
    p.CheckMenuBaseline();
    if (dice.Rand(0, 2) == 0 && VisitMenuPanel(p)) ++result.panelsOpened;
    if (!p.StartMode(plan.mode, dice.Rand(1, 2))) {
      result.faults.push_back(
          {std::string(ModeName(plan.mode)) + " could not be started from the menu", hands.FramesRun()});
      break;
    }
    ++result.visits;
    const int64_t visitEnd = hands.FramesRun() + dice.Rand(300, 6000);
    int64_t awaySince = -1;
    // A player who means to leave mid-move does so at the next moment a move can start.
    bool leaveMidMove = false;
    while (hands.FramesRun() < visitEnd && hands.FramesRun() < plan.frames) {
      sample();
      // A finished game sends the player back to the menu: the visit is over.
      if (p.ModeOnTop(plan.mode)) {
        awaySince = -1;
      } else if (awaySince < 0) {
        awaySince = hands.FramesRun();
      } else if (hands.FramesRun() - awaySince > 120 && p.AtMenu()) {
        break;
      }
      const int roll = dice.Rand(0, 399);
      if (roll == 1) leaveMidMove = true;
      if (leaveMidMove && p.ModeOnTop(plan.mode) && HalfMove(p, plan.mode, dice)) {
        ++result.leftMidMove;
        break;
      }
      if (roll == 0) {
        if (p.MenuRoundTrip(plan.mode)) ++result.menuRoundTrips;
      } else if (plan.mode == Mode::kPuzzle) {
        // Mostly turns that solve nothing, now and then a puzzle solved by its stored
        // solution, so the run goes through the groups.
        const int pick = dice.Rand(0, 99);
        if (pick == 0) {
          result.puzzlesSolved += p.SolvePuzzles(1);
        } else if (pick <= 10 && PuzzleTurn(p, dice, false)) {
          ++result.moves;
        } else if (pick > 10 || !ChooseAnyPreview(p, dice)) {
          p.PlayStep(plan.mode);
        }
      } else {
        p.PlayStep(plan.mode);
      }
    }
    if (!p.AtMenu() && !p.LeaveToMenu(plan.mode)) {
      result.faults.push_back(
          {std::string("could not leave ") + ModeName(plan.mode) + " for the menu", hands.FramesRun()});
      break;
    }
  }
  for (const Fault& f : p.Faults()) result.faults.push_back(f);
  sample();
  result.frames = hands.FramesRun();
  result.moves +=
      p.rotate.MovesPlayed() + p.swap.MovesPlayed() + p.bonus.MovesPlayed() + p.fire.MovesPlayed();
  for (const Fault& f : result.faults)
    result.report += "seed " + std::to_string(plan.seed) + " mode " + ModeName(plan.mode) + " frame " +
                     std::to_string(f.frame) + ": " + f.what + "\n";
  return result;
}

}  // namespace game_test
