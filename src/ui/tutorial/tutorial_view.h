#pragma once
#include <vector>

#include "ui/views/view.h"

namespace skyrend {

/// How to play: pages the player leafs through, round in both directions. It reopens on the page last shown.
class TutorialView final : public View {
 public:
  std::vector<engine::Ref<engine::Node>> tutorialStep;
  int currentStep = 0;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override {}
  void OnNext();
  void OnPre();
  void OnBack() override;

 private:
  void ShowPage();
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
