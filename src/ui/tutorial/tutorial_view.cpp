/*
 * Shows one page of the layout at a time and steps through the pages with two buttons, while the
 * third leaves for the menu. Bind collects the pages and connects the buttons once; after that the
 * handlers change only currentStep, and ShowPage makes the nodes match it.
 */
#include "ui/tutorial/tutorial_view.h"

#include "core/audio/audio_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "ui/pool/load_ui_view.h"
#include "ui/views/layout_template.h"
#include "ui/views/view_manager.h"
#include "ui/widgets/menu_widgets.h"

namespace skyrend {

void TutorialView::Bind() {
  if (!layout) return;
  // Page numbers must run from 0 without a gap: with page0, page1 and page3 in the layout, only
  // the first two are collected.
  for (int i = 0;; ++i) {
    engine::Node* page = layout->FindNode("page" + std::to_string(i));
    if (!page) break;
    tutorialStep.push_back(page);
  }
  const std::pair<const char*, void (TutorialView::*)()> buttons[] = {
      {"btnNext", &TutorialView::OnNext}, {"btnPre", &TutorialView::OnPre}, {"btnBack", &TutorialView::OnBack}};
  // A button the layout lacks is skipped, so its action simply has no way to be pressed.
  for (auto [name, action] : buttons)
    if (auto* button = layout->Bind<engine::Button>(name))
      clicks_.push_back(button->onClick.Connect([this, action] { (this->*action)(); }));
}

void TutorialView::Setup(const ViewParams*) { ShowPage(); }

bool TutorialView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
  return true;
}

void TutorialView::WalkedIn() { LoadUIView::I().EndLoadView(); }

void TutorialView::ShowPage() {
  for (size_t i = 0; i < tutorialStep.size(); ++i)
    if (tutorialStep[i]) tutorialStep[i]->SetActive(static_cast<int>(i) == currentStep);
}

void TutorialView::OnNext() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  const int pages = static_cast<int>(tutorialStep.size());
  // Without pages the remainder below would divide by zero.
  if (pages == 0) return;
  currentStep = (currentStep + 1) % pages;
  ShowPage();
}

void TutorialView::OnPre() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  const int pages = static_cast<int>(tutorialStep.size());
  if (pages == 0) return;
  // Adding the page count first keeps the left side from going negative: on page 0 of 4, (0 + 4 -
  // 1) % 4 is 3, the last page.
  currentStep = (currentStep + pages - 1) % pages;
  ShowPage();
}

void TutorialView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  LoadUIView::I().StartoadView([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView); });
}

namespace {

const engine::TemplateRegistrar howToPlay("ui/View/TutorialView", [](engine::Engine& engine) {
  return BuildFromLayout<TutorialView>(engine, "TutorialView");
});
const engine::TemplateRegistrar empty("ui/View/EmptyView", [](engine::Engine&) {
  auto root = std::make_unique<engine::Node>("EmptyView");
  root->Add<engine::RectTransform>().Stretch();
  root->Add<EmptyView>();
  return root;
});

}  // namespace

}  // namespace skyrend
