// The high-score panel with its world-wide switch turned on (the game never turns it
// on), against the score service served on 127.0.0.1.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/loopback_score_service.h"
#include "data/online_scores.h"
#include "panel2_fixture.h"
#include "panels/highscores_panel.h"

namespace {

// Takes the high-score panel from its stored rows to downloaded ones and back, over a real socket
// on the loopback address. A test first starts a service, or just borrows a port, and then calls
// Connect, which creates panel_; nothing may use panel_ before that. The download moves on as
// frames run, so the tests count frames and read the percentage text between them.
class WorldViewTest : public panel2_test::Panel2Test {
 protected:
  // The online settings go into the game data before the panel is created from that data and
  // opened. The last argument of Create, 1, is the world-wide switch.
  void Connect(int port) {
    OnlineSettings settings;
    settings.host = "127.0.0.1";
    settings.port = port;
    settings.connectTimeoutMs = 2000;
    settings.readTimeoutMs = 300;
    Data().SetOnline(OnlineScores::Create(settings));
    panel_ = Host(HighscoresPanel::Create(game_.Fw(), game_.Data(), 1));
    OpenAndWait(*panel_);
  }
  std::string Percentage() const { return panel_->GetPercentage()->GetLines(0); }

  std::shared_ptr<HighscoresPanel> panel_;
};

TEST_F(WorldViewTest, TheSwitchPutsFourButtonsInTheBottomRow) {
  LoopbackScoreService service;
  Connect(service.Port());
  EXPECT_TRUE(panel_->GetLocalButton()->IsVisible());
  EXPECT_TRUE(panel_->GetWorldButton()->IsVisible());
  EXPECT_EQ(panel_->GetExitButton()->GetXInt(), 125);
  EXPECT_EQ(panel_->GetResetButton()->GetXInt(), 545);
}

TEST_F(WorldViewTest, WorldWideDownloadsStepByStepThenShowsTheWorldRows) {
  LoopbackScoreService service;
  Connect(service.Port());
  ClickOn(*panel_->GetWorldButton());
  // Straight after the click the download is under way but no step has been counted, hence 0%.
  EXPECT_EQ(panel_->IsDownloading(), 1);
  EXPECT_EQ(Percentage(), "0%");
  EXPECT_TRUE(panel_->GetDownloadingNotice()->IsVisible());
  EXPECT_EQ(game_.Framework().GetShowSystemPointer(), 1) << "a download blocks the frame";
  EXPECT_TRUE(panel_->GetMarker(4)->IsVisible()) << "All Time selected";
  EXPECT_TRUE(panel_->GetTabLabel(5)->IsVisible());
  EXPECT_EQ(panel_->GetColumn(2)->GetLines(0), "") << "emptied while it downloads";
  std::vector<std::string> seen;
  // One frame per step: five frames add 20 each, from 20% to 100%.
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    seen.push_back(Percentage());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"20%", "40%", "60%", "80%", "100%"}));
  EXPECT_EQ(panel_->IsDownloading(), 1);
  // Reaching 100% does not end the download; it takes this sixth frame to clear the flag and show
  // the rows.
  Frames(1);
  EXPECT_EQ(panel_->IsDownloading(), 0);
  EXPECT_EQ(panel_->IsDownloaded(), 1);
  EXPECT_FALSE(panel_->GetPercentage()->IsVisible());
  EXPECT_EQ(game_.Framework().GetShowSystemPointer(), 0);
  EXPECT_EQ(panel_->GetView(), HighscoresPanel::kWorldView);
  EXPECT_EQ(panel_->GetColumn(2)->GetLines(0), LoopbackScoreService::WorldName("Global_AllTime", 2, 1, 0));
  EXPECT_EQ(panel_->GetColumn(2)->GetLines(9), LoopbackScoreService::WorldName("Global_AllTime", 2, 1, 9));
  // Daily shows the other downloaded table without asking the service again.
  const int connections = service.Connections();
  ClickOn(*panel_->GetMarker(5));
  EXPECT_EQ(panel_->GetColumn(2)->GetLines(0), LoopbackScoreService::WorldName("Global_Daily", 2, 1, 0));
  ClickOn(*panel_->GetMarker(1));  // Arcade
  EXPECT_EQ(panel_->GetColumn(2)->GetLines(0), LoopbackScoreService::WorldName("Global_Daily", 1, 1, 0));
  // The count was taken before the two tab clicks. Being unchanged, it shows that the Daily table
  // and its Arcade rows came with the first download.
  EXPECT_EQ(service.Connections(), connections);
  // Local goes back to the stored rows.
  ClickOn(*panel_->GetLocalButton());
  EXPECT_EQ(panel_->GetView(), HighscoresPanel::kLocalView);
  EXPECT_FALSE(panel_->GetMarker(4)->IsVisible());
  EXPECT_FALSE(panel_->GetTabLabel(5)->IsVisible());
  EXPECT_EQ(panel_->GetColumn(1)->GetLines(0), "100,000");
}

TEST_F(WorldViewTest, NoServiceShowsTheErrorAndLocalClearsIt) {
  int port = 0;
  {
    // The service lives only inside this block, so by the time Connect uses the port nobody is
    // listening on it.
    LoopbackScoreService gone;
    port = gone.Port();
  }
  Connect(port);
  ClickOn(*panel_->GetWorldButton());
  EXPECT_EQ(Percentage(), "0%");
  // The first step already fails, and that ends the download: there is no second attempt in later
  // frames.
  Frames(1);
  EXPECT_EQ(panel_->IsDownloading(), 0);
  EXPECT_TRUE(panel_->GetErrorNotice()->IsVisible());
  // The leading blanks belong to the expected text, so a change of padding fails here too.
  EXPECT_EQ(Lines(*panel_->GetErrorNotice()),
            (std::vector<std::string>{"               Download Error!",
                                      "Make Sure Your Internet Connection Is On."}));
  EXPECT_FALSE(panel_->GetDownloadingNotice()->IsVisible());
  EXPECT_EQ(game_.Framework().GetShowSystemPointer(), 0);
  // The world tables are empty after the failure: a tab shows nothing rather than failing.
  ClickOn(*panel_->GetMarker(5));
  for (int r = 0; r < 10; ++r) EXPECT_EQ(panel_->GetColumn(2)->GetLines(r), "");
  ClickOn(*panel_->GetLocalButton());
  EXPECT_FALSE(panel_->GetErrorNotice()->IsVisible());
  EXPECT_EQ(panel_->GetColumn(1)->GetLines(0), "100,000");
}

}  // namespace
