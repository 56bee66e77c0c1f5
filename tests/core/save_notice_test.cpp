/*
 * Runs a whole engine on a storage stub and reads the save banner as the player would see it. The
 * stub passes loads and commits to a memory store, while the test sets what Recovery reports and
 * when commits fail. The banner lives in the persistent scene, so GlobalGUI::I() has to run before
 * its text is read.
 */
#include <gtest/gtest.h>

#include "core/scenes/loading_screens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "engine/locale/localization.h"
#include "engine/scene/node.h"

namespace skyrend {
namespace {

struct RecoveredStorage final : engine::StoragePort {
  engine::MemoryStorage memory;
  engine::SaveRecovery recovery = engine::SaveRecovery::None;
  std::map<std::string, engine::StoredValue> LoadAll() override { return memory.LoadAll(); }
  bool Commit(const std::vector<engine::StoreChange>& changes) override { return memory.Commit(changes); }
  engine::SaveRecovery Recovery() const override { return recovery; }
};

// A missing or inactive banner both read as empty text, so "" means that no notice is showing.
std::string NoticeText(engine::Engine& engine) {
  engine::Node* banner = engine.persistentScene().FindRoot("GlobalGUI.canvas")->FindDeep("saveNotice");
  if (!banner || !banner->activeInHierarchy()) return "";
  return banner->FindDeep("txtSaveNotice")->Get<engine::Text>()->text;
}

TEST(SaveNotice, ThePlayerIsToldOnceThatSavingFailsAndWhenASaveWasRestored) {
  RecoveredStorage disk;
  // Set before the engine is built, so the recovery is already there whenever start-up asks for
  // it.
  disk.recovery = engine::SaveRecovery::FromBackup;
  engine::Engine engine{engine::Platform{.storage = &disk, .assetRoot = "assets"}};
  engine::CanvasOf(engine);
  engine::LocalizationOf(engine).Load(engine.resources());
  engine.RegisterScene(0, "Boot", [](engine::Scene&) {});
  engine.LoadScene(0);
  engine.Step();
  GlobalGUI::I();
  EXPECT_NE(NoticeText(engine).find("last good copy"), std::string::npos);
  for (int i = 0; i < 6 * 60; ++i) engine.Step();
  EXPECT_EQ(NoticeText(engine), "");

  disk.memory.failing = true;
  engine.store().SetInt("coins", 5);
  engine.Step();
  EXPECT_NE(NoticeText(engine).find("cannot be saved"), std::string::npos);
  // The first failure notice has to be gone by now, or the check below could not tell it from a
  // second one.
  for (int i = 0; i < 6 * 60; ++i) engine.Step();
  engine.store().SetInt("coins", 6);
  engine.Step();
  EXPECT_EQ(NoticeText(engine), "");  // told once
  disk.memory.failing = false;
  // Nothing is set between the failed commit and this step, so the 6 can only come from a change
  // that was kept for retry.
  engine.Step();
  EXPECT_EQ(std::get<int64_t>(disk.memory.values["coins"]), 6);  // kept and saved once the disk works again
}

}  // namespace
}  // namespace skyrend
