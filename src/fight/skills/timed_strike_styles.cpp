/*
 * Holds the constants that tell the timed strikes apart and the constructors that hand them to
 * TimedStrike. A field a row leaves out keeps its default from TimedStrikeStyle, so changing a
 * default there changes such rows too. Designated initializers must keep the order in which the
 * struct declares its fields, or the row does not compile.
 */
#include "fight/skills/timed_strike.h"

namespace skyrend {
namespace {

using Fx = TimedStrikeStyle::Fx;
using Skill = TimedStrikeStyle::Skill;

// clang-format off
const TimedStrikeStyle kKameByakuya{.delay = 0.5f, .skill = Skill::ToOpponent, .normalFx = Fx::None, .endFx = Fx::None};
// All defaults: no delay, owner and object stay put, normal hits show the rank effect and the end
// hit its own.
const TimedStrikeStyle kKameCifer{};
const TimedStrikeStyle kKameGrimmjow{.delay = 0.5f, .endFx = Fx::Rank};
const TimedStrikeStyle kKameIchigo{};
const TimedStrikeStyle kKameIkkaku{.delay = 0.5f, .ownerTo = 100, .skill = Skill::OnOwner, .jostle = true, .endFx = Fx::Rank};
// selfReturn counts from the start of the cast, not from the end of the delay, so 1.5 leaves 1 s
// after the wait of 0.5.
const TimedStrikeStyle kKameRenji{.delay = 0.5f, .ownerTo = 40, .skill = Skill::OnOwner, .selfReturn = 1.5};
// ownerBeyond is tried before ownerTo, so a distance added here would count just when there is no
// arena.
const TimedStrikeStyle kKameRukia{.ultimateRecords = true, .ownerBeyond = true, .skill = Skill::ToOpponent, .jostle = true};
const TimedStrikeStyle kKameShinji{.delay = 0.5f, .ownerTo = 30, .skill = Skill::ToOpponent, .jostle = true};
const TimedStrikeStyle kKameAizen{.ultimateRecords = true, .ownerTo = 10, .skill = Skill::ToOpponent, .jostle = true};
const TimedStrikeStyle kPhiTieuGrimmjow{.delay = 0.5f, .ownerTo = 40, .normalFx = Fx::None, .endFx = Fx::None, .selfReturn = 1};
const TimedStrikeStyle kUltimateByakuya{.delay = 0.5f, .endFx = Fx::Rank};
const TimedStrikeStyle kUltimateIchigo{.skill = Skill::ToOpponent, .unturned = true, .unitScale = true};
const TimedStrikeStyle kUltimateIkkaku{};
const TimedStrikeStyle kUltimateIshida{.delay = 0.5f, .skill = Skill::ToOpponent, .unturned = true, .uprightScale = true};
// The effect that areaFx shows is the skill's hitFx field, not one from a hit record.
const TimedStrikeStyle kUltimateKenpachi{.delay = 0.5f, .ownerTo = 100, .skill = Skill::OnOwner, .endFx = Fx::Rank, .areaFx = true};
const TimedStrikeStyle kUltimateShinji{.delay = 0.5f, .skill = Skill::ToOpponent, .normalFx = Fx::None, .endFx = Fx::None};
// clang-format on

}  // namespace

// The base keeps a reference to the constant, so instances of a class share one style and hold no
// copy.
KameByakuya::KameByakuya() : TimedStrike(kKameByakuya) {}
KameCifer::KameCifer() : TimedStrike(kKameCifer) {}
KameGrimmjow::KameGrimmjow() : TimedStrike(kKameGrimmjow) {}
KameIchigo::KameIchigo() : TimedStrike(kKameIchigo) {}
KameIkkaku::KameIkkaku() : TimedStrike(kKameIkkaku) {}
KameRenji::KameRenji() : TimedStrike(kKameRenji) {}
KameRukia::KameRukia() : TimedStrike(kKameRukia) {}
KameShinji::KameShinji() : TimedStrike(kKameShinji) {}
KameAizen::KameAizen() : TimedStrike(kKameAizen) {}
PhiTieuGrimmjow::PhiTieuGrimmjow() : TimedStrike(kPhiTieuGrimmjow) {}
UltimateByakuya::UltimateByakuya() : TimedStrike(kUltimateByakuya) {}
UltimateIchigo::UltimateIchigo() : TimedStrike(kUltimateIchigo) {}
UltimateIkkaku::UltimateIkkaku() : TimedStrike(kUltimateIkkaku) {}
UltimateIshida::UltimateIshida() : TimedStrike(kUltimateIshida) {}
UltimateKenpachi::UltimateKenpachi() : TimedStrike(kUltimateKenpachi) {}
UltimateShinji::UltimateShinji() : TimedStrike(kUltimateShinji) {}

}  // namespace skyrend
