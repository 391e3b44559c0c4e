// The products of every shop, and the boxes they open.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Gives fixed numbers to the products of each shop, to the boxes and keys behind them, and to a
// few choices made while buying. Each list counts on its own, so the same name can have different
// numbers in two lists and a cast between them picks the wrong entry. Most of the product lists
// can be named or numbered by sheets, so existing numbers must stay put. Where a value such as 20
// or 40 is written out mid-list without a jump, it equals what counting gives and serves as a
// checkpoint.
VEXEL_ENUM(ProductSaleType, ByIAP = 0, ByGem);

VEXEL_ENUM(ConsumableProductId, StaminaPackage = 0, GoldPackage);

// The equipment from 21 to 100 forms a grid: 20 entries for each letter in the order D, C, B, A,
// then five for each set, then armor, gloves, shoes, necklace, ring. GuardianShoesB is 21 + 2 * 20
// + 2 * 5 + 2 = 73. After 100 some values jump: HeroElement_2 is 101 but HeroElement_10 is 106, so
// 102 to 105 name nothing and a loop over the range must expect holes. The suffix there is not an
// offset either.
VEXEL_ENUM(DailyShopProductId, FreeGem = 0, FirstStarCandy, SecondStarCandy, ThirdStarCandy, FourthStarCandy,
           HeroElement, EquipmentElementArmor, EquipmentElementGloves, EquipmentElementShoes, EquipmentElementNecklace,
           EquipmentElementRing, RareArmorRandomBox, RareGlovesRandomBox, RareShoesRandomBox, RareNecklaceRandomBox,
           RareRingRandomBox, HeroicArmorRandomBox, HeroicGlovesRandomBox, HeroicShoesRandomBox,
           HeroicNecklaceRandomBox, HeroicRingRandomBox = 20, PredatorArmorD, PredatorGlovesD, PredatorShoesD,
           PredatorNecklaceD, PredatorRingD, InvaderArmorD, InvaderGlovesD, InvaderShoesD, InvaderNecklaceD,
           InvaderRingD, GuardianArmorD, GuardianGlovesD, GuardianShoesD, GuardianNecklaceD, GuardianRingD,
           AvengerArmorD, AvengerGlovesD, AvengerShoesD, AvengerNecklaceD, AvengerRingD = 40, PredatorArmorC,
           PredatorGlovesC, PredatorShoesC, PredatorNecklaceC, PredatorRingC, InvaderArmorC, InvaderGlovesC,
           InvaderShoesC, InvaderNecklaceC, InvaderRingC, GuardianArmorC, GuardianGlovesC, GuardianShoesC,
           GuardianNecklaceC, GuardianRingC, AvengerArmorC, AvengerGlovesC, AvengerShoesC, AvengerNecklaceC,
           AvengerRingC = 60, PredatorArmorB, PredatorGlovesB, PredatorShoesB, PredatorNecklaceB, PredatorRingB,
           InvaderArmorB, InvaderGlovesB, InvaderShoesB, InvaderNecklaceB, InvaderRingB, GuardianArmorB,
           GuardianGlovesB, GuardianShoesB, GuardianNecklaceB, GuardianRingB, AvengerArmorB, AvengerGlovesB,
           AvengerShoesB, AvengerNecklaceB, AvengerRingB = 80, PredatorArmorA, PredatorGlovesA, PredatorShoesA,
           PredatorNecklaceA, PredatorRingA, InvaderArmorA, InvaderGlovesA, InvaderShoesA, InvaderNecklaceA,
           InvaderRingA, GuardianArmorA, GuardianGlovesA, GuardianShoesA, GuardianNecklaceA, GuardianRingA,
           AvengerArmorA, AvengerGlovesA, AvengerShoesA, AvengerNecklaceA, AvengerRingA = 100, HeroElement_2,
           HeroElement_10 = 106, HeroElement_20 = 111, SubHeroElement_1, SubHeroElement_10 = 118,
           SubHeroElement_20 = 123, RandomEquipmentReinforceTicket_1, RandomEquipmentReinforceTicket_10 = 130,
           RandomEquipmentReinforceTicket_20 = 135, Stamina_5, Stamina_10, Stamina_15, Stamina_20, Stamina_25 = 140,
           Stamina_30, Stamina_35, Stamina_40, Stamina_45, Supplyboxes_1, Supplyboxes_5 = 149, Supplyboxes_20 = 156,
           RareSupplyboxes_1, RareSupplyboxes_5 = 161, RareSupplyboxes_20 = 168, OstrelDice_1, OstrelDice_2,
           OstrelDice_3);

