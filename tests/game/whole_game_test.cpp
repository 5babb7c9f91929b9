// The whole game played through the real main program, from the splash to Quit, by a
// player's script that acts only through the pointer and the keyboard: a first start
// without players, every mode, the puzzles solved by play, options, players, high
// scores; then a second start that reads back what the first one saved and continues
// the saved game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "board/board.h"
#include "data/data_set.h"
#include "data/high_score_table.h"
#include "data/highscores.h"
#include "data/options.h"
#include "data/player.h"
#include "data/profiles.h"
#include "data/saved_game.h"
#include "game_player.h"
#include "modes/arcade_screen.h"
#include "modes/classic_screen.h"
#include "modes/main_menu_screen.h"
#include "modes/puzzle_screen.h"
#include "modes/relax_screen.h"
#include "panels/delete_player_panel.h"
#include "panels/highscores_panel.h"
#include "panels/options_panel.h"
#include "panels/player_name_panel.h"
#include "panels/players_panel.h"
#include "panels/quit_panel.h"
#include "panels/reset_scores_panel.h"
#include "program_script.h"
#include "scene/bitmap_text.h"
#include "shell/framework.h"
#include "shell/game_data.h"
#include "support/program_folder.h"
#include "support/shipped_puzzles.h"
#include "support/synthetic_assets.h"
#include "support/virtual_time.h"

