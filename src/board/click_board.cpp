/*
 * Finds, scores and settles clusters picked by a click. FindMatches fills groups_, FireItem scores
 * those groups or fires the active item, and Settle then empties the popped cells and lets the
 * rest fall. FindCombos reuses groups_ for its search, so it discards the matches found before it.
 */
#include "board/click_board.h"

#include "board/rules/click_rules.h"
#include "shell/asset_manifest.h"

std::shared_ptr<ClickBoard> ClickBoard::Create(const std::shared_ptr<Framework>& framework,
                                               std::shared_ptr<GameData> gameData, int refill,
                                               std::shared_ptr<platform::Random> random) {
  // The constructor is protected, so make_shared cannot call it directly; this local subclass can.
  struct Made : ClickBoard {};
  std::shared_ptr<ClickBoard> board = std::make_shared<Made>();
  board->InitBoard(framework, std::move(gameData), std::move(random));
  board->CreateFlares();
  board->SetColourRange(1, 3);
  board->SetMinGroupSize(2);
  board->SetRefill(refill);
  board->LoadCommonSounds();
  return board;
}

int ClickBoard::FindMatches(const GridCoords& cells) {
  return ClickRules::FindMatches(ToCells(), cells, groups_);
}

int ClickBoard::FireItem(int fire) {
  // Without a match nothing is fired, even when an item is active, and 0 tells the caller so.
  if (GetGroupCount() == 0) return 0;
  if (fire == 0) {
    ScoreGroups(0);
    return 1;
  }
  // Every kind pops without the bonus and without sound, flash or flares here.
  return FireActiveItem(MouseCol(), MouseRow(), 0);
}

int ClickBoard::Settle() {
  RemovePoppedAndFall();
  return 0;
}

int ClickBoard::FindCombos() {
  // Items are told their present cells and old groups are dropped before the search writes into
  // groups_.
  UpdateItemCells();
  ClearGroups();
  return StorePossibleMoves(ClickRules::FindCombos(ToCells(), groups_));
}

std::optional<MoveCombo> ClickBoard::GetRandomCombo() { return RandomPossibleMove(); }

void ClickBoard::PrintComboHint() { PrintHint(&MoveCombo::PrintSummary); }

void ClickBoard::PrintCombos() const { PrintComboCounts(false); }

GridCoords ClickBoard::GetClickedCells() const { return {GridCoord::Create(MouseCol(), MouseRow())}; }
