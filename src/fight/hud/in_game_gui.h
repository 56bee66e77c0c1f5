#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/util/singleton.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"

namespace engine {
class Layout;
class Node;
class Random;
}  // namespace engine

namespace skyrend {

class BattleServices;
class CameraFxHandle;
class FighterHud;
class Hub;
class InGameManager;

/// The root of the battle HUD: both sides' strips, the banners, the controls and the pause entry. It plays the
/// start and result banners and runs the end of the fight for every game mode: the camera's look at both
/// fighters, the mode's missions and records, the extras, and at last the result screen or the way back to the
/// menu.
class InGameGUI : public SingletonMono<InGameGUI> {
 public:
  static constexpr float WaitWinCamera = 3;
  static constexpr const char* kPausePvp = "ui/Popup/PopupPausePvp";

  Hub* p1Hub = nullptr;
  Hub* p2Hub = nullptr;
  engine::Node* winImg = nullptr;
  engine::Node* loseImg = nullptr;
  engine::Node* fightImg = nullptr;
  engine::Node* koImg = nullptr;
  engine::Node* menuBtn = nullptr;
  engine::Node* pushBtn = nullptr;
  engine::Node* tfControl = nullptr;
  /// The controls along the left and the right edge, which the on-screen controls put here.
  std::vector<engine::Node*> tfControlLeft, tfControlRight;
  engine::Node* tfAllUI = nullptr;
  bool startShowDeadOne = false;

  /// Set by the battle scene.
  InGameManager* manager = nullptr;
  BattleServices* services = nullptr;
  CameraFxHandle* camera = nullptr;
  engine::Random* random = nullptr;

  /// The strip of the human side or of the computer side.
  FighterHud* HubOf(bool humanSide) const;
  /// Binds the banners, buttons and both strips from the battle layout.
  void Bind(engine::Layout& layout);

  void ExcuteReadyFX();
  void ExcuteFightFX() {}
  void ExcuteWinFX();
  void ExcuteLoseFX();
  void ShowMenuButton(bool shown);
  void OnHideUI();
  void OnShowUI();
  void HideAll();
  void OnPause();
  /// The end of the fight, once per battle: a second call (both sides fell together) is ignored.
  void ActEndFight(bool isPlayerWin);
  void ActShowNewEnemy();
  int GetRandomLockedHero();
  bool endFlowStarted() const { return endFlowStarted_; }
  /// The result screen the end flow opened last; empty until then.
  const std::string& resultScreen() const { return resultScreen_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine ResultBanner(bool win);
  engine::Routine HumanWinFlow();
  engine::Routine ComputerWinFlow();
  engine::Routine CampaignWin();
  engine::Routine CampaignLoss();
  engine::Routine ShowUnlockPopup(int idHero, bool isUnlockAds);
  engine::Routine NewEnemy();
  engine::Routine CameraLook(bool humanFirst);
  void CountStory();
  void CacheCampaignWin();
  void Open(const std::string& name);
  bool isTutorial() const;
  bool tutorialDrivesHud() const;

  bool endFlowStarted_ = false;
  bool pausePvpOpen_ = false;
  std::string resultScreen_;
  engine::Connection menuPressed_;
};

}  // namespace skyrend
