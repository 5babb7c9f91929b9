// The quit question inside the whole program: Yes ends the run with exit code 0 and
// the end handler saves every data file once; nothing is drawn after the answer.
#include <gtest/gtest.h>

#include "panel_fixture.h"
#include "panels/quit_panel.h"
#include "platform/error.h"
#include "scene/effect.h"
#include "shell/main_program.h"

namespace {

// The screen after the splash: its only content is the quit question, opened at once.
class QuitHostScreen : public panel_test::TestHostScreen {
 public:
  std::shared_ptr<QuitPanel> quit;
  int draws = 0;

  static std::shared_ptr<QuitHostScreen> Make(const std::shared_ptr<Framework>& fw,
                                              const std::shared_ptr<GameData>& gd) {
    auto screen = std::make_shared<QuitHostScreen>();
    screen->host = PanelHost::Create(fw, gd);
    screen->quit = QuitPanel::Create(fw, gd);
    return screen;
  }
  void Start() override {
    quit->Load();
    host->LoadDim();
    host->Add(quit);
    host->Open(quit, PanelHost::Opening::kFromBottom);
  }
  void Draw() override {
    ++draws;
    TestHostScreen::Draw();
  }
};

class QuitProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { wimsels_test::RegisterSyntheticAssets(); }
  wimsels_test::VirtualTime time_;
};

TEST_F(QuitProgramTest, YesEndsWithExitCodeZeroAndEveryFileSavedOnce) {
  wimsels_test::ProgramFolder folder(1);
  const auto before = folder.DataFiles();
  std::shared_ptr<QuitHostScreen> screen;
  int answerPass = -1, drawsAtAnswer = -1;
  MainProgram::Settings settings;
  settings.enterProgramFolder = false;
  settings.screenAfterSplash = [&](const std::shared_ptr<Framework>& fw,
                                   const std::shared_ptr<GameData>& gd) {
    screen = QuitHostScreen::Make(fw, gd);
    return screen;
  };
  settings.afterPass = [&](MainProgram& program) {
    if (program.Passes() > 3000) {
      ADD_FAILURE() << "the quit question never answered";
      throw ExitRequest{99};
    }
    if (answerPass >= 0) {
      if (program.Passes() > answerPass) ADD_FAILURE() << "a pass ran after the answer";
      return;
    }
    // The screen takes input once it is the top and the curtain has opened.
    const Framework& fw = *program.GetFramework();
    const bool curtainOpen = fw.curtainOutTween && fw.curtainOutTween->IsFinished();
    if (!screen || fw.TopScreen() != screen || !curtainOpen || !screen->quit->IsReady()) return;
    // Yes, clicked now, is read in the next pass's input.
    auto& yes = *screen->quit->GetYesButton().picture;
    platform::In().OnMouseMove(yes.GetXInt() + yes.GetWidth() / 2, yes.GetYInt() + yes.GetHeight() / 2);
    platform::In().OnMouseButton(1, true);
    platform::In().OnMouseButton(1, false);
    answerPass = program.Passes() + 1;
    drawsAtAnswer = screen->draws;
  };
  auto program = MainProgram::Create(std::move(settings));
  const int code = program->Run();
  EXPECT_EQ(code, 0);
  ASSERT_GE(answerPass, 0) << "the question was never shown";
  EXPECT_EQ(program->Passes(), answerPass) << "the loop ended with the answering pass";
  EXPECT_EQ(screen->draws, drawsAtAnswer) << "no frame drawn after the answer";
  EXPECT_EQ(program->ShutDownRuns(), 1);
  const auto after = folder.DataFiles();
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name;
    EXPECT_NE(after.at(name), bytes) << name << " was not written at the end";
  }
}

}  // namespace