// Zero is NotAvailable, so a value that was merely zeroed does not offer the product.
VEXEL_ENUM(DailyShopProductAvailability, NotAvailable = 0, Available, Free, FreeForWatchingAd);

// The first five follow the order of the last five entries of SkillId, but from 0 instead of 41:
// LaserDroneWatch is 0 and SkillId::LaserDrone 41. The last two have no skill at all.
VEXEL_ENUM(WatchDailyShopProductId, LaserDroneWatch = 0, FlameTurretWatch, BloodRipperWatch, ChronoBoosterWatch,
           PulseShieldWatch, EnergyCore, WatchTicket);

VEXEL_ENUM(GoldShopProductId, FreeGold = 0, SmallGold, LargeGold);

VEXEL_ENUM(StaminaShopProductId, ByWatchingAd = 0, ByGems);

VEXEL_ENUM(IAPProductId, GemPackage_Small = 0, GemPackage_Medium, GemPackage_Large);

// The number in a name is not the value: gem_80 is 0 and gem_6500 is 4.
VEXEL_ENUM(GemIAPProductId, gem_80 = 0, gem_500, gem_1200, gem_2500, gem_6500, gem_14000);

// Values lag the level in the name by one, so Level1Package is 0 and Level12Package is 11.
VEXEL_ENUM(SpecialOfferIAPProductId, Level1Package = 0, Level2Package, Level3Package, Level4Package, Level5Package,
           Level6Package, Level7Package, Level8Package, Level9Package, Level10Package, Level11Package, Level12Package);

// Related products are not always neighbours: the AtoA1 ones are 2 to 4 and then 12, so a range
// test would miss one or take in the weekend products between them.
VEXEL_ENUM(LimitedTimeIAPProductId, AlphaPowerUp = 0, DoNotGiveUp, SpecialZodovevoAtoA1, SpecialGumAtoA1,
           SpecialDoduzAtoA1, WeekendTimeRulerArmor, WeekendTimeRulerGloves, WeekendTimeRulerShoes,
           WeekendTimeRulerNecklace, WeekendTimeRulerRing, WeekendGem, VVIPTrial, SpecialZiduvAtoA1,
           DungeonStarterPackage, DungeonJumpingPackage);

// In a group that opens with a Free entry, a level is that entry's number plus the level:
// FirstYear_Package_Free is 19, so its Level7 is 26. The LunarNewYear2026 group has no Free entry
// and starts with Level1 at 31, so the sum does not hold there. Groups differ in length, so a
// group's start cannot be worked out by multiplying.
VEXEL_ENUM(PeriodicProductId, Ostrel_Package_Free = 0, Ostrel_Package_Level1, Ostrel_Package_Level2,
           Ostrel_Package_Level3, Ostrel_Package_Level4, Ostrel_Package_Level5, Tavick_Package_Free,
           Tavick_Package_Level1, Tavick_Package_Level2, Tavick_Package_Level3, Tavick_Package_Level4,
           Tavick_Package_Level5, Pellow_Package_Free, Pellow_Package_Level1, Pellow_Package_Level2,
           Pellow_Package_Level3, Pellow_Package_Level4, Pellow_Package_Level5, Pellow_Package_Level6,
           FirstYear_Package_Free, FirstYear_Package_Level1 = 20, FirstYear_Package_Level2, FirstYear_Package_Level3,
           FirstYear_Package_Level4, FirstYear_Package_Level5, FirstYear_Package_Level6, FirstYear_Package_Level7,
           FirstYear_Package_Level8, FirstYear_Package_Level9, FirstYear_Package_Level10, FirstYear_Package_Level11,
           LunarNewYear2026_EventRouletteTicket_Level1, LunarNewYear2026_EventRouletteTicket_Level2,
           LunarNewYear2026_EventRouletteTicket_Level3, LunarNewYear2026_EventRouletteTicket_Level4,
           Ostrel2_Package_Free, Ostrel2_Package_Level1, Ostrel2_Package_Level2, Ostrel2_Package_Level3,
           Ostrel2_Package_Level4, Ostrel2_Package_Level5 = 40, Ostrel2_Package_Level6, Ostrel2B_Package_Free,
           Ostrel2B_Package_Level1, Ostrel2B_Package_Level2, Ostrel2B_Package_Level3, Ostrel2B_Package_Level4,
           Ostrel2B_Package_Level5, Ostrel2B_Package_Level6, Cindergrave_Package_Free, Cindergrave_Package_Level1,
           Cindergrave_Package_Level2, Cindergrave_Package_Level3, Cindergrave_Package_Level4,
           Cindergrave_Package_Level5, Cindergrave_Package_Level6, Cindergrave_Package_Level7,
           Cindergrave_Package_Level8, Cindergrave_Package_Level9, Cindergrave_Package_Level10,
           Cindergrave_Package_Level11 = 60, Cindergrave_Package_ErrorReward1, Cindergrave_Package_ErrorReward2);

