#pragma once
#include <memory>
#include <string>
#include <vector>

#include "panels/panel_kit.h"

class AudioClip;
class BaseImage;
class BitmapText;
class Effect;
class Framework;
class GameData;
class Layer;
class StaticImage;
namespace platform {
struct KeyPress;
}

// The base of every modal dialog. A panel draws itself in three full-window layers over
// its host, slides or fades in and out with eased tweens and reports the player's
// choice through its result field, which the host polls (there are no callbacks).
//
// States: hidden (not visible, closed, closing) -> opening (visible, closed) -> ready
// (visible, open) -> closing (visible, closed, closing) -> hidden; a ready panel that
// opens a child over itself may cover itself (covered, hidden after its fade).
//
// A concrete panel is its layout table plus its update chain: its Load makes the
// backdrop and its pictures and texts through the kit (MakeBackdrop, MakePicture,
// MakeText, which also note where each goes), calls MenuPanel::Load (layers made and
// filled in the order the pictures were made), fetches its sounds and fills chain_ in
// the order of its tests; its Update is RunChain().
class MenuPanel {
 public:
  MenuPanel() = default;
  MenuPanel(std::shared_ptr<Framework> framework, std::shared_ptr<GameData> gameData);
  virtual ~MenuPanel();

  // Once per frame while the panel is not closed: its input handling.
  virtual void Update() = 0;

  int GetWidth() const;
  int GetHeight() const;
  void SetPosition(int x, int y);
  void SetX(int x);
  void SetY(int y);
  int GetX() const;
  int GetY() const;
  void SetAlpha(float alpha);
  float GetAlpha() const;

  void SetVisible(int flag) { visible_ = flag; }
  int IsVisible() const { return visible_; }
  void SetClosed(int flag) { closed_ = flag; }
  int IsClosed() const { return closed_; }
  void SetClosing(int flag) { closing_ = flag; }
  int IsClosing() const { return closing_; }
  void SetCovered(int flag) { covered_ = flag; }
  int IsCovered() const { return covered_; }
  // Visible, not closing, not covered, not closed and not animating.
  bool IsReady() const;
  const std::shared_ptr<Effect>& GetTween() const { return tween_; }
  bool IsAnimating() const;

  // Start opening: the panel takes no input until the tween has ended.
  virtual void OpenFromTop(int y);
  virtual void OpenFromBottom(int y);
  virtual void FadeIn();
  // A fade to transparent; the flags stay as they are.
  virtual void FadeOut();
  // Shows or hides at once, without a tween.
  void SetShown(int flag);

  virtual void Load();
  virtual void Unload();
  // Once per update step, open or not.
  virtual void UpdateState();
  virtual void Draw();
  // Starts closing: finishes where they stand the effects this panel started and
  // fades out. Concrete panels add their buttons' scale-back.
  virtual void Close();

  // The character code of a press of the space, a digit or a letter, or -1 for any
  // other key. A letter is a capital when Caps Lock or the left Shift was on at the
  // press, but not both.
  static int ReadTypedKey(const platform::KeyPress& press);

  // 0 while nothing was chosen; set in the frame the panel starts to close.
  int GetResult() const { return result_; }
  void SetResult(int result) { result_ = result; }

  int GetEffectCountAtOpening() const { return effectCountAtOpening_; }
  // The effects started since the panel last opened that are still running.
  int OwnEffectCount() const;

  const std::shared_ptr<Layer>& GetBottomLayer() const { return bottom_; }
  const std::shared_ptr<Layer>& GetMiddleLayer() const { return middle_; }
  const std::shared_ptr<Layer>& GetTopLayer() const { return top_; }
  const std::shared_ptr<Framework>& GetFramework() const { return framework_; }
  const std::shared_ptr<GameData>& GetGameData() const { return gameData_; }

  // Sounds, for tests that watch them.
  const std::shared_ptr<AudioClip>& GetClickSound() const { return clickSound_; }
  const std::shared_ptr<AudioClip>& GetHoverSound() const { return hoverSound_; }
  const std::shared_ptr<AudioClip>& GetOptionSound() const { return optionSound_; }

 protected:
  // What every concrete Create does before returning the unloaded panel.
  template <class T>
  static std::shared_ptr<T> Make(const std::shared_ptr<Framework>& framework,
                                 const std::shared_ptr<GameData>& gameData) {
    auto panel = std::make_shared<T>();
    panel->framework_ = framework;
    panel->gameData_ = gameData;
    return panel;
  }

