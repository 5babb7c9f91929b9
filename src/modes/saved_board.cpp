/*
 * Copies a running game from a board into a SavedGame and back again. Both directions carry the
 * same twelve values, so one added to either function needs its partner in the other.
 */
#include "modes/saved_board.h"

#include "board/board.h"
#include "data/saved_game.h"

std::shared_ptr<SavedGame> MakeSavedGame(const Board& board) {
  auto saved = SavedGame::Create();
  saved->SetGrid(board.ToCodeArray(1));
  saved->SetScore(board.GetTotalScore());
  saved->SetLevel(board.GetLevel());
  saved->SetTimer(board.GetTimerValue());
  saved->SetScrambles(board.GetScramblesLeft());
  saved->SetJeltsPopped(board.GetLastJeltsPoppedArray());
  saved->SetTotalJeltsPopped(board.GetTotalJeltsPoppedArray());
  saved->SetTotalJeltsLockPopped(board.GetTotalJeltsUnlockPopped());
  saved->SetJeltHintPenalty(board.GetHintPenalty());
  saved->SetBestComboSize(board.GetBestComboSize());
  saved->SetBestCascadeSize(board.GetBestCascadeSize());
  saved->SetTotalPlayTime(board.GetPlayTime());
  return saved;
}

void RestoreSavedGame(Board& board, const SavedGame& saved) {
  // The arguments go by position, in the order of the setters above; two counts swapped here could
  // still compile and restore a wrong game.
  board.RestoreGame(saved.GetGrid(), saved.GetScore(), saved.GetLevel(), saved.GetTimer(),
                    saved.GetScrambles(), saved.GetJeltsPopped(), saved.GetTotalJeltsPopped(),
                    saved.GetTotalJeltsLockPopped(), saved.GetJeltHintPenalty(), saved.GetBestComboSize(),
                    saved.GetBestCascadeSize(), saved.GetTotalPlayTime());
}
