#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "panels/menu_panel.h"

class Effect;
class NameExistsPanel;
class NoNamePanel;
class PanelHost;

// The name entry for a new player or for renaming one: a text box with a blinking
// caret, Ok, Cancel and a close box. Ok stores the name (result 2) unless it is empty
// or another player has it, which open one of its two notices over it. In
// name-required mode (the first start) there is no Cancel and the close box does
// nothing. Set the two modes between Create and Load.
class PlayerNamePanel : public MenuPanel {
 public:
  static constexpr int kCaretHome = 261;
  // Characters are taken while the caret's right end is left of this.
  static constexpr int kNameRightEnd = 450;
  // The keyboard is sampled once more than this many milliseconds have passed.
  static constexpr int kKeyGateMs = 90;
  // A held key types again, once per sample, after it has been held this long, as a
  // desktop's keyboard repeat does; a keystroke of an ordinary length types once.
  static constexpr int kRepeatDelayMs = 500;

  static std::shared_ptr<PlayerNamePanel> Create(const std::shared_ptr<Framework>& framework,
                                                 const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override;
  void UpdateState() override;
  void Draw() override;
  void Close() override;
  // Openings drop the key presses waiting from before, so nothing types itself.
  void OpenFromTop(int y) override;
  void OpenFromBottom(int y) override;
  void FadeIn() override;

  void SetEditMode(int flag) { editMode_ = flag; }
  int GetEditMode() const { return editMode_; }
  void SetNameRequired(int flag) { nameRequired_ = flag; }
  int GetNameRequired() const { return nameRequired_; }
  void SetPlayerIndex(int index) { playerIndex_ = index; }
  int GetPlayerIndex() const { return playerIndex_; }
  void SetPreviousName(const std::string& name) { previousName_ = name; }
  const std::string& GetPreviousName() const { return previousName_; }

  // What a host does before opening: an empty text for a new name, or the player's
  // name with the caret after it for a rename.
  void PrepareNewName();
  void PrepareRename(int playerIndex, const std::string& name);
  // The typed text and the caret after it.
  void SetTypedName(const std::string& text);
  std::string GetTypedName() const;

  void ResetButtonScales();
  void StartCaretBlink();
  bool NameExists(const std::string& name) const;
  void AddPlayer(const std::string& name);
  void RenamePlayer(const std::string& name);
  bool AnyChildVisible() const;
  bool AnyChildReady() const;

  HoverButton& GetOkButton() { return ok_; }
  HoverButton& GetCancelButton() { return cancel_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<StaticImage>& GetTitle() const { return title_; }
  const std::shared_ptr<BitmapText>& GetTypedText() const { return typed_; }
  const std::shared_ptr<BitmapText>& GetCaret() const { return caret_; }
  const std::shared_ptr<BitmapText>& GetPrompt() const { return prompt_; }
  const std::shared_ptr<NoNamePanel>& GetNoNamePanel() const { return noName_; }
  const std::shared_ptr<NameExistsPanel>& GetNameExistsPanel() const { return nameExists_; }
  // When the keyboard was last sampled (platform clock).
  int64_t GetLastKeyTime() const { return lastKeyTime_; }

 private:
  void DropWaitingKeys();
  // The keyboard sample: every key pressed since the last one, in the order pressed,
  // then the repeat of a key still held.
  void Type();
  // One press typed: Backspace, or a character while the name has room. False for a
  // key that types nothing.
  bool TypeKey(const platform::KeyPress& press);
  // The name as stored: the first line without blanks and control characters at
  // either end.
  std::string TrimmedName() const;
  void ShowNotice(const std::shared_ptr<MenuPanel>& notice);
  int CaretGlyphWidth() const;

  HoverButton ok_, cancel_, closeBox_;
  std::shared_ptr<StaticImage> title_, promptBox_;
  std::shared_ptr<BitmapText> prompt_, typed_, caret_;
  std::shared_ptr<NoNamePanel> noName_;
  std::shared_ptr<NameExistsPanel> nameExists_;
  std::shared_ptr<PanelHost> notices_;
  std::shared_ptr<Effect> caretBlink_;
  int editMode_ = 0;
  int nameRequired_ = 0;
  int playerIndex_ = 0;
  std::string previousName_;
  int64_t lastKeyTime_ = 0;
  // The key that repeats while it stays held (0: none) and when it was pressed.
  int repeatCode_ = 0;
  int64_t repeatSince_ = 0;
};
