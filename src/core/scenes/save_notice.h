#pragma once
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Layout;
class Text;
}  // namespace engine

namespace skyrend {

/// Tells the player, once, when the game cannot save (it keeps the changes and tries again), and at start-up when a
/// damaged save was set aside and play resumes from the backup or afresh.
class SaveNotice final : public engine::Component {
 public:
  SaveNotice();
  ~SaveNotice() override;
  void Show(const std::string& key);

 protected:
  void Awake() override;

 private:
  engine::Routine ShowFor(double seconds);
  std::unique_ptr<engine::Layout> layout_;
  engine::Node* banner_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Connection saveWorking_;
  bool toldCannotSave_ = false;
  engine::RoutineId showing_;
};

}  // namespace skyrend
