/*
 * Carries a modal panel from construction through opening, input and fade-out, with a few integer
 * flags and a tween as its state. The kit methods build images and queue them with a target layer;
 * Load then creates the three layers and empties that queue into them, so the pictures must be
 * made first. An opening starts one tween per layer, and UpdateState, called each step, waits for
 * the tween to end before it marks the panel open. From then on RunChain lets the chain entries
 * react to the mouse. Choose stores the result and calls Close, whose fade UpdateState again waits
 * for before hiding the panel.
 */
#include "panels/menu_panel.h"

#include <algorithm>

#include "foundation/audio_clip.h"
#include "foundation/is_null.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "scene/bitmap_font.h"
#include "scene/bitmap_text.h"
#include "scene/effect.h"
#include "scene/layer.h"
#include "scene/move_tweens.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "scene/tiled_image.h"
#include "shell/asset_manifest.h"
#include "shell/framework.h"
#include "shell/game_data.h"

namespace {

constexpr int kBottomDepth = 50, kMiddleDepth = 100, kTopDepth = 150;

// Opening and closing motions.
constexpr int kFromTopSteps = 60, kFromTopEase = 29;
constexpr float kFromTopP1 = 100, kFromTopP2 = 90;
constexpr int kFromBottomSteps = 20, kFromBottomEase = 11;
constexpr float kFromBottomP1 = 100, kFromBottomP2 = 100;
constexpr int kFadeSteps = 20, kFadeEase = 14;

// Hover growth and the closing scale-back.
constexpr int kHoverSteps = 25, kHoverEase = 29;
// Ten steps against the fade's twenty: a scale-back started together with the closing fade is back
// at 1.0 before the panel has vanished.
constexpr int kRestSteps = 10, kRestEase = 0;
constexpr float kScaleP1 = 100, kScaleP2 = 50;

std::string AssetName(const char* picture) { return std::string(kAssetPrefix) + picture; }

}  // namespace

MenuPanel::MenuPanel(std::shared_ptr<Framework> framework, std::shared_ptr<GameData> gameData)
    : framework_(std::move(framework)), gameData_(std::move(gameData)) {}

MenuPanel::~MenuPanel() = default;

// The top layer stands for all three, which Load makes with the same size. Before Load and after
// Unload the answer is 0.
int MenuPanel::GetWidth() const { return top_ ? top_->GetWidth() : 0; }
int MenuPanel::GetHeight() const { return top_ ? top_->GetHeight() : 0; }

// Moves the layers together so that they stay aligned. Missing layers are skipped, so a call
// before Load does nothing and the position is not remembered for later.
void MenuPanel::SetPosition(int x, int y) {
  for (Layer* layer : {bottom_.get(), middle_.get(), top_.get()})
    if (layer) layer->SetPosition(float(x), float(y));
}
void MenuPanel::SetX(int x) { SetPosition(x, GetY()); }
void MenuPanel::SetY(int y) { SetPosition(GetX(), y); }
int MenuPanel::GetX() const { return top_ ? top_->GetXInt() : 0; }
int MenuPanel::GetY() const { return top_ ? top_->GetYInt() : 0; }

void MenuPanel::SetAlpha(float alpha) {
  for (Layer* layer : {bottom_.get(), middle_.get(), top_.get()})
    if (layer) layer->SetAlpha(alpha);
}
float MenuPanel::GetAlpha() const { return top_ ? top_->GetAlpha() : 0.0f; }

bool MenuPanel::IsReady() const { return visible_ && !closing_ && !covered_ && !closed_ && !IsAnimating(); }

// Watches one tween for three layers: tween_ holds the last one started, the top layer's, and its
// siblings start in the same call with the same number of steps.
bool MenuPanel::IsAnimating() const { return !IsNull(tween_) && !tween_->IsFinished(); }

// Leaves the panel drawn but still marked closed, which keeps IsReady false during the tween.
// UpdateState clears closed_ once the tween has ended. The effect count is taken here, before the
// opening adds its own tweens.
void MenuPanel::StartOpening() {
  // A panel reopened while it still fades out (its host takes clicks again during the
  // fade) stops that fade, which would otherwise empty the new opening.
  for (const auto& tween : layerTweens_)
    if (!tween->IsFinished()) tween->Finish();
  layerTweens_.clear();
  effectCountAtOpening_ = framework_->EffectCount();
  closing_ = 0;
  visible_ = 1;
  closed_ = 1;
}

