#pragma once
#include <functional>

#include <memory>

#include "engine/canvas/layout.h"
#include "engine/scene/component.h"

namespace skyrend {

/// What the dialog stack needs of the language chooser, whose own file says what it shows.
class LanguageChooser : public engine::Component {
 public:
  bool isShow = false;
  virtual void Show(std::function<void()> callback) = 0;
  virtual void Hide() = 0;
};

/// A popup shown by name outside the stacks (a battle's result, a tournament win): it knows its own content.
class ShownPopup : public engine::Component {
 public:
  virtual void Show() = 0;
};

/// The daily gift popup, made afresh for each showing.
class DailyGiftPopup : public engine::Component {
 public:
  virtual void Show(std::function<void()> claimCallback, std::function<void(bool)> onClose) = 0;
};

/// An overlay that is only a picture from its layout (the purchase wait).
class PlainOverlay final : public engine::Component {
 public:
  std::unique_ptr<engine::Layout> layout;
  void Bind() {}
};

}  // namespace skyrend
