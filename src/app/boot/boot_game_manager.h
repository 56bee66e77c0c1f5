#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class ClipAnimation;
class Layout;
class Node;
class Text;
}  // namespace engine

namespace skyrend {

class AnalyticsManager;

/// The boot scene's controller: chooses the language, loads everything the game needs in a fixed chain (tables,
/// the save, the match set-up, the ladder, analytics), builds the pooled screens and dialogs, gives the adverts a
/// short head start, and then leaves for the menu, the first-run tutorial, or an update dialog.
class BootGameManager final : public engine::Component {
 public:
  BootGameManager();
  ~BootGameManager() override;
  static inline bool isTest = false;
  static inline bool isFirstOpen = false;

  bool ClearCache = false;
  bool _isTest = false;
  bool isUnlockLevel = false;
  int version_current = 1;

  engine::Text* txtVersion = nullptr;
  engine::Text* txtVersion2 = nullptr;
  engine::Text* txtLoading = nullptr;
  engine::Node* objFakeLoading = nullptr;
  engine::ClipAnimation* animTxtLoading = nullptr;
  engine::Button* btnPlay = nullptr;
  engine::Node* objLoading1 = nullptr;
  engine::Node* objLoading2 = nullptr;
  AnalyticsManager* analytics = nullptr;
  float TimeLoad = 0;
  /// The boot screen, which lives as long as this controller.
  std::unique_ptr<engine::Layout> screen;

  /// What the menus' framework adds: building the pooled screens and dialogs, and the update dialog.
  std::function<void()> spawnViews, spawnDialogs;
  std::function<void(bool forced, std::function<void()> openStore, std::function<void()> closed)> showUpdateDialog;
  /// Runs once the match set-up exists: the menus start following its requests for screens.
  std::function<void()> onMatchReady;

  /// Binds the boot screen's parts from its layout.
  void Bind(engine::Layout& layout);
  /// The language column of a stored language number.
  static const char* LanguageColumn(int language);
  /// The language a first run starts in: the device's when the game has its texts, else English.
  static int DefaultLanguage(int deviceLanguage);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ChooseLanguage();
  void ClearEverything();
  void EndInitConfig();
  void OnInitDataDone();
  void OnInitFLB();
  void OnGameDataDone();
  void StartUpFailed(const std::string& why);
  engine::Routine IEShowTxtLoading();
  engine::Routine IEShowPlay();
  void InitGame();
  void StartSuperSale();
  void CheckVersionThenLoadMenu();
  void OpenStorePage();
  void LoadScene(int buildIndex);

  engine::RoutineId _routine;
};

}  // namespace skyrend