// Each tween is noted twice: StartEffect puts it among the effects Close finishes, and
// layerTweens_ lets the next StartOpening stop it. After the loop tween_ is the top layer's.
void MenuPanel::OpenTweens(float x, float y, int steps, int easeType, float p1, float p2) {
  for (const auto& layer : {bottom_, middle_, top_}) {
    auto tween = MoveToTween::Create(layer, x, y, steps, easeType, {p1, p2});
    StartEffect(tween);
    layerTweens_.push_back(tween);
    tween_ = tween;
  }
}

// Starts one window height above the window and slides down to y; in a window 600 high it runs
// from -600 to y. Alpha is set back to 1 because an earlier fade-out leaves the layers
// transparent, and the slide would then show nothing.
void MenuPanel::OpenFromTop(int y) {
  StartOpening();
  SetAlpha(1.0f);
  SetY(-framework_->GetHeight());
  OpenTweens(float(GetX()), float(y), kFromTopSteps, kFromTopEase, kFromTopP1, kFromTopP2);
}

void MenuPanel::OpenFromBottom(int y) {
  StartOpening();
  SetAlpha(1.0f);
  SetY(framework_->GetHeight());
  OpenTweens(float(GetX()), float(y), kFromBottomSteps, kFromBottomEase, kFromBottomP1, kFromBottomP2);
}

// Y goes back to 0 because a slide may have left the layers elsewhere. Alpha starts at 0 so that
// the panel does not flash up before the tween takes hold.
void MenuPanel::FadeIn() {
  StartOpening();
  SetAlpha(0.0f);
  SetY(0);
  for (const auto& layer : {bottom_, middle_, top_}) {
    auto tween = FadeToTween::Create(layer, 1.0f, kFadeSteps, kFadeEase, {0, 0});
    StartEffect(tween);
    layerTweens_.push_back(tween);
    tween_ = tween;
  }
}

// Clearing layerTweens_ drops the references without stopping the tweens; Close has already
// finished them by the time it calls this.
void MenuPanel::FadeOut() {
  layerTweens_.clear();
  SetAlpha(1.0f);
  SetY(0);
  for (const auto& layer : {bottom_, middle_, top_}) {
    auto tween = FadeToTween::Create(layer, 0.0f, kFadeSteps, kFadeEase, {0, 0});
    StartEffect(tween);
    layerTweens_.push_back(tween);
    tween_ = tween;
  }
}

// Showing gives visible 1, closed 0, closing 0; hiding gives 0, 1, 1, the same values a new panel
// has. closing_ must follow the flag, because UpdateState would otherwise make a hidden panel
// visible again on its next call.
void MenuPanel::SetShown(int flag) {
  SetAlpha(1.0f);
  SetY(0);
  visible_ = flag;
  closed_ = !flag;
  closing_ = !flag;
}

// Backdrop and frame are added before the queued images, so they come first in their layers. An
// image with copies above 1 is added that many times to the same layer.
void MenuPanel::Load() {
  const int w = framework_->GetWidth(), h = framework_->GetHeight();
  bottom_ = Layer::Create(0, 0, w, h, kBottomDepth);
  middle_ = Layer::Create(0, 0, w, h, kMiddleDepth);
  top_ = Layer::Create(0, 0, w, h, kTopDepth);
  if (backdrop_) bottom_->Add(backdrop_);
  if (frame_) top_->Add(frame_);
  for (const Placement& p : placements_)
    for (int i = 0; i < p.copies; ++i) LayerFor(p.layer).Add(p.image);
  placements_.clear();
}

// The chain goes first because its entries hold this panel and raw button pointers. Running
// effects are finished before the images are freed and the layers emptied.
void MenuPanel::Unload() {
  chain_.Clear();
  for (auto& effect : ownEffects_)
    if (!effect->IsFinished()) effect->Finish();
  ownEffects_.clear();
  layerTweens_.clear();
  if (backdrop_) backdrop_->FreeImages();
  if (frame_) frame_->FreeImages();
  for (const auto& layer : {bottom_, middle_, top_})
    if (layer) layer->Clear();
  backdrop_.reset();
  frame_.reset();
  bottom_.reset();
  middle_.reset();
  top_.reset();
  tween_.reset();
}

// Settles the flags once no tween runs. After an opening, closed_ drops to 0 and the panel becomes
// ready; after a closing, visible_ drops to 0. A covered panel stays open but undrawn, and the
// early return keeps it on screen until its fade is over.
void MenuPanel::UpdateState() {
  if (IsAnimating()) return;
  if (closing_) {
    visible_ = 0;
    closed_ = 1;
  } else {
    visible_ = covered_ ? 0 : 1;
    closed_ = 0;
  }
}

