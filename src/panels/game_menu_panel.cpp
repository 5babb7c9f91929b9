/*
 * Runs the in-game menu and the two child panels it opens over itself. While a child is visible it
 * gets the updates and the menu's own buttons are left untested; once it is gone, its nonzero
 * result tells the menu to come back. The menu's own outcome is left in result_ for the host: 1 to
 * resume, 2 for the main menu. Load must run before the other methods, because they use the images
 * and children without null checks.
 */
#include "panels/game_menu_panel.h"

#include "foundation/audio_clip.h"
#include "panels/how_to_play_panel.h"
#include "panels/options_panel.h"
#include "scene/layer.h"
#include "scene/static_image.h"
#include "shell/asset_manifest.h"
#include "shell/game_data.h"

std::shared_ptr<GameMenuPanel> GameMenuPanel::Create(std::shared_ptr<Framework> framework,
                                                     std::shared_ptr<GameData> gameData) {
  return std::make_shared<GameMenuPanel>(std::move(framework), std::move(gameData));
}

void GameMenuPanel::Load() {
  MakeBackdrop(PanelSize::kMenuBackdrop);
  resumeButton_ = MakeImage("Images/UIs/Button_Medium.png", 225, 280, 200);
  howToPlayButton_ = MakeImage("Images/UIs/Button_Medium.png", 405, 280, 210);
  optionsButton_ = MakeImage("Images/UIs/Button_Medium.png", 225, 390, 220);
  mainMenuButton_ = MakeImage("Images/UIs/Button_Medium.png", 405, 390, 230);
  closeBox_ = MakeImage("Images/UIs/Button_Close.png", 565, 100, 240);
  title_ = MakeImage("Images/Texts/Text_Large_Menu.png", 220, 70, 300);
  resumeLabel_ = MakeImage("Images/Texts/Text_Small_Resume.png", 242, 320, 310);
  howToPlayLabel_ = MakeImage("Images/Texts/Text_Small_HowToPlay.png", 430, 315, 320);
  optionsLabel_ = MakeImage("Images/Texts/Text_Small_Options.png", 275, 428, 330);
  mainMenuLabel_ = MakeImage("Images/Texts/Text_Small_MainMenu.png", 435, 428, 340);
  menuPicture_ = StaticImage::Create(GetGameData()->GetImage(kImageJeltMenu), nullptr, 270, 110, 350);
  menuPicture_->SetBlend(3);
  // The layers are used only after the base Load has run; keep this order.
  MenuPanel::Load();
  for (auto& image : {resumeButton_, howToPlayButton_, optionsButton_, mainMenuButton_, closeBox_, title_,
                      resumeLabel_, howToPlayLabel_, optionsLabel_, mainMenuLabel_, menuPicture_}) {
    TopLayer()->Add(image);
  }
  CreateChildren();
  ClickSound();
  HoverSound();
}

void GameMenuPanel::Unload() {
  // The list holds copies of the pointers, so freeing through it leaves the members set; they are
  // cleared one by one below.
  for (const auto& image : std::initializer_list<std::shared_ptr<BaseImage>>{
           resumeButton_, howToPlayButton_, optionsButton_, mainMenuButton_, closeBox_, title_, resumeLabel_,
           howToPlayLabel_, optionsLabel_, mainMenuLabel_, menuPicture_}) {
    FreeImage(image);
  }
  resumeButton_ = howToPlayButton_ = optionsButton_ = mainMenuButton_ = closeBox_ = title_ = nullptr;
  resumeLabel_ = howToPlayLabel_ = optionsLabel_ = mainMenuLabel_ = menuPicture_ = nullptr;
  FreeChildren();
  MenuPanel::Unload();
}

void GameMenuPanel::CreateChildren() {
  // Both children are loaded up front and kept until Unload, so opening one later only needs a
  // fade.
  howToPlayPanel_ = HowToPlayPanel::Create(GetFramework(), GetGameData());
  howToPlayPanel_->Load();
  optionsPanel_ = OptionsPanel::Create(GetFramework(), GetGameData());
  optionsPanel_->Load();
}

void GameMenuPanel::FreeChildren() {
  // The null checks let this run without children, for example a second time.
  if (howToPlayPanel_) howToPlayPanel_->Unload();
  howToPlayPanel_ = nullptr;
  if (optionsPanel_) optionsPanel_->Unload();
  optionsPanel_ = nullptr;
}

void GameMenuPanel::UpdateChildren() {
  // A child can be visible and still count as closed during a fade; it is then drawn but gets no
  // input.
  if (!howToPlayPanel_->IsClosed()) howToPlayPanel_->Update();
  if (!optionsPanel_->IsClosed()) optionsPanel_->Update();
}

void GameMenuPanel::UpdateChildStates() {
  howToPlayPanel_->UpdateState();
  optionsPanel_->UpdateState();
}

void GameMenuPanel::DrawChildren() {
  howToPlayPanel_->Draw();
  optionsPanel_->Draw();
}

bool GameMenuPanel::AnyChildVisible() const {
  return howToPlayPanel_->IsVisible() || optionsPanel_->IsVisible();
}

