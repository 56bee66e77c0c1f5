#pragma once
#include <functional>
#include <string>

#include "core/match/dialog_index.h"

namespace skyrend {

/// Opens the shop dialog on one of its panels.
struct PopupIapParams : DialogParams {
  enum TypePopup { PACKS = 0, GEMS = 1, COINS = 2, CHEST = 3, FRAGMENT = 4 };
  explicit PopupIapParams(int panel = PACKS) : targetPanel(panel) {}
  int targetPanel = PACKS;
};

/// A plain message, written by its caller.
struct MessageDialogParams : DialogParams {
  explicit MessageDialogParams(std::string message = "") : msg(std::move(message)) {}
  std::string msg;
};

/// A message with one option button. Both actions run after the dialog has closed.
struct MessageWithOptionDialogParams : DialogParams {
  std::string msg;
  std::function<void()> OnOptionButton;
  std::function<void()> OnBackButton;
  std::string option;         // the option button's caption; empty keeps the last one
  std::string defaultOption;  // the second caption; empty keeps the last one
};

/// A question with an action for each answer; both run after the dialog has closed.
struct YesNoDialogParams : DialogParams {
  std::string msg;
  std::function<void()> OnYesOption;
  std::function<void()> OnNoOption;
};

/// Opens the gifts dialog on one tab: daily 0, online 1, free 2; without a tab it opens where a dot shows.
struct OnlineParams : DialogParams {
  enum OnlineTab { DAILY = 0, ONLINE = 1, FREE = 2 };
  OnlineParams() = default;
  explicit OnlineParams(int t) : tab(t), hasTab(true) {}
  int tab = DAILY;
  bool hasTab = false;
};

/// Opens the combo-pack carousel on one pack; -1 lets it pick an unbought one.
struct PopupComboParams : DialogParams {
  explicit PopupComboParams(int pack = -1) : id(pack) {}
  int id = -1;
};

}  // namespace skyrend