// Later layers paint over earlier ones. There is no null test here, so visible_ may be set only
// while the layers exist.
void MenuPanel::Draw() {
  if (!visible_) return;
  bottom_->Draw();
  middle_->Draw();
  top_->Draw();
}

// The fade must start last, since its tweens join ownEffects_ too and would be finished with the
// rest. For the same reason a derived panel has to start its buttons' scale-back after calling
// this. closed_ stops input at once, while visible_ keeps the fade on screen.
void MenuPanel::Close() {
  // Only what this panel started is stopped: a host's dim or a game effect that began
  // while the panel was open runs on.
  // Newest first, as they were added.
  for (size_t i = ownEffects_.size(); i-- > 0;)
    if (!ownEffects_[i]->IsFinished()) ownEffects_[i]->Finish();
  ownEffects_.clear();
  closing_ = 1;
  visible_ = 1;
  closed_ = 1;
  FadeOut();
}

// Adding 32 turns an ASCII capital into its small letter, 65 into 97. With Caps Lock and left
// Shift both on, the two flags are equal and the letter comes out small. Digits ignore both flags.
int MenuPanel::ReadTypedKey(const platform::KeyPress& press) {
  const int code = press.code;
  if (code == platform::kKeySpace) return code;
  if (code >= platform::kKey0 && code <= platform::kKey0 + 9) return code;
  if (code < platform::kKeyA || code > platform::kKeyA + 25) return -1;
  const bool capital = press.capsLock != press.leftShift;
  return capital ? code : code + 32;
}

// Counts instead of taking the list's size, because finished effects stay listed until the next
// StartEffect removes them.
int MenuPanel::OwnEffectCount() const {
  return int(std::count_if(ownEffects_.begin(), ownEffects_.end(),
                           [](const std::shared_ptr<Effect>& e) { return !e->IsFinished(); }));
}

// Dereferences the layers, so it may run only after Load has created them.
Layer& MenuPanel::LayerFor(PanelLayer layer) const {
  switch (layer) {
    case PanelLayer::kBottom:
      return *bottom_;
    case PanelLayer::kMiddle:
      return *middle_;
    case PanelLayer::kTop:
      break;
  }
  return *top_;
}

// An outer index of -1 means no frame, and the reset also drops one left from an earlier call.
// Both images bypass the placement queue, so call this before Load, which adds them itself.
void MenuPanel::MakeBackdrop(PanelSize size) {
  int inner = kImageSmallMenuPanelInner, outer = kImageSmallMenuPanelOuter;
  switch (size) {
    case PanelSize::kSmall:
      break;
    case PanelSize::kMedium:
      inner = kImageMediumMenuPanelInner;
      outer = kImageMediumMenuPanelOuter;
      break;
    case PanelSize::kLarge:
      inner = kImageLargeMenuPanelInner;
      outer = kImageLargeMenuPanelOuter;
      break;
    case PanelSize::kMenuBackdrop:
      inner = kImageMediumMenuPanelBackdrop;
      outer = -1;
      break;
  }
  backdrop_ = TiledStaticImage::Create(gameData_->GetImage(inner), nullptr, 0, 0, 100);
  backdrop_->SetBlend(platform::kBlendAlpha);
  frame_.reset();
  if (outer >= 0) {
    frame_ = TiledStaticImage::Create(gameData_->GetImage(outer), nullptr, 0, 0, 150);
    frame_->SetBlend(platform::kBlendAlpha);
  }
}

// The image waits in placements_ until Load runs. One made after Load would not be drawn until
// added to a layer by hand, which is what MakeImage is for.
std::shared_ptr<StaticImage> MenuPanel::MakePicture(const PictureSpec& spec) {
  auto image =
      StaticImage::Create(BaseImage::LoadImage(AssetName(spec.picture)), nullptr, spec.x, spec.y, spec.depth);
  image->SetBlend(platform::kBlendAlpha);
  image->SetVisible(spec.shown ? 1 : 0);
  placements_.push_back({image, spec.layer, 1});
  return image;
}

std::shared_ptr<StaticImage> MenuPanel::MakeGamePicture(int imageIndex, float x, float y, int depth,
                                                        PanelLayer layer) {
  auto image = StaticImage::Create(gameData_->GetImage(imageIndex), nullptr, x, y, depth);
  image->SetBlend(platform::kBlendAlpha);
  placements_.push_back({image, layer, 1});
  return image;
}

