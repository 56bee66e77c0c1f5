/*
 * Answers questions about the match from `game`; without one they fall back to no tutorial, ARCADE
 * and default scaling, and a missing human side counts as zeros.
 */
#include "fight/fighter/fight_context.h"

#include "core/match/game_manager.h"
#include "fight/fighter/base_character.h"

namespace skyrend {

bool FightContext::IsTutorial() const { return game && game->isTutorial; }

GameMode FightContext::Mode() const { return game ? game->gameMode : GameMode::ARCADE; }

OpponentScaling FightContext::Scaling() const {
  if (!game) return {};
  BaseCharacter* side = human.get();
  return game->MakeOpponentScaling(side ? side->MaxHP() : 0, side ? side->Level : 0);
}

}  // namespace skyrend
