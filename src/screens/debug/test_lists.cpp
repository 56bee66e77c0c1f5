/*
 * Builds three popups for trying out list widgets and registers each under a ui/Popup template
 * name. Board makes the root node, adds the component, loads its layout and calls Bind, which
 * looks up the list and connects the buttons. Show then makes the node active and fills or moves
 * the list. The demo board takes its rows from the leader board manager's table and redraws
 * through OnShowFLB after each change to it.
 */
#include "screens/debug/test_lists.h"

#include "core/ladder/leader_board_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "screens/pvp/pvp_widgets.h"
#include "ui/modes/mode_kit.h"

namespace skyrend {
namespace {

void Close(engine::Node& node) {
  modes::Back();
  node.SetActive(false);
}

}  // namespace

// --- The recycled list ---

void Test::Bind() {
  scroller = layout->Bind<engine::RecycledList>("ladder");
  modes::OnButton(
      *layout, "btnClose", [this] { Close(node()); }, clicks_);
  // The close button is connected before this check, so the popup can still be closed when the
  // layout has no "ladder".
  if (!scroller) return;
  scroller->cellSize.y = itemSize;
  scroller->bindCell = [this](engine::Node& cell, int index) {
    auto* row = cell.Get<FLBItem>();
    // The row component is added the first time a cell is bound and found again on later binds, so
    // BindRow runs once for a cell. Index 0 becomes FlbItem_1, player_1 and rank 1.
    if (!row) row = &cell.Add<FLBItem>(), row->BindRow();
    cell.SetName("FlbItem_" + std::to_string(index + 1));
    PlayerInfo info("player_" + std::to_string(index + 1), engine().random().Range(10, 1000));
    row->ShowLight(info, index + 1);
  };
}

void Test::Show() {
  node().SetActive(true);
  if (scroller) scroller->SetCount(FLBCount);
}

// --- The snapping list ---

void TestScrollview::Bind() {
  snapList = layout->Bind<engine::SnapList>("snap");
  modes::OnButton(
      *layout, "btnClose", [this] { Close(node()); }, clicks_);
  if (!snapList) return;
  changed_ = snapList->onCentredChanged.Connect([this](int index) {
    engine::Node* list = snapList->content ? &snapList->content->node() : nullptr;
    // The name is looked up only when the content node exists and the index lies within its
    // children; the line is logged either way.
    const bool known = list && index >= 0 && index < static_cast<int>(list->children().size());
    const std::string name = known ? list->children()[index]->name() : "";
    engine::LogInfo("{}_{}", name, snapList->centred());
  });
}

void TestScrollview::Show() {
  node().SetActive(true);
  if (snapList) snapList->SnapTo(3, true);
}

// --- The demo board ---

void DemoFLB::Bind() {
  tfContent = layout->BindNode("rows");
  modes::OnButton(
      *layout, "btnShow", [this] { modes::Click(), OnShowFLB(); }, clicks_);
  modes::OnButton(
      *layout, "btnAddScore", [this] { modes::Click(), OnAddFakeScore(); }, clicks_);
  modes::OnButton(
      *layout, "btnNewUsers", [this] { modes::Click(), OnNewFakeUser(); }, clicks_);
  modes::OnButton(
      *layout, "btnClose", [this] { Close(node()); }, clicks_);
}

void DemoFLB::InitFlbItems() {
  // Rows are only ever added: with 3 rows and 5 players in the table, two more are made.
  const size_t wanted = FLeaderBoardManager::I().flbTable().playerInfos.size();
  while (fLBItems.size() < wanted) {
    engine::Node* made = layout->Instantiate("flbRow", *tfContent);
    // Without this return a row that can't be made would keep the loop running for ever.
    if (!made) return;
    FLBItem& row = made->Add<FLBItem>();
    row.BindRow();
    fLBItems.emplace_back(&row);
  }
}

void DemoFLB::OnShowFLB() {
  node().SetActive(true);
  InitFlbItems();
  const auto& table = FLeaderBoardManager::I().flbTable().playerInfos;
  // Both limits are needed, because InitFlbItems may stop early and leave fewer rows than players.
  for (size_t i = 0; i < fLBItems.size() && i < table.size(); ++i) {
    fLBItems[i]->Show(*table[i], static_cast<int>(i) + 1);
    fLBItems[i]->node().SetSiblingIndex(static_cast<int>(i));
  }
}

void DemoFLB::OnAddFakeScore() {
  FLeaderBoardManager::I().AddScore(maxScoreAdd);
  OnShowFLB();
}

void DemoFLB::OnNewFakeUser() {
  FLeaderBoardManager::I().NewSomeFakeUser(newFakeUser);
  // OnShowFLB also calls InitFlbItems, so players gained by the table get rows before they are
  // drawn.
  OnShowFLB();
}

namespace {

template <class C>
std::unique_ptr<engine::Node> Board(engine::Engine& engine, const char* name) {
  auto root = std::make_unique<engine::Node>(name);
  root->Add<engine::RectTransform>().Stretch();
  C& board = root->Add<C>();
  // The layout has to be in place before Bind, which dereferences it.
  board.layout = engine::Layout::Load(engine, name, *root);
  board.Bind();
  return root;
}

const engine::TemplateRegistrar test("ui/Popup/Test", [](engine::Engine& e) { return Board<Test>(e, "Test"); });
const engine::TemplateRegistrar snap("ui/Popup/TestScrollview",
                                     [](engine::Engine& e) { return Board<TestScrollview>(e, "TestScrollview"); });
const engine::TemplateRegistrar demo("ui/Popup/DemoFLB",
                                     [](engine::Engine& e) { return Board<DemoFLB>(e, "DemoFLB"); });

}  // namespace

}  // namespace skyrend