// A new line is begun before every line but the first, so three lines take two NewLine calls and
// no blank line trails. Centring has to follow SetText, as it depends on the line's content.
std::shared_ptr<BitmapText> MenuPanel::MakeText(const TextSpec& spec) {
  auto text =
      BitmapText::Create(gameData_->fontMandingo->GetGlyphs(), spec.lineSpacing, spec.x, spec.y, spec.depth);
  text->SetBlend(platform::kBlendAlpha);
  text->SetBounds(spec.boundLeft, spec.boundRight);
  for (size_t i = 0; i < spec.lines.size(); ++i) {
    if (i > 0) text->NewLine();
    text->SetText(spec.lines[i]);
    if (spec.centred) text->CentreLine();
  }
  text->SetVisible(spec.shown ? 1 : 0);
  placements_.push_back({text, spec.layer, spec.copies});
  return text;
}

// The picture is queued before the label, so the label is added after it when both share a layer.
// Without a label the pointer stays null, which ScaleTo accepts.
HoverButton MenuPanel::MakeButton(const PictureSpec& picture, const PictureSpec* label, float grownScale) {
  HoverButton button;
  button.picture = MakePicture(picture);
  if (label) button.label = MakePicture(*label);
  button.grownScale = grownScale;
  return button;
}

// A sound that is not asked for keeps its null pointer, and PlayHover or PlayOption then stays
// silent.
void MenuPanel::FetchSounds(bool hover, bool option) {
  clickSound_ = gameData_->GetSound(kSoundButtonClick);
  if (hover) hoverSound_ = gameData_->GetSound(kSoundButtonHover);
  if (option) optionSound_ = gameData_->GetSound(kSoundOptionClick);
}

// Finished effects are removed first, so the list does not grow with every hover. The pointer is
// copied into the list before the move hands it to the framework.
void MenuPanel::StartEffect(std::shared_ptr<Effect> effect) {
  std::erase_if(ownEffects_, [](const std::shared_ptr<Effect>& e) { return e->IsFinished(); });
  ownEffects_.push_back(effect);
  framework_->AddEffect(std::move(effect));
}

void MenuPanel::ScaleTo(const std::shared_ptr<BaseImage>& image, float scale, int steps, int easeType,
                        float p1, float p2) {
  if (!image) return;
  StartEffect(ScaleToTween::Create(image, scale, scale, steps, easeType, {p1, p2}));
}

