#include "rewards/store/chest_opening.h"

#include "core/data/data_manager.h"
#include "core/match/game_manager.h"
#include "engine/engine.h"
#include "rewards/store/buy_pack_params.h"
#include "rewards/store/store_kit.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/rewards/reward_params.h"

namespace skyrend {
namespace {

RewardParams Cards(engine::Engine& engine, ChestDraw draw) {
  RewardParams cards;
  GameManager& match = GameManager::I();
  if (draw == ChestDraw::Common) cards.OnGecCommonData(match, engine.store(), engine.random());
  if (draw == ChestDraw::Epic) cards.OnGetEpicData(match, engine.store(), engine.random());
  if (draw == ChestDraw::EpicTen) cards.OnGetEpicDatax10(match, engine.store(), engine.random());
  return cards;
}

}  // namespace

// The reveal writes its cards down as owed when it is set up, in this same step.
void OpenChestCards(engine::Engine& engine, ChestDraw draw) {
  DialogManager::Show(DialogIndex::PopupShowReward, std::make_shared<RewardParams>(Cards(engine, draw)));
}

}  // namespace skyrend
