#pragma once
#include <functional>
#include <memory>

class Framework;
class GameData;
class Screen;

// Makes a screen for the running game. The executable hands the shell the factory of
// the screen that follows the splash, so the shell never needs to know the modes.
using ScreenFactory = std::function<std::shared_ptr<Screen>(const std::shared_ptr<Framework>&,
                                                            const std::shared_ptr<GameData>&)>;
