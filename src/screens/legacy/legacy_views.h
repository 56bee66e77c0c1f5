#pragma once
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/signal.h"
#include "ui/views/view.h"

namespace skyrend {

/// The credits: who made the game, and a way back.
class CreditView final : public View {
 public:
  void Bind() override;
  void WalkedIn() override;
  void OnBack() override { OnClose(); }
  void OnClose();

 private:
  std::vector<engine::Connection> clicks_;
};

/// A new fighter to play with in the arcade: its picture and the way there.
class UnlockFighterView final : public View {
 public:
  engine::Ref<engine::Image> newFighterImage;
  engine::Ref<engine::Text> txtName;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void OnOK();

 private:
  std::vector<engine::Connection> clicks_;
};

/// The screen behind a fight of the old flow; it shows nothing of its own.
class BattleView final : public View {};

/// One level of the standalone chapter screen: its number, and whether it is open.
class LevelItem final : public engine::Component {
 public:
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Node> objUnlocked, imgSelected;
  int level = 0;
  bool isUnlocked = false;

  void BindCell();
  void OnShow(int levelId, bool unlocked);
  void OnPlayLevel();
  void OnSelected(bool flag);

 private:
  engine::Connection click_;
};

/// A chapter's fifteen levels on their own screen, with the stars collected and the chapter's pack offer.
class SelectLevelView final : public View {
 public:
  engine::Ref<engine::Text> txtNameView, txtStarCollect;
  std::vector<engine::Ref<LevelItem>> levels;

  void Bind() override;
  void Setup(const ViewParams* params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;
  void OnShopHero();

 private:
  void OfferChapterPack();
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