namespace {

using game_test::GamePlayer;
using game_test::Mode;
using wimsels_bots::Hands;

// One test starts the program twice over the same folder, each time with a script that drives a
// GamePlayer. Quit ends the program underneath the script, so a script copies what it saw into
// variables of the test, and these are compared after RunProgram returns. The stages build on one
// another: the saved Classic level, the colour-blind option, the player's name and the solved
// puzzles of the first start are what the second one must find again. The second start plays with
// the next seed.
constexpr int64_t kSeed = 20261219;

// The long form (every shipped puzzle) runs with WIMSELS_LONG=1.
bool LongForm() {
  // Only the first character counts, so 1 and 10 both choose the long form, while unset, empty and
  // 0 leave the short one.
  const char* text = std::getenv("WIMSELS_LONG");
  return text != nullptr && *text == '1';
}

// Every shipped puzzle solved by play takes about a thousand passes each.
int MaxPasses() { return LongForm() ? 240000 : 120000; }

MainProgram::Settings Game() {
  MainProgram::Settings settings;
  settings.drawEvery = 8;
  settings.screenAfterSplash = [](const std::shared_ptr<Framework>& fw,
                                  const std::shared_ptr<GameData>& gd) -> std::shared_ptr<Screen> {
    return MainMenuScreen::Create(fw, gd, 0);
  };
  return settings;
}

// Short games: small targets, a short Speed clock without time won back.
void ShrinkRules(MainMenuScreen& menu) {
  for (LevelModeScreen* screen : {static_cast<LevelModeScreen*>(menu.GetClassicScreen().get()),
                                  static_cast<LevelModeScreen*>(menu.GetArcadeScreen().get())}) {
    screen->MutableRules().target = 12;
    screen->MutableRules().speedStartMs = 5000;
    screen->MutableRules().timeBonusMs = 0;
  }
  menu.GetRelaxScreen()->MutableRules().target = 8;
}

// Call this only for a mode whose screen is a LevelModeScreen, here Classic and Arcade: for
// another the cast gives null, and the result is dereferenced at once. The shared pointer is a
// temporary, so the reference relies on the screen being owned elsewhere.
LevelModeScreen& Level(GamePlayer& p, Mode mode) {
  return *std::dynamic_pointer_cast<LevelModeScreen>(p.ModeScreen(mode));
}

// Plays a level mode until its second level is in play, then leaves with the game saved.
void PlayToLevelTwoAndLeave(GamePlayer& p, Mode mode, int& levelLeft) {
  SCOPED_TRACE(game_test::ModeName(mode));
  Level(p, mode).MutableRules().target = 12;
  // The target is set before the start so that the new game begins with it. A failed ASSERT leaves
  // only this helper: FirstRun goes on to its next stage, and levelLeft keeps its 0, which the
  // final check for at least 2 catches.
  ASSERT_TRUE(p.StartMode(mode, 1));
  LevelModeScreen& screen = Level(p, mode);
  ASSERT_TRUE(p.Play(
      mode,
      [&] {
        // The level number alone would not do: the game is to be left in ordinary play (state 5
        // would be a bonus round) and while the board waits for a move.
        return screen.GetMainBoard()->GetLevel() >= 2 && screen.GetPlayState() == 1 &&
               wimsels_bots::WaitsForPlayer(*screen.GetMainBoard());
      },
      15000));
  levelLeft = screen.GetMainBoard()->GetLevel();
  ASSERT_TRUE(p.LeaveToMenu(mode));
}

// Plays a Speed game until the clock ends it and the results send the player back.
void PlaySpeedToTheEnd(GamePlayer& p, Mode mode) {
  SCOPED_TRACE(game_test::ModeName(mode));
  // No level is finished in the short time: a new level would bring time back.
  Level(p, mode).MutableRules().target = 5000;
  ASSERT_TRUE(p.StartMode(mode, 2));
  p.thinkFrames = 40;
  const bool ended = p.Play(
      mode, [&] { return p.AtMenu(); }, 6000);
  // Put back before the ASSERT, which can return from here, because the same player goes on to the
  // later stages.
  p.thinkFrames = 0;
  ASSERT_TRUE(ended) << p.FaultReport(kSeed);
}

// Filled by FirstRun and read after the program has ended. A script that stops early leaves
// defaults that fail the checks, such as a classicLevel of 0 where 2 is needed; an empty faults
// would pass, so it means something only together with the other fields.
struct FirstRunSeen {
  int classicLevel = 0, arcadeLevel = 0, puzzlesSolved = 0, puzzleCount = 0, medals = 0;
  bool colourBlindAfter = false;
  int playersAfterAdd = 0, playersAfterDelete = 0;
  bool scoresReset = false;
  std::string faults;
};

// The data set as its files hold it once the game's writes of the moment are done, read
// as the next start reads it: what a crash, a power cut or a kill would leave.
std::shared_ptr<DataSet> OnDisk(const GameData& data) {
  data.GetDataSet()->WaitForBackgroundSaves();
  auto set = DataSet::Create(GameData::kDataFolder);
  EXPECT_EQ(set->Load(), DataSet::LoadResult::kLoaded);
  return set;
}

// The names in a game's four local score tables.
int RowsNamed(const Highscores& scores, const std::string& name) {
  int rows = 0;
  for (int game = 1; game <= 2; ++game) {
    for (int time = 1; time <= 2; ++time) {
      const auto table = scores.GetLocalTable(game, time);
      for (int i = 0; i < table->Count(); ++i) rows += table->GetEntry(i)->GetName() == name ? 1 : 0;
    }
  }
  return rows;
}

// Where the script is, with the passes so far, so a stall shows where it happened.
void Stage(const Hands& hands, const char* what) {
  std::printf("[%7lld] %s\n", static_cast<long long>(hands.FramesRun()), what);
  std::fflush(stdout);
  std::fflush(stdout);
}

void FirstRun(Hands& hands, MainProgram& program, FirstRunSeen& seen) {
  GamePlayer p(hands, program.GetFramework(), program.GetGameData(), kSeed);
  GameData& data = *program.GetGameData();
  ASSERT_TRUE(p.ReachMenu());
  ASSERT_EQ(data.profiles->GetPlayerCount(), 0);
  Stage(hands, "name");
  ASSERT_TRUE(p.EnterFirstName("wim"));
  ASSERT_EQ(data.profiles->GetPlayerCount(), 1);
  EXPECT_EQ(OnDisk(data)->GetProfiles()->GetPlayerName(0), "wim") << "the new player is on disk at once";
  ShrinkRules(p.Menu());
  p.CheckMenuBaseline();

  Stage(hands, "Classic Normal");
  PlayToLevelTwoAndLeave(p, Mode::kClassic, seen.classicLevel);
  // "Your game has been saved!" was shown: so it is.
  if (const auto player = OnDisk(data)->GetProfiles()->GetPlayer(0)) {
    EXPECT_TRUE(player->GetClassicNormalGame()->HasGame());
    EXPECT_EQ(player->GetClassicNormalGame()->GetLevel(), seen.classicLevel);
  } else {
    ADD_FAILURE() << "no player on disk after the game was saved";
  }
  p.CheckMenuBaseline();
  Stage(hands, "Classic Speed");
  PlaySpeedToTheEnd(p, Mode::kClassic);
  ASSERT_GT(RowsNamed(*data.highscores, "wim"), 0) << "the Speed game's score was entered";
  EXPECT_EQ(RowsNamed(*OnDisk(data)->GetHighscores(), "wim"), RowsNamed(*data.highscores, "wim"))
      << "the entered score is on disk at once";
  Stage(hands, "Arcade Normal");
  PlayToLevelTwoAndLeave(p, Mode::kArcade, seen.arcadeLevel);
  Stage(hands, "Arcade Speed");
  PlaySpeedToTheEnd(p, Mode::kArcade);
  p.CheckMenuBaseline();

  {
    Stage(hands, "Relax");
    SCOPED_TRACE("Relax");
    ASSERT_TRUE(p.StartMode(Mode::kRelax));
    auto player = data.profiles->GetPlayer(0);
    EXPECT_TRUE(p.Play(
        Mode::kRelax, [&] { return player->GetNumOfMedals() >= 1; }, 15000));
    seen.medals = player->GetNumOfMedals();
    ASSERT_TRUE(p.LeaveToMenu(Mode::kRelax));
  }
  {
    Stage(hands, "Puzzle");
    SCOPED_TRACE("Puzzle");
    ASSERT_TRUE(p.StartMode(Mode::kPuzzle));
    seen.puzzleCount = data.puzzles->GetPuzzleCount();
    seen.puzzlesSolved = p.SolvePuzzles(LongForm() ? seen.puzzleCount : 4);
    if (const auto player = OnDisk(data)->GetProfiles()->GetPlayer(0)) {
      int done = 0;
      for (int level = 1; level <= seen.puzzleCount; ++level)
        done += player->GetPuzzleDone(level) != 0 ? 1 : 0;
      EXPECT_EQ(done, seen.puzzlesSolved) << "each solved puzzle is on disk at once";
    } else {
      ADD_FAILURE() << "no player on disk after the puzzles were solved";
    }
    ASSERT_TRUE(p.LeaveToMenu(Mode::kPuzzle));
  }
  p.CheckMenuBaseline();

  MainMenuScreen& menu = p.Menu();
  {
    Stage(hands, "options");
    SCOPED_TRACE("options");
    OptionsPanel& options = *menu.GetOptionsPanel();
    ASSERT_TRUE(p.ClickMenuButton(MainMenuScreen::kOptions) && p.WaitReady(options));
    ASSERT_TRUE(p.Click(options.GetTick(OptionsPanel::kColourBlind).box));
    hands.Frames(10);
    ASSERT_TRUE(p.Click(options.GetOkButton().picture) && p.WaitHidden(options));
    seen.colourBlindAfter = data.options->GetColourBlindMode() != 0;
    EXPECT_TRUE(OnDisk(data)->GetOptions()->GetColourBlindMode())
        << "the confirmed options are on disk at once";
  }
  {
    Stage(hands, "players");
    SCOPED_TRACE("players");
    PlayersPanel& players = *menu.GetPlayersPanel();
    ASSERT_TRUE(p.ClickMenuButton(MainMenuScreen::kChangePlayer) && p.WaitReady(players));
    PlayerNamePanel& name = *players.GetNewPlayerPanel();
    ASSERT_TRUE(p.Click(players.GetNewButton().picture) && p.WaitReady(name));
    ASSERT_TRUE(p.TypeName(name, "bea"));
    ASSERT_TRUE(p.Click(name.GetOkButton().picture) && p.WaitHidden(name));
    ASSERT_TRUE(p.WaitReady(players));
    seen.playersAfterAdd = data.profiles->GetPlayerCount();
    EXPECT_EQ(OnDisk(data)->GetProfiles()->GetPlayerCount(), 2) << "the added player is on disk at once";
    // The new player's row, then Delete and Yes.
    int index = -1;
    for (int i = 0; i < data.profiles->GetPlayerCount(); ++i) {
      if (data.profiles->GetPlayerName(i) == "bea") index = i;
    }
    ASSERT_GE(index, 0);
    const int row = index - players.GetFirstVisible();
    hands.ClickAt(380, PlayersPanel::kBarTop + PlayersPanel::kRowHeight * row + PlayersPanel::kRowHeight / 2);
    EXPECT_EQ(players.GetSelectedIndex(), index);
    DeletePlayerPanel& remove = *players.GetDeletePlayerPanel();
    ASSERT_TRUE(p.Click(players.GetDeleteButton().picture) && p.WaitReady(remove));
    ASSERT_TRUE(p.Click(remove.GetYesButton().picture) && p.WaitHidden(remove));
    ASSERT_TRUE(p.WaitReady(players));
    seen.playersAfterDelete = data.profiles->GetPlayerCount();
    EXPECT_EQ(OnDisk(data)->GetProfiles()->GetPlayerCount(), 1)
        << "the deleted player is gone from disk at once";
    ASSERT_TRUE(p.Click(players.GetCancelButton().picture) && p.WaitHidden(players));
  }
  {
    Stage(hands, "high scores");
    SCOPED_TRACE("high scores");
    HighscoresPanel& scores = *menu.GetHighscoresPanel();
    ASSERT_TRUE(p.ClickMenuButton(MainMenuScreen::kHighscores) && p.WaitReady(scores));
    // Browsing: the local tables, the world tables (no service here), the local again.
    p.Click(scores.GetWorldButton());
    hands.Frames(30);
    p.Click(scores.GetLocalButton());
    hands.Frames(30);
    ResetScoresPanel& reset = *scores.GetResetPanel();
    ASSERT_TRUE(p.Click(scores.GetResetButton()) && p.WaitReady(reset));
    ASSERT_TRUE(p.Click(reset.GetYesButton()) && p.WaitHidden(reset));
    hands.Frames(30);
    seen.scoresReset = RowsNamed(*data.highscores, "wim") == 0;
    EXPECT_EQ(RowsNamed(*OnDisk(data)->GetHighscores(), "wim"), 0) << "the reset tables are on disk at once";
    ASSERT_TRUE(p.Click(scores.GetExitButton()) && p.WaitHidden(scores));
  }
  p.CheckMenuBaseline();
  seen.faults = p.FaultReport(kSeed);
  Stage(hands, "quit");
  QuitPanel& quit = *menu.GetQuitPanel();
  ASSERT_TRUE(p.ClickMenuButton(MainMenuScreen::kQuit) && p.WaitReady(quit));
  p.Click(quit.GetYesButton().picture);
  hands.Frames(10);  // the program ends here; the hands find it gone
  ADD_FAILURE() << "the program still runs after Quit's Yes";
}

TEST(WholeGame, FirstRunEveryModeThenASecondRunContinuesTheSavedGame) {
  wimsels_test::RegisterSyntheticAssets();
  const auto shipped = wimsels_test::ReadShippedPuzzles(WIMSELS_DISK_ASSETS);
  ASSERT_FALSE(shipped.empty()) << "the shipped puzzles could not be read";
  wimsels_test::VirtualTime time;
  wimsels_test::ProgramFolder folder(1, [&](DataSet& set) {
    wimsels_test::InstallPuzzles(set, shipped);
    // Tables of zero scores: the short Speed games' scores enter them.
    for (int game = 1; game <= 2; ++game) {
      for (int timeMode = 1; timeMode <= 2; ++timeMode) {
        const auto table = set.GetHighscores()->GetLocalTable(game, timeMode);
        for (int i = 0; i < table->Count(); ++i) {
          const auto row = table->GetEntry(i);
          row->Set(0, 0, "-", row->GetDate(), row->GetTime());
        }
      }
    }
  });

  FirstRunSeen seen;
  const game_test::ScriptRun first = game_test::RunProgram(
      Game(), [&](Hands& hands, MainProgram& program) { FirstRun(hands, program, seen); }, MaxPasses());
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_FALSE(first.scriptFinished) << "Quit should have ended the program under the script";
  EXPECT_EQ(first.scriptError, "");
  EXPECT_EQ(seen.faults, "");
  EXPECT_GE(seen.classicLevel, 2);
  EXPECT_GE(seen.arcadeLevel, 2);
  EXPECT_GE(seen.medals, 1);
  EXPECT_EQ(seen.puzzleCount, int(shipped.size()));
  EXPECT_EQ(seen.puzzlesSolved, LongForm() ? seen.puzzleCount : 4);
  EXPECT_TRUE(seen.colourBlindAfter);
  EXPECT_EQ(seen.playersAfterAdd, 2);
  EXPECT_EQ(seen.playersAfterDelete, 1);
  EXPECT_TRUE(seen.scoresReset);
  std::printf("first run: %d passes\n", first.passes);

  // The second start reads the files the first one wrote at its end.
  std::string faults;
  int restoredLevel = 0, puzzlesDone = 0;
  bool colourBlind = false;
  std::string name;
  const game_test::ScriptRun second = game_test::RunProgram(
      Game(),
      [&](Hands& hands, MainProgram& program) {
        GamePlayer p(hands, program.GetFramework(), program.GetGameData(), kSeed + 1);
        GameData& data = *program.GetGameData();
        ASSERT_TRUE(p.ReachMenu());
        ASSERT_TRUE(p.AtMenu()) << "a player exists: no name is asked for";
        name = p.Menu().GetPlayerNameLabel()->GetLines(0);
        colourBlind = data.options->GetColourBlindMode() != 0;
        auto player = data.profiles->GetPlayer(0);
        for (int level = 1; level <= data.puzzles->GetPuzzleCount(); ++level)
          puzzlesDone += player->GetPuzzleDone(level) != 0 ? 1 : 0;
        // Classic Normal asks whether to continue; Yes brings the saved level back.
        p.continueYes = true;
        ASSERT_TRUE(p.StartMode(Mode::kClassic, 1));
        LevelModeScreen& classic = Level(p, Mode::kClassic);
        ASSERT_TRUE(p.Play(
            Mode::kClassic, [&] { return wimsels_bots::WaitsForPlayer(*classic.GetMainBoard()); }, 3000));
        restoredLevel = classic.GetMainBoard()->GetLevel();
        for (int i = 0; i < 20; ++i) p.PlayStep(Mode::kClassic);
        ASSERT_TRUE(p.LeaveToMenu(Mode::kClassic));
        faults = p.FaultReport(kSeed + 1);
        QuitPanel& quit = *p.Menu().GetQuitPanel();
        ASSERT_TRUE(p.ClickMenuButton(MainMenuScreen::kQuit) && p.WaitReady(quit));
        p.Click(quit.GetYesButton().picture);
        hands.Frames(10);
      },
      MaxPasses());
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.scriptError, "");
  EXPECT_EQ(faults, "");
  EXPECT_EQ(name, "wim");
  EXPECT_TRUE(colourBlind);
  EXPECT_EQ(puzzlesDone, seen.puzzlesSolved);
  EXPECT_EQ(restoredLevel, seen.classicLevel);
}

}  // namespace
