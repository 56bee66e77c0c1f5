#pragma once
#include <vector>

#include "engine/canvas/selectable.h"
#include "engine/core/signal.h"
#include "screens/modes/boss_picker.h"
#include "ui/views/view.h"

namespace skyrend {

/// The mode screen: three tabs, the campaign, the tournament and boss mode, each with its own start button; the
/// boss tab carries the boss picker.
class SelectModeView final : public View {
 public:
  std::vector<engine::Ref<engine::Toggle>> togles;
  std::vector<engine::Ref<engine::Node>> panels;
  int idMode = 0;
  int indexNext = 0;
  int targetPanel = 0;
  BossPicker boss;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void GoToPanel(int panelNumber);
  void OnClickNext() { OnIndexClickNext(indexNext); }
  void OnIndexClickNext(int index);

 private:
  void ShowTab(int tab);
  std::vector<engine::Connection> clicks_, toggles_;
  engine::Connection itemChanged_;
};

}  // namespace skyrend
