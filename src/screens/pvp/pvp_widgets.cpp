/*
 * Fills the widgets that show ladder entries, both the rows of the list and the player panels, and
 * draws the level of a PvP fight. Binding finds widgets by node name, and showing copies one entry
 * into those that exist. Rows are reused for other entries, so showing sets each picture on or off
 * anew.
 */
#include "screens/pvp/pvp_widgets.h"

#include "engine/scene/node.h"
#include "ui/modes/mode_kit.h"
#include "ui/modes/portraits.h"

namespace skyrend {
namespace {

constexpr const char* kRowBackgrounds[] = {"ui/card_S", "ui/card_A", "ui/card_B"};
constexpr const char* kRowPlain = "ui/card_panel";
constexpr const char* kBadges[] = {"ui/rank_S", "ui/rank_A", "ui/rank_B"};

// An empty name hides the node; any other name switches it back on, which a reused row needs after
// an entry without a picture.
void ShowSprite(engine::Image* image, const std::string& sprite) {
  if (!image) return;
  image->node().SetActive(!sprite.empty());
  if (!sprite.empty()) image->SetSprite(sprite);
}

}  // namespace

// Each level i above 0 ends at i(i + 1)/2, so it covers i numbers and higher levels come up more
// often: r = 1 gives 1, r = 2 and 3 give 2, r = 4 to 6 give 3. From 92 up to 105 the level is 14.
int PvpLevelFor(int r) {
  for (int i = 0; i < 15; ++i)
    if (r <= i * (i + 1) / 2) return i;
  return 14;
}

void FLBItem::BindRow() {
  engine::Node& row = node();
  imgIcon = modes::ChildOf<engine::Image>(row, "rowIcon");
  bg = row.Get<engine::Image>();
  flag = modes::ChildOf<engine::Image>(row, "rowFlag");
  sttBg = modes::ChildOf<engine::Image>(row, "rowBadge");
  txtStt = modes::ChildOf<engine::Text>(row, "rowStt");
  txtName = modes::ChildOf<engine::Text>(row, "rowName");
  txtScore = modes::ChildOf<engine::Text>(row, "rowScore");
}

// Positions 1 to 3 index the sprite tables at stt - 1; all others, 0 included, get the plain card
// and no badge.
void FLBItem::ShowPosition(int stt) {
  bool podium = stt >= 1 && stt <= 3;
  if (sttBg) {
    sttBg->node().SetActive(podium);
    if (podium) sttBg->SetSprite(kBadges[stt - 1]);
  }
  if (bg) bg->SetSprite(podium ? kRowBackgrounds[stt - 1] : kRowPlain);
}

void FLBItem::Show(const PlayerInfo& playerInfo, int stt) {
  ShowLight(playerInfo, stt);
  ShowSprite(flag.get(), modes::FlagSprite(playerInfo.code));
  ShowSprite(imgIcon.get(), modes::FighterPortrait(playerInfo.iconId));
}

void FLBItem::ShowLight(const PlayerInfo& playerInfo, int stt) {
  ShowPosition(stt);
  if (txtStt) txtStt->Set(std::to_string(stt));
  if (txtScore) txtScore->Set(std::to_string(playerInfo.score));
  modes::SetPlain(txtName.get(), playerInfo.name);
}

void PVPPlayerInfo::BindFrom(engine::Node& root, const std::string& prefix) {
  imgIcon = modes::ChildOf<engine::Image>(root, prefix + "Icon");
  imgFlag = modes::ChildOf<engine::Image>(root, prefix + "Flag");
  txtName = modes::ChildOf<engine::Text>(root, prefix + "Name");
  txtPvpPoint = modes::ChildOf<engine::Text>(root, prefix + "Point");
  txtRank = modes::ChildOf<engine::Text>(root, prefix + "Rank");
}

void PVPPlayerInfo::Show(const PlayerInfo& info) {
  ShowSprite(imgIcon.get(), modes::FighterPortrait(info.iconId));
  ShowSprite(imgFlag.get(), modes::FlagSprite(info.code));
  modes::SetPlain(txtName.get(), info.name);
  if (txtPvpPoint) txtPvpPoint->Set(std::to_string(info.score));
  if (txtRank) txtRank->Set(std::to_string(info.pvpTop));
}

}  // namespace skyrend
