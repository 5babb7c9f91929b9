#pragma once
#include <memory>

class Board;
class SavedGame;

// A game in flight as the player's profile keeps it: the grid with its pieces, the
// score, level, timer, scrambles and the counters the results panel shows.
std::shared_ptr<SavedGame> MakeSavedGame(const Board& board);

// The board as it was saved; its groups are not searched yet.
void RestoreSavedGame(Board& board, const SavedGame& saved);