void GameMenuPanel::UpdateState() {
  MenuPanel::UpdateState();
  UpdateChildStates();
}

void GameMenuPanel::Draw() {
  MenuPanel::Draw();
  DrawChildren();
}

void GameMenuPanel::ResetButtonScales() {
  // Labels and buttons are scaled separately, so both of each pair have to be put back.
  for (auto& image : {resumeLabel_, resumeButton_, howToPlayLabel_, howToPlayButton_, optionsLabel_,
                      optionsButton_, mainMenuLabel_, mainMenuButton_, closeBox_}) {
    RestScale(image);
  }
}

void GameMenuPanel::Close() {
  MenuPanel::Close();
  // The hover tests stop with the menu, so a button still enlarged by the pointer would otherwise
  // be large at the next opening.
  ResetButtonScales();
}

void GameMenuPanel::Update() {
  if (AnyChildVisible()) {
    // Read before the children run, because a child may close itself in its update. The call in
    // which it closes still counts as the child's.
    const bool childTakes = !howToPlayPanel_->IsClosed() || !optionsPanel_->IsClosed();
    UpdateChildren();
    // A child that is still fading in takes nothing; a double click on How To
    // Play or Options must not wait for it. (The options panel flushes by its
    // own rules, so the menu leaves the mouse alone once a child is taking
    // input.)
    if (!childTakes) FlushMouse();
    return;
  }
  // Reached only when neither child is visible. Clearing both results makes the menu return once
  // per closed child and not at every update.
  if (howToPlayPanel_->GetResult() != 0 || optionsPanel_->GetResult() != 0) {
    FadeIn();
    SetCovered(0);
    howToPlayPanel_->SetResult(0);
    optionsPanel_->SetResult(0);
  }
  if (IsReady()) {
    // A click that was handled skips the hover tests, so a button just put back to rest is not
    // enlarged again in the same call.
    if (!ButtonsChain()) HoverChain();
  }
  // Runs even when the menu is not ready, so a click made during its fade does not wait for the
  // buttons.
  FlushMouse();
}

bool GameMenuPanel::ButtonsChain() {
  const int mx = MouseX(), my = MouseY();
  // The first hit wins and ends the chain, so one call carries out at most one action.
  if (resumeButton_->ClickedAt(mx, my)) {
    result_ = 1;
    Close();
    Play(clickSound_);
    return true;
  }
  if (howToPlayButton_->ClickedAt(mx, my)) {
    // Rotate and puzzle games open page 1; every other kind, including the initial 0, opens page
    // 2.
    howToPlayPanel_->ChoosePage(gameKind_ == kRotateGame || gameKind_ == kPuzzleGame ? 1 : 2);
    howToPlayPanel_->FadeIn();
    // How To Play replaces the menu on screen, while Options below only covers it. Either way the
    // child's result brings the menu back in Update.
    FadeOut();
    SetCovered(1);
    ResetButtonScales();
    Play(clickSound_);
    return true;
  }
  if (optionsButton_->ClickedAt(mx, my)) {
    // The settings are read again at each opening, before the panel fades in.
    optionsPanel_->LoadSettings();
    optionsPanel_->FadeIn();
    SetCovered(1);
    ResetButtonScales();
    Play(clickSound_);
    return true;
  }
  // A refused Main Menu takes nothing; the click stays for the tests after it.
  if (!mainMenuRefused_ && mainMenuButton_->ClickedAt(mx, my)) {
    result_ = 2;
    Close();
    Play(clickSound_);
    return true;
  }
  if (closeBox_->ClickedAt(mx, my)) {
    result_ = 1;
    Close();
    Play(clickSound_);
    return true;
  }
  return false;
}

bool GameMenuPanel::HoverChain() {
  // Both arrays use the same order, so one index gives a button and its label.
  const std::shared_ptr<StaticImage> buttons[4] = {resumeButton_, howToPlayButton_, optionsButton_,
                                                   mainMenuButton_};
  const std::shared_ptr<StaticImage> labels[4] = {resumeLabel_, howToPlayLabel_, optionsLabel_,
                                                  mainMenuLabel_};
  const int mx = MouseX(), my = MouseY();
  for (int i = 0; i < 4; ++i) {
    if (buttons[i]->MouseEntered(mx, my)) {
      Play(hoverSound_);
      Grow(labels[i], 1.1f);
      Grow(buttons[i], 1.2f);
      // Only one hover event is handled per call. If the pointer jumps from Options to Resume, the
      // enter at index 0 returns before the leave at index 2 is tested, so the other three pairs
      // are put to rest here.
      for (int j = 0; j < 4; ++j) {
        if (j == i) continue;
        Grow(labels[j], 1.0f);
        Grow(buttons[j], 1.0f);
      }
      return true;
    }
    if (buttons[i]->MouseLeft(mx, my)) {
      Grow(labels[i], 1.0f);
      Grow(buttons[i], 1.0f);
      return true;
    }
  }
  return HoverBox(closeBox_, hoverSound_);
}
