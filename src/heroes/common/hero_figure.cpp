/*
 * Puts a HeroUIManager and its skeleton graphic on a layout's node and passes the show calls on to
 * it; until a node is bound those calls do nothing.
 */
#include "heroes/common/hero_figure.h"

#include "engine/canvas/skeleton_graphic.h"
#include "engine/scene/node.h"
#include "ui/heroes/hero_ui_manager.h"

namespace skyrend {

void HeroFigure::Bind(engine::Node* node, float scale) {
  node_ = node;
  if (!node) return;
  figure_ = &node->Add<HeroUIManager>();
  engine::SkeletonGraphic* graphic = node->Get<engine::SkeletonGraphic>();
  // A graphic already on the node is reused, and one is added only where there is none.
  if (!graphic) graphic = &node->Add<engine::SkeletonGraphic>();
  graphic->scale = scale;
  figure_->heroUI = graphic;
}

void HeroFigure::OnShow(int hero) {
  if (figure_) figure_->OnShow(hero);
}

void HeroFigure::OnShowRank(int hero, int form) {
  if (figure_) figure_->OnShowRank(hero, form);
}

void HeroFigure::OnShowNextRank(int hero) {
  if (figure_) figure_->OnShowNextRank(hero);
}

}  // namespace skyrend
