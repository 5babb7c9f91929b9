#pragma once
#include <functional>
#include <memory>
#include <string>

class AudioClip;
class BaseImage;
class BitmapText;
class Board;
class Framework;
class GameData;
class Layer;
class PanelHost;
class Screen;
class StaticImage;
class TiledStaticImage;
class TransitionScreen;
struct ModeRules;

// Pieces the game screens share: the side buttons, the cursor and the sparkle under the
// pointer, the price of a hint, the frame's input between panels and play, and the way
// back to the menu.

// The hint and menu buttons at the left of a game screen, each with its label.
struct SideButtons {
  std::shared_ptr<StaticImage> hintButton, hintLabel, menuButton, menuLabel;
};

// The pointer entering or leaving a side button this frame: the button grows under the
// pointer (its label a little less) and shrinks back after; true when one of them did. The menu button's
// leave counts only while the screen takes input, so a button left for an opening menu keeps its size until
// the menu closes.
bool HoverSideButtons(Framework& fw, AudioClip& hoverSound, const SideButtons& buttons, int mx, int my,
                      bool inputEnabled);
// Every side button and label back to its own size (a panel closed over them).
void ResetSideButtonScales(Framework& fw, const SideButtons& buttons);

// Cursor A shown, and under the pointer when the pointer is over the board.
void ShowCursorAtPointer(Board& board);
// The sparkle follows the pointer only while it is over a board in play.
void StepPointerEffect(Framework& fw, const Board& board);
// The board waits for the player: in play, nothing moving, popping, firing or pending.
// The caller adds its own move in flight (a turn or swap not resolved yet).
bool IsBoardAtRest(const Board& board);

// One frame of the score and the bar: the shown score counts toward the total, the bar
// takes two steps toward its fill and the bar layer shows its filled part, at most
// emptyHeight pixels when the bar is empty.
void StepScoreAndBar(Board& board, BitmapText& scoreText, Layer& barLayer, int emptyHeight);

// A hint asked for by the button costs level x the rules' points and the rules' pops
// of the bar; the shown score jumps to the new total, so the count-up pool empties too.
void ChargeHint(Board& board, const ModeRules& rules);

// The scramble's first stage: the board recolours every spacing until the rules' count
// of recolours is reached, then the stage moves on to 1.
void StepRecolour(Board& board, const ModeRules& rules, int now, int& stage, int& lastRecolourTime,
                  int& recolourCount);

// Whether the game is in the player's hands with no panel in sight. The Speed countdown
// runs only then, so the clock never runs while a move would be thrown away (a closed
// panel's fade already gives the board its input back, and stays free of the clock).
bool NoPanelOnShow(const PanelHost& panels);

// One frame's input of a game screen. While a panel is ready, covered by a child of its
// own or still opening, the frame is the panels' (PanelHost::RouteInput). Otherwise a
// result is set as its panel starts to close and at most one is handled per frame; the
// game takes input again while a closed panel fades out.
void StepGameInput(PanelHost& panels, const std::function<bool()>& handlePanelResults,
                   const std::function<void()>& ownInput);

// Back to the screen below through the slimes.
void LeaveThroughTransition(Framework& fw, const std::shared_ptr<TransitionScreen>& transition,
                            const std::shared_ptr<Screen>& screen);

// The frame a game screen's board sits in: the backdrop, bar and interface layers
// (the bar showing nothing yet), the panels' inner pictures on the backdrop, the bar
// picture, returned, and the panels' outer pictures on the interface.
std::shared_ptr<StaticImage> BuildGameFrame(Framework& fw, GameData& data, std::shared_ptr<Layer>& backdrop,
                                            std::shared_ptr<Layer>& bar, std::shared_ptr<Layer>& interface);

// Pictures of a game screen, alpha-blended: one loaded by its path, one from the bank.
std::shared_ptr<StaticImage> LoadPicture(const std::string& path, float x, float y, int depth);
std::shared_ptr<StaticImage> BankPicture(GameData& data, int index, float x, float y, int depth);
std::shared_ptr<TiledStaticImage> BankTiles(GameData& data, int index, float x, float y, int depth);