  // The layout kit: each makes an image with blend 3 and notes its layer, so that
  // MenuPanel::Load adds it there (in the order of making).
  void MakeBackdrop(PanelSize size);
  std::shared_ptr<StaticImage> MakePicture(const PictureSpec& spec);
  // A picture from the game data's image list.
  std::shared_ptr<StaticImage> MakeGamePicture(int imageIndex, float x, float y, int depth, PanelLayer layer);
  std::shared_ptr<BitmapText> MakeText(const TextSpec& spec);
  // A button picture with its label (either may be absent).
  HoverButton MakeButton(const PictureSpec& picture, const PictureSpec* label, float grownScale = 1.2f);
  // Fetches the click sound, and the hover and option-click sounds when asked.
  void FetchSounds(bool hover, bool option);

  // Adds the effect to the framework's list and notes it as this panel's own.
  void StartEffect(std::shared_ptr<Effect> effect);
  void ScaleTo(const std::shared_ptr<BaseImage>& image, float scale, int steps, int easeType, float p1,
               float p2);
  // Hover growth: the label to its scale, the picture to its own, the partner back to 1.0.
  void Grow(HoverButton& button);
  // Both back to 1.0 over 25 steps.
  void Shrink(HoverButton& button);
  // The closing scale-back, label before picture, in the order given.
  void Rest(std::initializer_list<HoverButton*> buttons);

  void PlayClick();
  void PlayHover();
  void PlayOption();

  // The same pieces one by one, for panels that place their images themselves: an
  // image with blend 3 that no layer holds yet, a text likewise.
  std::shared_ptr<StaticImage> MakeImage(const std::string& picture, float x, float y, int depth,
                                         bool shown = true);
  std::shared_ptr<BitmapText> MakeText(const std::vector<std::string>& lines, float x, float y, int depth,
                                       int lineSpacing);
  const std::shared_ptr<Layer>& BottomLayer() const { return bottom_; }
  const std::shared_ptr<Layer>& MiddleLayer() const { return middle_; }
  const std::shared_ptr<Layer>& TopLayer() const { return top_; }
  // Centres the layers in the window (a no-op for the full-window layers).
  void CentreLayers();
  const std::shared_ptr<AudioClip>& ClickSound();
  const std::shared_ptr<AudioClip>& HoverSound();
  const std::shared_ptr<AudioClip>& OptionSound();
  static void Play(const std::shared_ptr<AudioClip>& clip);
  static void FreeImage(const std::shared_ptr<BaseImage>& image);
  // A hover tween (25 steps, ease 29) and the closing scale-back (10 steps, ease 0).
  void Grow(const std::shared_ptr<BaseImage>& image, float scale);
  void RestScale(const std::shared_ptr<BaseImage>& image);
  // Hover edges of a button of a pair, or of a lone box, in one test: enter (sound,
  // label 1.1, button 1.2, the other pair back to 1.0) or leave (back to 1.0). True
  // when an edge acted.
  bool HoverPair(const std::shared_ptr<StaticImage>& button, const std::shared_ptr<StaticImage>& label,
                 const std::shared_ptr<StaticImage>& other, const std::shared_ptr<StaticImage>& otherLabel,
                 const std::shared_ptr<AudioClip>& sound);
  bool HoverBox(const std::shared_ptr<StaticImage>& box, const std::shared_ptr<AudioClip>& sound);

  // The first two steps of every opening, and its three layer tweens (for panels with
  // an opening of their own).
  void StartOpening();
  void OpenTweens(float x, float y, int steps, int easeType, float p1, float p2);
  void SetTween(std::shared_ptr<Effect> tween) { tween_ = std::move(tween); }

  // Pointer tests of a button's picture at the pointer position.
  static bool Clicked(const HoverButton& button);
  static int MouseX();
  static int MouseY();
  static void FlushMouse();

  // The standard chain entries: enter (hover sound, grow) then leave (shrink) of each
  // button in turn.
  void AddHovers(std::initializer_list<HoverButton*> buttons, bool withSound = true);
  // Result, click sound, Close.
  void Choose(int result);
  // The frame of a plain panel: when ready the chain runs, then the mouse is flushed.
  void RunChain();

  std::shared_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  std::shared_ptr<Layer> bottom_, middle_, top_;
  std::shared_ptr<BaseImage> backdrop_;
  std::shared_ptr<BaseImage> frame_;
  std::shared_ptr<AudioClip> clickSound_, hoverSound_, optionSound_;
  UpdateChain chain_;
  int result_ = 0;

 private:
  struct Placement {
    std::shared_ptr<BaseImage> image;
    PanelLayer layer;
    int copies;
  };
  Layer& LayerFor(PanelLayer layer) const;

  int effectCountAtOpening_ = 0;
  int visible_ = 0;
  int closed_ = 1;
  int closing_ = 1;
  int covered_ = 0;
  std::shared_ptr<Effect> tween_;
  // The three layers' tweens of the last opening or fade-out.
  std::vector<std::shared_ptr<Effect>> layerTweens_;
  std::vector<std::shared_ptr<Effect>> ownEffects_;
  std::vector<Placement> placements_;
};
