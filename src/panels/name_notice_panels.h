#pragma once
#include <memory>
#include <string>
#include <vector>

#include "panels/menu_panel.h"

// The two notices of the name entry: "Whoops" with one Ok button and a close box; both
// dismiss it with result 1. Its host (the name panel) fades it in over itself.
class NameNoticePanel : public MenuPanel {
 public:
  void Load() override;
  void Unload() override;
  void Update() override { RunChain(); }
  void Close() override;

  HoverButton& GetOkButton() { return ok_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  const std::shared_ptr<BitmapText>& GetMessage() const { return message_; }

 protected:
  // The message's lines and where it starts.
  virtual TextSpec Message() const = 0;

 private:
  HoverButton ok_, closeBox_;
  std::shared_ptr<StaticImage> title_;
  std::shared_ptr<BitmapText> message_;
};

// Shown for an Ok with no name typed.
class NoNamePanel : public NameNoticePanel {
 public:
  static std::shared_ptr<NoNamePanel> Create(const std::shared_ptr<Framework>& framework,
                                             const std::shared_ptr<GameData>& gameData);

 protected:
  TextSpec Message() const override;
};

// Shown for an Ok with a name another player already has.
class NameExistsPanel : public NameNoticePanel {
 public:
  static std::shared_ptr<NameExistsPanel> Create(const std::shared_ptr<Framework>& framework,
                                                 const std::shared_ptr<GameData>& gameData);

 protected:
  TextSpec Message() const override;
};
