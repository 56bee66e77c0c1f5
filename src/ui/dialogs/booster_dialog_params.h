#pragma once
#include "core/match/dialog_index.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace skyrend {

/// What a result screen asks of the pre-battle dialog: the chapter map, the same level again, or the next one.
struct BoosterDialogParams : DialogParams {
  enum class EType { WORLDMAP = 0, REPLAY = 1, NEXT = 2 };
  EType eType = EType::WORLDMAP;
  engine::Ref<engine::Node> objDestroy;  // the result screen that asked
  bool isBackToWorldMap = false;
  int PrevLevel = 0;
  int PrevMap = 0;
};

}  // namespace skyrend
