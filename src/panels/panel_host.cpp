/*
 * Keeps a set of panels and a dim picture for whoever owns them, and decides each frame whether
 * the panels or the owner get the input. Open starts the dim together with a panel, and TakeResult
 * lifts it when that panel reports a result. The framework is held weakly, so the host does not
 * keep it alive.
 */
#include "panels/panel_host.h"

#include "panels/menu_panel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "scene/base_image.h"
#include "scene/layer.h"
#include "scene/property_tweens.h"
#include "scene/static_image.h"
#include "shell/framework.h"

namespace {

constexpr const char* kDimPicture = "../../Images/UIs/Pixel.png";
constexpr float kDimAlpha = 0.7f;
constexpr int kDimSteps = 30, kDimEase = 14;

}  // namespace

std::shared_ptr<PanelHost> PanelHost::Create(const std::shared_ptr<Framework>& framework,
                                             std::shared_ptr<GameData> gameData) {
  auto host = std::make_shared<PanelHost>();
  host->framework_ = framework;
  host->gameData_ = std::move(gameData);
  return host;
}

void PanelHost::Add(std::shared_ptr<MenuPanel> panel) { panels_.push_back(std::move(panel)); }

void PanelHost::SetExtra(std::shared_ptr<MenuPanel> panel) { extra_ = std::move(panel); }

// The count covers every panel that was not closed at its turn, whether or not it acted on the
// input.
int PanelHost::UpdatePanels() {
  int updated = 0;
  for (const auto& panel : panels_) {
    if (panel->IsClosed()) continue;
    panel->Update();
    ++updated;
  }
  if (extra_ && !extra_->IsClosed()) {
    extra_->Update();
    ++updated;
  }
  return updated;
}

void PanelHost::UpdatePanelStates() {
  for (const auto& panel : panels_) panel->UpdateState();
}

void PanelHost::DrawPanels() {
  for (const auto& panel : panels_) panel->Draw();
}

bool PanelHost::AnyPanelReady() const {
  for (const auto& panel : panels_)
    if (panel->IsReady()) return true;
  return extra_ && extra_->IsReady();
}

bool PanelHost::AnyPanelCovered() const {
  for (const auto& panel : panels_)
    if (panel->IsCovered()) return true;
  return extra_ && extra_->IsCovered();
}

bool PanelHost::AnyPanelVisible() const {
  for (const auto& panel : panels_)
    if (panel->IsVisible()) return true;
  return extra_ && extra_->IsVisible();
}

bool PanelHost::AnyPanelModal() const {
  // Being covered is enough on its own: a panel that has faded out behind its child still holds
  // the input.
  auto modal = [](const MenuPanel& panel) {
    return panel.IsCovered() || (panel.IsVisible() && !panel.IsClosing());
  };
  for (const auto& panel : panels_)
    if (modal(*panel)) return true;
  return extra_ && modal(*extra_);
}

bool PanelHost::RouteInput(bool ownInputOff) {
  if (!ownInputOff && !AnyPanelModal()) return false;
  // Zero means that all panels were closed, as can happen when the owner's own input is off.
  if (UpdatePanels() == 0) platform::In().FlushMouse();
  return true;
}

void PanelHost::Open(const std::shared_ptr<MenuPanel>& panel, Opening how) {
  DimIn();
  switch (how) {
    case Opening::kFromBottom:
      panel->OpenFromBottom(0);
      break;
    case Opening::kFromTop:
      panel->OpenFromTop(0);
      break;
    case Opening::kFadeIn:
      panel->FadeIn();
      break;
  }
}

// Reading a result uses it up: after a 1, the next call gives 0 until the panel sets another, so
// the owner acts once and the dim fades once.
int PanelHost::TakeResult(const std::shared_ptr<MenuPanel>& panel) {
  const int result = panel->GetResult();
  if (result != 0) {
    panel->SetResult(0);
    DimOut();
  }
  return result;
}

void PanelHost::LoadDim() {
  auto fw = framework_.lock();
  const int w = fw ? fw->GetWidth() : 800, h = fw ? fw->GetHeight() : 600;
  dimLayer_ = Layer::Create(0, 0, w, h, 0);
  dim_ = StaticImage::Create(BaseImage::LoadImage(kDimPicture), nullptr, float(w / 2), float(h / 2), 0);
  // In an 800 by 600 window the picture sits at (400, 300) with scale (800, 600).
  dim_->SetScale(float(w), float(h));
  dim_->SetBlend(platform::kBlendAlpha);
  dim_->SetAlpha(0.0f);
  dimLayer_->Add(dim_);
}

// Does nothing when LoadDim was not called, so a host without a dim can still use Open and
// TakeResult.
void PanelHost::DimIn() {
  auto fw = framework_.lock();
  if (dim_ && fw) fw->AddEffect(FadeToTween::Create(dim_, kDimAlpha, kDimSteps, kDimEase, {0, 0}));
}

void PanelHost::DimOut() {
  auto fw = framework_.lock();
  if (dim_ && fw) fw->AddEffect(FadeToTween::Create(dim_, 0.0f, kDimSteps, kDimEase, {0, 0}));
}

void PanelHost::SetDimAlpha(float alpha) {
  if (dim_) dim_->SetAlpha(alpha);
}

// Stays true during the fade-out until alpha reaches 0.
bool PanelHost::IsDimmed() const { return dim_ && dim_->GetAlpha() > 0.0f; }

void PanelHost::DrawDim() {
  if (dimLayer_) dimLayer_->Draw();
}

// The extra panel is only let go, not unloaded.
void PanelHost::UnloadAll() {
  for (const auto& panel : panels_) panel->Unload();
  panels_.clear();
  extra_.reset();
  if (dimLayer_) dimLayer_->Clear();
  dimLayer_.reset();
  dim_.reset();
}
