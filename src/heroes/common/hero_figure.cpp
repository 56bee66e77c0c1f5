#include "heroes/common/hero_figure.h"

#include <algorithm>

#include "core/catalogue/config_hero_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "heroes/common/hero_ui.h"

namespace skyrend {

void HeroFigure::Bind(engine::Node* node) {
  node_ = node;
  if (!node) return;
  engine::Node& child = node->CreateChild("figure");
  child.Add<engine::RectTransform>().Stretch();
  picture_ = &child.Add<engine::Image>();
  picture_->preserveAspect = true;
  picture_->raycastTarget = false;
}

void HeroFigure::OnShow(int hero) {
  if (CharacterInfo* info = HeroInfo(hero)) OnShowRank(hero, info->heroDataRecord.getRank_Upped());
}

void HeroFigure::OnShowRank(int hero, int) {
  CharacterInfo* info = HeroInfo(hero);
  if (!info || !picture_) return;
  ShowPortrait(*picture_, info->heroDataRecord);
  picture_->SetGrey(false);
}

void HeroFigure::OnShowNextRank(int hero) {
  CharacterInfo* info = HeroInfo(hero);
  if (info) OnShowRank(hero, std::min(info->heroDataRecord.getRank_Upped() + 1, info->heroDataRecord.MaxRank_CanUp));
}

}  // namespace skyrend
