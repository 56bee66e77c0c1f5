#pragma once
#include <array>
#include <vector>

#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "ui/dialogs/base_dialog.h"
#include "ui/widgets/layout_place.h"

namespace skyrend {

class TabChest;
class TopUIMenu;

/// What lights the shop's tab dots, read from the profile's timers and the key counts.
struct ShopNotes {
  bool freeGemTimer = false, freeGemVideoTimer = false;
  bool freeCoinTimer = false, freeCoinVideoTimer = false;
  bool commonChestTimer = false;
  int commonKeys = 0, epicKeys = 0;
  bool fragmentNote = false;
};
/// The five dots by panel: packs, gems, coins, chests, fragments. A free thing waiting, or a key to use, lights its
/// tab; the epic chest's own cooldown does not.
std::array<bool, 5> ShopDots(const ShopNotes& notes);

/// The shop: one dialog with a panel each for packs, gems, coins and chests, chosen by a strip of tabs, each with a
/// red dot while something there is free or waiting to be opened. It has its own currency bar, whose coin and gem
/// taps switch panels here.
class PopupIAP final : public BaseDialog {
 public:
  static constexpr int kPanels = 5;
  std::array<engine::Ref<engine::Node>, kPanels> panels, notes;
  std::array<engine::Ref<engine::Toggle>, kPanels> toggles;
  std::array<engine::Ref<engine::Text>, kPanels> txtNameTabs;
  engine::Ref<engine::Text> txtTitle;
  int startingPanel = 0, targetPanel = 0;

  void Bind() override;
  void Setup(const DialogParams* params) override;
  void WalkIn() override;
  void WalkOut() override;
  void GoToPanel(int panel);
  void ShowCoin();
  void OnBack() override;
  /// True while the chest guide holds the shop: the Back key waits for it.
  bool IsTutorial() const override;
  static std::string LocalizeKey(int panel);

 private:
  void Select(int panel);
  void MakeBar();
  void BindFragmentTab(engine::Node& tab);
  void OpenFragmentShop();
  bool HasPanel(int panel) const { return panel >= 0 && panel < kPanels && panels[panel]; }
  void PlaceForScreen();
  LayoutPlace back_, title_, tabs_;
  std::array<LayoutPlace, kPanels> panelPlaces_;
  engine::Connection itemChanged_;
  std::vector<engine::Connection> toggled_;
  TopUIMenu* bar_ = nullptr;
  engine::Ref<engine::Toggle> fragmentTab_;
  bool fragmentAsked_ = false;
  engine::Ref<TabChest> chestCommon_;
};

}  // namespace skyrend
