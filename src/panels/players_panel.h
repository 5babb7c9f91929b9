#pragma once
#include <memory>
#include <string>

#include "panels/menu_panel.h"

class DeletePlayerPanel;
class PanelHost;
class Player;
class PlayerNamePanel;

// Choosing, adding, renaming and deleting the local players: a scrolling list of
// names with one highlighted row (seven rows are visible), New, Edit and Delete (which
// open its child panels), two scroll arrows, Ok, Cancel and a close box. Result 2:
// use the highlighted player; 1: cancelled.
//
// The panel keeps the current player by reference while it is open, so when it closes
// the options' last-player index names the chosen player (result 2) or still the same
// player as before (result 1), however players were added or deleted in between.
class PlayersPanel : public MenuPanel {
 public:
  static constexpr int kRows = 7;
  static constexpr int kRowHeight = 31;
  static constexpr int kBarTop = 138;

  static std::shared_ptr<PlayersPanel> Create(const std::shared_ptr<Framework>& framework,
                                              const std::shared_ptr<GameData>& gameData);
  void Load() override;
  void Unload() override;
  void Update() override;
  void UpdateState() override;
  void Draw() override;
  void Close() override;

  // What the host does before opening: the list refreshed and the remembered player
  // highlighted (and taken as the current player).
  void Prepare(int rememberedIndex);
  void RefreshList();
  std::string GetPlayerName(int index) const;
  bool AnyChildVisible() const;
  bool AnyChildCovered() const;

  int GetSelectedIndex() const { return firstVisible_ + highlightedRow_; }
  int GetHighlightedRow() const { return highlightedRow_; }
  int GetFirstVisible() const { return firstVisible_; }
  void SetHighlightedRow(int row);
  void SetFirstVisible(int index) { firstVisible_ = index; }
  // Where the current player stands in the list now; 0 when it was deleted.
  int CurrentPlayerIndex() const;

  HoverButton& GetOkButton() { return ok_; }
  HoverButton& GetCancelButton() { return cancel_; }
  HoverButton& GetCloseBox() { return closeBox_; }
  HoverButton& GetNewButton() { return new_; }
  HoverButton& GetEditButton() { return edit_; }
  HoverButton& GetDeleteButton() { return delete_; }
  HoverButton& GetUpArrow() { return up_; }
  HoverButton& GetDownArrow() { return down_; }
  const std::shared_ptr<StaticImage>& GetHighlightBar() const { return bar_; }
  const std::shared_ptr<BitmapText>& GetListText() const { return list_; }
  const std::shared_ptr<PlayerNamePanel>& GetNewPlayerPanel() const { return newPlayer_; }
  const std::shared_ptr<PlayerNamePanel>& GetEditPlayerPanel() const { return editPlayer_; }
  const std::shared_ptr<DeletePlayerPanel>& GetDeletePlayerPanel() const { return deletePlayer_; }

 private:
  void CreateChildren();
  void TakeChildResults();
  void Finish(int result);
  void PlaceList(int index);
  int PlayerCount() const;
  bool PickRow();

  std::shared_ptr<StaticImage> band_, bar_, title_;
  HoverButton ok_, cancel_, closeBox_, new_, edit_, delete_, up_, down_;
  std::shared_ptr<BitmapText> list_;
  std::shared_ptr<PlayerNamePanel> newPlayer_, editPlayer_;
  std::shared_ptr<DeletePlayerPanel> deletePlayer_;
  std::shared_ptr<PanelHost> children_;
  std::shared_ptr<Player> current_;
  int highlightedRow_ = 0;
  int firstVisible_ = 0;
};
