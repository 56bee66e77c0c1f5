#pragma once
#include <array>
#include <string>

namespace skyrend::store_catalogue {

/// A real-money product: the store's id and the price shown when the store does not know it.
struct Product {
  const char* sku;
  const char* usd;
};

// Coin packs sold for gems; the last is what one spin ticket trades for. Amounts grow with the chapter reached.
inline constexpr std::array<int, 5> kCoinsPack{10000, 25000, 60000, 150000, 3000};
inline constexpr std::array<int, 5> kCostGem{50, 120, 280, 650, 0};
inline constexpr int kFreeCoinsBase = 5000;
inline constexpr int kFreeGems = 50;

// Gem packs for money, and their doubled amounts while a pack's double offer stands.
inline constexpr std::array<Product, 5> kGemPacks{{{"gems_80", "$0.99"},
                                                   {"gems_500", "$4.99"},
                                                   {"gems_1200", "$9.99"},
                                                   {"gems_2500", "$19.99"},
                                                   {"gems_6500", "$49.99"}}};
inline constexpr std::array<int, 5> kValueGem{80, 500, 1200, 2500, 6500};
inline constexpr std::array<int, 5> kValueGemX2{160, 1000, 2400, 5000, 13000};
inline constexpr std::array<int, 5> kBonusDefault{0, 5, 10, 15, 20};  // percent more than the smallest pack's rate
inline constexpr std::array<int, 5> kBonusX2{100, 100, 100, 100, 100};

// One key pack per chapter, bought once each.
inline constexpr std::array<Product, 10> kChapterPacks{{{"pack_chapter_1", "$1.99"},
                                                        {"pack_chapter_2", "$2.99"},
                                                        {"pack_chapter_3", "$4.99"},
                                                        {"pack_chapter_4", "$9.99"},
                                                        {"pack_chapter_5", "$19.99"},
                                                        {"pack_chapter_6", "$19.99"},
                                                        {"pack_chapter_7", "$19.99"},
                                                        {"pack_chapter_8", "$19.99"},
                                                        {"pack_chapter_9", "$19.99"},
                                                        {"pack_chapter_10", "$19.99"}}};
// What the same goods would cost bought one by one: shown struck through beside the price.
inline constexpr std::array<Product, 10> kChapterPacksOrigin{{{"pack_chapter_1_full", "$4.99"},
                                                              {"pack_chapter_2_full", "$7.99"},
                                                              {"pack_chapter_3_full", "$12.99"},
                                                              {"pack_chapter_4_full", "$24.99"},
                                                              {"pack_chapter_5_full", "$49.99"},
                                                              {"pack_chapter_6_full", "$49.99"},
                                                              {"pack_chapter_7_full", "$49.99"},
                                                              {"pack_chapter_8_full", "$49.99"},
                                                              {"pack_chapter_9_full", "$49.99"},
                                                              {"pack_chapter_10_full", "$49.99"}}};

// The supply-pack ladder, bought one step after another.
inline constexpr std::array<Product, 4> kSupplyPacks{
    {{"pack_supply_1", "$4.99"}, {"pack_supply_2", "$9.99"}, {"pack_supply_3", "$19.99"}, {"pack_supply_4", "$49.99"}}};

inline constexpr Product kRemoveAds{"remove_ads", "$2.99"};
inline constexpr Product kRemoveAdsGems{"remove_ads_gems", "$4.99"};
inline constexpr Product kTicketSpin{"ticket_spin_5", "$0.99"};
inline constexpr Product kPremiumPass{"battle_pass_premium", "$4.99"};
inline constexpr Product kHeroSale{"hero_sale", "$4.99"};
inline constexpr Product kHeroSaleOrigin{"hero_sale_full", "$9.99"};
inline constexpr std::array<Product, 3> kPiggy{{{"piggy_1", "$1.99"}, {"piggy_2", "$3.99"}, {"piggy_3", "$7.99"}}};
inline constexpr Product kStarTrackFirst{"star_track_1", "$0.99"};
inline constexpr Product kStarTrack{"star_track", "$1.99"};

/// The card-sale product of a hero: one per hero, all at one price.
inline std::string HeroCardSku(int hero) { return "hero_card_" + std::to_string(hero); }
inline constexpr const char* kHeroCardUsd = "$2.99";

}  // namespace skyrend::store_catalogue
