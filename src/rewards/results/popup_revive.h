#pragma once
#include <memory>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "ui/dialogs/overlays.h"

namespace skyrend {

class InGameManager;

/// The offer when the human side's last hero falls: revive the team with a free token, 100 gems or a video, or give
/// up. Game time stands still while it is open; its ten-second countdown runs on real time and gives up by itself.
class PopupRevive final : public ShownPopup {
 public:
  static constexpr int kGemPrice = 100;
  static constexpr float kSeconds = 10;

  float timer = kSeconds;
  bool isPause = false;
  bool isInit = false;

  std::unique_ptr<engine::Layout> layout;
  void Bind();
  void Show() override { OnShow(); }
  void OnShow();

  void OnFreeRevival();
  void OnReviveGem();
  void OnReviveVideo();
  void OnNoThank();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine StartOffer();
  void Revive();
  void GiveUp();
  InGameManager* Battle() const;

  engine::Ref<engine::Image> imgProgress;
  engine::Ref<engine::Node> btnNoThank, btnReviveGem, btnFreeRevival, objNormal;
  engine::Ref<engine::Text> txtGem, txtFreeRevival, txtDesc, txtTitle, txtTimer;
  std::vector<engine::Connection> connections_;
};

}  // namespace skyrend
