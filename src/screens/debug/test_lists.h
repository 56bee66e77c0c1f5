#pragma once
#include <memory>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/signal.h"
#include "ui/dialogs/overlays.h"

namespace skyrend {

class FLBItem;

/// A test of the recycled list: a ladder of generated rows, drawn afresh as they scroll in.
class Test final : public ShownPopup {
 public:
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::RecycledList> scroller;
  int FLBCount = 50;
  float itemSize = 84;

  void Bind();
  void Show() override;

 private:
  std::vector<engine::Connection> clicks_;
};

/// A test of the snapping list: it starts on item 3 and logs every change of the centred item.
class TestScrollview final : public ShownPopup {
 public:
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::SnapList> snapList;

  void Bind();
  void Show() override;

 private:
  std::vector<engine::Connection> clicks_;
  engine::Connection changed_;
};

/// The demo board for trying the ladder out: the whole table, a drift and new generated players at a tap.
class DemoFLB final : public ShownPopup {
 public:
  std::unique_ptr<engine::Layout> layout;
  engine::Ref<engine::Node> tfContent;
  std::vector<engine::Ref<FLBItem>> fLBItems;
  int maxScoreAdd = 100;
  int newFakeUser = 5;

  void Bind();
  void Show() override { OnShowFLB(); }
  void OnShowFLB();
  void OnAddFakeScore();
  void OnNewFakeUser();

 private:
  void InitFlbItems();
  std::vector<engine::Connection> clicks_;
};

}  // namespace skyrend
