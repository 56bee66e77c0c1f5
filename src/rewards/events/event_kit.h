#pragma once
#include <functional>
#include <string>

#include "core/match/dialog_index.h"
#include "core/match/view_index.h"
#include "core/tables/mission_tables.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "ui/dialogs/dialog_params.h"

namespace engine {
class Engine;
}  // namespace engine

namespace skyrend {

/// The ways the event screens lead elsewhere, and the panels that stand outside the dialog stack.
namespace event_kit {

/// Fades to a screen; nothing when the game has no such screen yet.
void OpenView(ViewIndex view);
void OpenShop(int panel);
void OpenGifts(int tab);
/// The tournament when the campaign has gone far enough, else the message that says how far.
void GoTournament(engine::Engine& engine);
void GoForAchievement(engine::Engine& engine, ConfigDailyMissionRecord::EView view);

/// A panel that stands above the screen but below the dialogs (the quests, the star track, the free spin): made once
/// from "ui/Popup/<name>", shown, and answered; null when the game has no such template.
engine::Node* ShowPanel(const std::string& name);
/// The panel when it has been made and is shown, else null.
engine::Node* ShownPanel(const std::string& name);
template <class C>
C* OpenPopup(const std::string& name) {
  engine::Node* panel = ShownPanel(name);
  return panel ? panel->Get<C>() : nullptr;
}

/// Flies a medal worth `points` of the day's battle pass; the points are owed from now and counted as it lands.
void FlyMedal(int points, engine::Vec2 from, engine::Vec2 to, std::function<void()> landed);

}  // namespace event_kit
}  // namespace skyrend
