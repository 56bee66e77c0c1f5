#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace skyrend {

/// Where the player stands against the bosses, as the picker's rules read it.
struct BossProgress {
  int bossCount = 0;
  int mapCurrent = 0;                     // the furthest chapter reached
  std::function<bool(int)> lastLevelWon;  // level 14 of a chapter won at the campaign's difficulty
  std::function<bool(int, int)> beaten;   // boss, difficulty
};

/// Easy opens a boss once its chapter has been played through; hard once the boss has fallen on easy.
bool IsBossUnlocked(const BossProgress& progress, int boss, int dif);

/// The boss a difficulty opens on: on easy the first unlocked boss still to beat (or the last unlocked one), on hard
/// the last boss beaten on easy. `unlocked` says whether it can be fought; with none, boss 0, locked.
int BossSelectionFor(const BossProgress& progress, int dif, bool& unlocked);

/// The boss picker of the mode screen and the arena: a difficulty switch, a carousel of one boss per chapter with its
/// lock and reward hints, and the start of a boss fight through the pre-battle dialog.
class BossPicker {
 public:
  std::vector<int> bossIds;           // the opponent of each chapter's last level
  std::vector<std::string> sprBosss;  // their faces
  engine::Ref<engine::Image> imgBoss;
  engine::Ref<engine::Node> objLock, objTicket, objGem;
  engine::Ref<engine::Text> txtDifBoss, txtRewardCount, txtRewardRate, txtBossName, txtBossChapter;
  engine::Ref<engine::Button> btnPreDif, btnNextDif, btnPreBoss, btnNextBoss;
  int difBoss = 0;
  int currenBossId = 0;
  bool unlockCurrentBoss = false;

  /// Takes the picker's nodes from a layout and connects its four buttons.
  void Bind(engine::Layout& layout);
  void OnSelectDif(int dif);
  void OnChangeBoss(bool isNext);
  void OnShowBoss();
  void CheckBtnChangeBoss();
  /// The boss tab's start button.
  void StartBossFight();

 private:
  void LoadBosses();
  BossProgress Progress() const;
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
