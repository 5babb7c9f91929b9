#pragma once
// The pieces every concrete panel is made of: rows of its layout table, its buttons
// with their hover partners, and its update chain.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class StaticImage;

// The three full-window layers of a panel, drawn bottom first.
enum class PanelLayer { kBottom, kMiddle, kTop };

// The backdrop and frame pair: small, medium and large panels, and the in-game menu's
// backdrop without a frame.
enum class PanelSize { kSmall, kMedium, kLarge, kMenuBackdrop };

// One picture of a layout table. picture is the asset name as the tables give it
// ("Images/UIs/Button_Small_B.png"); (x, y) is its top-left.
struct PictureSpec {
  const char* picture = nullptr;
  float x = 0, y = 0;
  int depth = 0;
  PanelLayer layer = PanelLayer::kTop;
  bool shown = true;
};

// One text of a layout table, in the game data's first font. Centred lines are centred
// between boundLeft and boundRight; small panels add their message twice (copies 2).
struct TextSpec {
  std::vector<std::string> lines;
  float x = 0, y = 0;
  int depth = 100;
  PanelLayer layer = PanelLayer::kMiddle;
  int lineSpacing = 25;
  bool centred = false;
  int boundLeft = 0, boundRight = 800;
  int copies = 1;
  bool shown = true;
};

// A button of a panel: its picture (the hit area), an optional label over it, the
// scale the picture grows to on hover (1.2, the close box and tiny buttons 1.1; the
// label always 1.1), and the other button of a side-by-side pair, which shrinks back
// when this one grows.
struct HoverButton {
  std::shared_ptr<StaticImage> picture;
  std::shared_ptr<StaticImage> label;
  float grownScale = 1.2f;
  float labelScale = 1.1f;
  HoverButton* partner = nullptr;
};

// Makes a and b the two buttons of a pair.
inline void Pair(HoverButton& a, HoverButton& b) {
  a.partner = &b;
  b.partner = &a;
}

// A panel's tests in their fixed order: the first whose test holds acts, and the rest
// are not even tested (the tests read and clear the pointer's hits and flip the hover
// state, so testing one more would change what the next frame sees).
class UpdateChain {
 public:
  using Test = std::function<bool()>;
  using Act = std::function<void()>;

  UpdateChain& When(Test test, Act act) {
    rules_.emplace_back(std::move(test), std::move(act));
    return *this;
  }
  // True when a test held (and its action ran).
  bool Run() const {
    for (const auto& [test, act] : rules_) {
      if (test()) {
        act();
        return true;
      }
    }
    return false;
  }
  void Clear() { rules_.clear(); }
  int Count() const { return int(rules_.size()); }

 private:
  std::vector<std::pair<Test, Act>> rules_;
};