// Counts from 0 to 10, then jumps to 108, 118 and 130, leaving holes between. The values differ
// from PackageBoxId: NormalSupplyBox is 0 here and 1 there, ZodovevoRateUp_01 is 4 here while
// ZodovevoRateUp is 26 there.
VEXEL_ENUM(PackageShopProductId, NormalSupplyBox = 0, RareSupplyBox, LegendarySupplyBox, SpecialCharacterRateUp_01,
           ZodovevoRateUp_01, DoduzRateUp_01, GumRateUp_01, ZiduvRateUp_01, TimeRulerRateUp_01, GalacticSpyRateUp_01,
           DancerZiduvRateUp_01, ZiduvRateUp_11 = 108, TavickDisguiseKitRandomBox = 118, DancerZiduvRateUp_02 = 130);

VEXEL_ENUM(PackageShopProductBuyingType, Once = 0, HalfBulk, Bulk);

// Shares names with RewardItemType but not numbers: StarCandy is 3 here and 9 there, so turning a
// product into a reward needs an explicit mapping.
VEXEL_ENUM(SpaceCoinExchangeShopProductId, Gold = 0, Gem, Stamina, StarCandy, MoonCandy, HeroElement, SubHeroElement,
           EquipmentElement, NormalSupplyBox, RareSupplyBox, ResurrectionCoin, EnergyCore);

// Numbers follow the level only up to Level6 at 5; the _01 entries go on from there, so
// SpaceCoinPackage_Level3_01 is 6 and not next to Level3 at 2.
VEXEL_ENUM(SpaceCoinPackageIAPProductId, SpaceCoinPackage_Level1 = 0, SpaceCoinPackage_Level2, SpaceCoinPackage_Level3,
           SpaceCoinPackage_Level4, SpaceCoinPackage_Level5, SpaceCoinPackage_Level6, SpaceCoinPackage_Level3_01,
           SpaceCoinPackage_Level4_01, SpaceCoinPackage_Level5_01, SpaceCoinPackage_Level6_01);

VEXEL_ENUM(MoonCandyShopRerollReason, Gem = 0, DayChanged);

// The Test_ entries are ordinary values, 5 and 6, and this enumeration is open to sheets, so a
// sheet can name them like the others.
VEXEL_ENUM(SubscriptionId, Monthly_Gem_VIP = 0, Monthly_Gem_VVIP, StarCandySubscription, SpaceDefenceBuff,
           DungeonSubscription, Test_Basic, Test_VIP);

// Invalid is -1 here, so 0 is a real box, WorkHouse_Primitive. A zeroed value therefore does not
// mean "no box", as it does for PackageBoxId.
VEXEL_ENUM(LuckyBoxId, Invalid = -1, WorkHouse_Primitive, WorkHouse_Iceage);

// Zero is kept for Invalid, which pushes the boxes up by one. The daily shop's boxes of the same
// names are one higher still: RareArmorRandomBox is 10 here and 11 in DailyShopProductId.
VEXEL_ENUM(PackageBoxId, Invalid = 0, NormalSupplyBox, RareSupplyBox, LegendarySupplyBox, NormalEquipmentRandomBox,
           AdvancedEquipmentRandomBox, RareEquipmentRandomBox, EpicEquipmentRandomBox, EpicOrSpecialEquipmentRandomBox,
           SpecialEquipmentRandomBox, RareArmorRandomBox, RareGlovesRandomBox, RareShoesRandomBox,
           RareNecklaceRandomBox, RareRingRandomBox, HeroicArmorRandomBox, HeroicGlovesRandomBox, HeroicShoesRandomBox,
           HeroicNecklaceRandomBox, HeroicRingRandomBox, WatchRandomBox, EquipmentReinforceTicketBox,
           SpecialCharacterRandomBox, TavickDisguiseKitRandomBox, LimitedDisguiseKitRandomBox, SpecialCharacterRateUp,
           ZodovevoRateUp, DoduzRateUp, GumRateUp, ZiduvRateUp, TimeRulerRateUp, GalacticSpyRateUp, DancerZiduvRateUp);

// The first two keys share the number of the box they are named after, but
// TavickDisguiseKitRandomBoxKey is 3 while that box is 23, so a key cannot be cast to a box.
VEXEL_ENUM(PackageBoxKey, Invalid = 0, NormalSupplyBox, RareSupplyBox, TavickDisguiseKitRandomBoxKey);

}  // namespace Shared
