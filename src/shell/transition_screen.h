#pragma once
#include <memory>

#include "shell/screen.h"

class AudioClip;
class Framework;
class GameData;

// Moves the player from one screen to another behind the slime curtain: it closes the
// framework's four slimes over the screen being left, performs one postponed stack
// change once the curtain has closed, and opens the curtain over the new top screen
// (which gets no input until the curtain is open).
//
// Forward: SetScreens(current, next), SetAllFlags(0), SetReplaceFlag(1),
// StartSlimesIn(), Framework.PushScreen(transition, 0).
// Back: SetScreens(current, null), SetAllFlags(0), SetPopFlag(1), StartSlimesIn(),
// Framework.ReplaceScreen(transition).
class TransitionScreen : public Screen {
 public:
  static std::shared_ptr<TransitionScreen> Create(const std::shared_ptr<Framework>& framework,
                                                  std::shared_ptr<GameData> gameData, int value);

  void Start() override;
  void Reset() override {}
  void Leave() override {}
  void Resume() override {}
  void Pause() override {}
  void Input() override;
  void Update() override {}
  void Draw() override;
  // The postponed operations: replace, push, pop.
  void Switch() override;
  void Proceed() override;
  void GoBack() override;

  void StartSlimesIn();
  void StartSlimesOut();
  void SetScreens(const std::shared_ptr<Screen>& fromScreen, std::shared_ptr<Screen> toScreen);
  int GetPushFlag() const { return pushFlag_; }
  void SetPushFlag(int flag) { pushFlag_ = flag; }
  int GetPopFlag() const { return popFlag_; }
  void SetPopFlag(int flag) { popFlag_ = flag; }
  int GetReplaceFlag() const { return replaceFlag_; }
  void SetReplaceFlag(int flag) { replaceFlag_ = flag; }
  void SetAllFlags(int flag) { pushFlag_ = popFlag_ = replaceFlag_ = flag; }

  std::shared_ptr<Screen> GetFromScreen() const { return fromScreen_.lock(); }
  const std::shared_ptr<Screen>& GetToScreen() const { return toScreen_; }

 private:
  std::shared_ptr<Framework> Fw() const;
  std::shared_ptr<Screen> From() const;

  std::weak_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  // The screen being left is the one that owns this transition: held weakly, or an
  // end of the program while the curtain closes would leave the two holding each other.
  std::weak_ptr<Screen> fromScreen_;
  std::shared_ptr<Screen> toScreen_;
  int pushFlag_ = 0, popFlag_ = 0, replaceFlag_ = 0;
  std::shared_ptr<AudioClip> slimeSound_;
  std::shared_ptr<AudioClip> titleVoice_;
};