// The partner is sent back to 1.0 here as well, so two neighbours do not stay grown together if
// the partner's leave edge was not handled.
void MenuPanel::Grow(HoverButton& button) {
  ScaleTo(button.label, button.labelScale, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
  ScaleTo(button.picture, button.grownScale, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
  if (button.partner) {
    ScaleTo(button.partner->label, 1.0f, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
    ScaleTo(button.partner->picture, 1.0f, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
  }
}

void MenuPanel::Shrink(HoverButton& button) {
  ScaleTo(button.label, 1.0f, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
  ScaleTo(button.picture, 1.0f, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
}

void MenuPanel::Rest(std::initializer_list<HoverButton*> buttons) {
  for (HoverButton* button : buttons) {
    ScaleTo(button->label, 1.0f, kRestSteps, kRestEase, kScaleP1, kScaleP2);
    ScaleTo(button->picture, 1.0f, kRestSteps, kRestEase, kScaleP1, kScaleP2);
  }
}

void MenuPanel::PlayClick() {
  if (clickSound_) clickSound_->Play();
}
void MenuPanel::PlayHover() {
  if (hoverSound_) hoverSound_->Play();
}
void MenuPanel::PlayOption() {
  if (optionSound_) optionSound_->Play();
}

bool MenuPanel::Clicked(const HoverButton& button) { return button.picture->ClickedAt(MouseX(), MouseY()); }
int MenuPanel::MouseX() { return platform::In().MouseX(); }
int MenuPanel::MouseY() { return platform::In().MouseY(); }
void MenuPanel::FlushMouse() { platform::In().FlushMouse(); }

// The entries keep the raw button pointers, so the buttons must live, at a fixed address, until
// Unload clears the chain. Members of the panel meet this; locals would not.
void MenuPanel::AddHovers(std::initializer_list<HoverButton*> buttons, bool withSound) {
  for (HoverButton* button : buttons) {
    chain_.When([button] { return button->picture->MouseEntered(MouseX(), MouseY()); },
                [this, button, withSound] {
                  if (withSound) PlayHover();
                  Grow(*button);
                });
    chain_.When([button] { return button->picture->MouseLeft(MouseX(), MouseY()); },
                [this, button] { Shrink(*button); });
  }
}

// The result is stored before Close, so a host that sees the panel closing can already read it.
// Opening again does not reset it to 0; that takes SetResult.
void MenuPanel::Choose(int result) {
  result_ = result;
  PlayClick();
  Close();
}

// The flush also happens while the panel is not ready, so a click made during a tween is dropped
// instead of acting once the panel opens.
void MenuPanel::RunChain() {
  if (IsReady()) chain_.Run();
  FlushMouse();
}

std::shared_ptr<StaticImage> MenuPanel::MakeImage(const std::string& picture, float x, float y, int depth,
                                                  bool shown) {
  auto image =
      StaticImage::Create(BaseImage::LoadImage(std::string(kAssetPrefix) + picture), nullptr, x, y, depth);
  image->SetBlend(platform::kBlendAlpha);
  image->SetVisible(shown ? 1 : 0);
  return image;
}

// Unlike the TextSpec overload, this sets no bounds, centres nothing and queues nothing; the
// caller adds the text to a layer.
std::shared_ptr<BitmapText> MenuPanel::MakeText(const std::vector<std::string>& lines, float x, float y,
                                                int depth, int lineSpacing) {
  auto text = BitmapText::Create(gameData_->fontMandingo->GetGlyphs(), lineSpacing, x, y, depth);
  text->SetBlend(platform::kBlendAlpha);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text->NewLine();
    text->SetText(lines[i]);
  }
  return text;
}

// A layer 600 wide in an 800 wide window lands at (800 - 600) / 2 = 100.
void MenuPanel::CentreLayers() {
  SetPosition((framework_->GetWidth() - GetWidth()) / 2, (framework_->GetHeight() - GetHeight()) / 2);
}

// Fetches on first use and keeps the clip, so it works without FetchSounds, whereas GetClickSound
// returns whatever is held, possibly null.
const std::shared_ptr<AudioClip>& MenuPanel::ClickSound() {
  if (!clickSound_) clickSound_ = gameData_->GetSound(kSoundButtonClick);
  return clickSound_;
}
const std::shared_ptr<AudioClip>& MenuPanel::HoverSound() {
  if (!hoverSound_) hoverSound_ = gameData_->GetSound(kSoundButtonHover);
  return hoverSound_;
}
const std::shared_ptr<AudioClip>& MenuPanel::OptionSound() {
  if (!optionSound_) optionSound_ = gameData_->GetSound(kSoundOptionClick);
  return optionSound_;
}

void MenuPanel::Play(const std::shared_ptr<AudioClip>& clip) {
  if (clip) clip->Play();
}

void MenuPanel::FreeImage(const std::shared_ptr<BaseImage>& image) {
  if (image) image->FreeImages();
}

void MenuPanel::Grow(const std::shared_ptr<BaseImage>& image, float scale) {
  ScaleTo(image, scale, kHoverSteps, kHoverEase, kScaleP1, kScaleP2);
}

void MenuPanel::RestScale(const std::shared_ptr<BaseImage>& image) {
  ScaleTo(image, 1.0f, kRestSteps, kRestEase, kScaleP1, kScaleP2);
}

// Handles at most one edge per call, entering before leaving, and the return value tells the
// caller whether one was used up. Labels, the other pair and the sound may be null; button may
// not.
bool MenuPanel::HoverPair(const std::shared_ptr<StaticImage>& button,
                          const std::shared_ptr<StaticImage>& label,
                          const std::shared_ptr<StaticImage>& other,
                          const std::shared_ptr<StaticImage>& otherLabel,
                          const std::shared_ptr<AudioClip>& sound) {
  if (button->MouseEntered(MouseX(), MouseY())) {
    Play(sound);
    Grow(label, 1.1f);
    Grow(button, 1.2f);
    Grow(otherLabel, 1.0f);
    Grow(other, 1.0f);
    return true;
  }
  if (button->MouseLeft(MouseX(), MouseY())) {
    Grow(label, 1.0f);
    Grow(button, 1.0f);
    return true;
  }
  return false;
}

bool MenuPanel::HoverBox(const std::shared_ptr<StaticImage>& box, const std::shared_ptr<AudioClip>& sound) {
  if (box->MouseEntered(MouseX(), MouseY())) {
    Play(sound);
    Grow(box, 1.1f);
    return true;
  }
  if (box->MouseLeft(MouseX(), MouseY())) {
    Grow(box, 1.0f);
    return true;
  }
  return false;
}
