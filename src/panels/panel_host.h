#pragma once
#include <memory>
#include <vector>

class Framework;
class GameData;
class Layer;
class MenuPanel;
class StaticImage;

// The host side of the panels, for a screen or a parent panel: the panels in their
// fixed order, the screen dim behind them, the modal routing of input and the polling
// of results.
//
// A host's Input():   TakeResult(...) for each panel it watches (acting on non-zero);
//                     if (host.RouteInput()) return;   // the panels have the frame
//                     ... own buttons and play ...; then flush the mouse.
// Its Update():       host.UpdatePanelStates();
// Its Draw():         own layers, then host.DrawDim() and host.DrawPanels().
// Opening a panel:    prepare its content, then host.Open(panel, how) (dims as well).
class PanelHost {
 public:
  enum class Opening { kFromBottom, kFromTop, kFadeIn };

  static std::shared_ptr<PanelHost> Create(const std::shared_ptr<Framework>& framework,
                                           std::shared_ptr<GameData> gameData);

  // In the fixed order of updating and drawing (the order of creation).
  void Add(std::shared_ptr<MenuPanel> panel);
  // A panel another panel owns (the in-game menu's how-to-play): routed to and counted
  // by this host, but its states and drawing are its owner's.
  void SetExtra(std::shared_ptr<MenuPanel> panel);
  const std::vector<std::shared_ptr<MenuPanel>>& Panels() const { return panels_; }

  // Update on every panel that is not closed, the extra one last; how many were updated.
  int UpdatePanels();
  void UpdatePanelStates();
  void DrawPanels();
  bool AnyPanelReady() const;
  bool AnyPanelCovered() const;
  bool AnyPanelVisible() const;

  // True while the frame's input belongs to the panels: one is ready, covered by a child
  // of its own, or still opening (a second click cannot reopen a panel in mid-slide). A
  // closing panel holds nothing: the host takes input again while it fades out.
  bool AnyPanelModal() const;
  // Modal routing, every host's one way: while AnyPanelModal (or always, for a host
  // whose own input is switched off) Update goes to each panel that is not closed, and
  // when none of them took the frame (all still opening) the mouse is flushed, so that
  // a click is not kept for a panel's first ready frame. True when the panels had the
  // frame; otherwise the host runs its own input.
  bool RouteInput(bool ownInputOff = false);

  // DimIn and the panel's opening with y 0.
  void Open(const std::shared_ptr<MenuPanel>& panel, Opening how);
  // The panel's result, which is set back to 0; a non-zero result undims the screen.
  int TakeResult(const std::shared_ptr<MenuPanel>& panel);

  // The dim picture: "Images/UIs/Pixel.png" scaled over the whole window, alpha 0, in a
  // layer of its own drawn between the host's content and its panels.
  void LoadDim();
  void DimIn();
  void DimOut();
  void SetDimAlpha(float alpha);
  bool IsDimmed() const;
  void DrawDim();
  const std::shared_ptr<StaticImage>& GetDim() const { return dim_; }
  const std::shared_ptr<Layer>& GetDimLayer() const { return dimLayer_; }

  // Unloads every panel (the extra one is its owner's) and the dim, and drops them.
  void UnloadAll();

 private:
  std::weak_ptr<Framework> framework_;
  std::shared_ptr<GameData> gameData_;
  std::vector<std::shared_ptr<MenuPanel>> panels_;
  std::shared_ptr<MenuPanel> extra_;
  std::shared_ptr<Layer> dimLayer_;
  std::shared_ptr<StaticImage> dim_;
};
