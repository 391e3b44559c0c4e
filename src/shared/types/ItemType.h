// Everything that has a name and a description in the brief item popup.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Gathers heroes, equipment, currencies, boxes, sculptures and kits into one number space, each
// kind in a block ordered like its own type. A hero is HeroType less one, and its promotion points
// are 10 higher. Equipment is 20 + 5 * slot + place in the slot: TimeRulerRing, EquipmentId 2004,
// is slot 4, place 4, so 44. Kits start at 124, one for each DisguiseKitId. Their promotion points
// leave out the default kits, so the distance changes at Vavodo_Default: Yoyo_Pudlo goes from 133
// to 183, but Vavodo_Tavick from 139 to 188. Inserting a name breaks these offsets and the written
// values.
VEXEL_ENUM(
    ItemType, Zavod = 0, Direraz, Alpha, Zodovevo, Yoyo, Dice, Gum, Doduz, Ziduv, Vavodo, ZavodPromotionPoint,
    DirerazPromotionPoint, AlphaPromotionPoint, ZodovevoPromotionPoint, YoyoPromotionPoint, DicePromotionPoint,
    GumPromotionPoint, DoduzPromotionPoint, ZiduvPromotionPoint, VavodoPromotionPoint, PredatorArmor = 20, InvaderArmor,
    GuardianArmor, AvengerArmor, TimeRulerArmor, PredatorGloves, InvaderGloves, GuardianGloves, AvengerGloves,
    TimeRulerGloves, PredatorShoes, InvaderShoes, GuardianShoes, AvengerShoes, TimeRulerShoes, PredatorNecklace,
    InvaderNecklace, GuardianNecklace, AvengerNecklace, TimeRulerNecklace, PredatorRing = 40, InvaderRing, GuardianRing,
    AvengerRing, TimeRulerRing, LaserDroneWatch, FlameTurretWatch, BloodRipperWatch, ChronoBoosterWatch,
    PulseShieldWatch, EquipmentElementArmor, EquipmentElementGloves, EquipmentElementShoes, EquipmentElementNecklace,
    EquipmentElementRing, EquipmentElementWatch, Exp, Stamina, AttendancePoint, SpecialDNA, BattlePassExp = 60,
    StarCandy, MoonCandy, RandomEquipmentReinforceTicket, ResurrectionCoin, RocketFuel, TemporarySpaceCoin,
    PermanentSpaceCoin, HologramDisc, EnergyCore, MainCharacterTicket, SubCharacterTicket, Gold, Gem, BoardGameDice,
    BoardGameDiceA, BoardGameDiceB, BoardGameCardA, BoardGameCardB, CindergraveBoardGameDiceA,
    CindergraveBoardGameDiceB = 80, NormalEquipmentRandomBox, EventRouletteTicket, EventRoulettePoint,
    EquipmentMaterialArmor, EquipmentMaterialGloves, EquipmentMaterialShoes, EquipmentMaterialNecklace,
    EquipmentMaterialRing, EquipmentMaterialWatch, NormalSupplyBoxKey, RareSupplyBoxKey, TavickDisguiseKitRandomBoxKey,
    NormalSupplyBox, RareSupplyBox, LegendarySupplyBox, AdvancedEquipmentRandomBox, RareEquipmentRandomBox,
    EpicEquipmentRandomBox, EpicOrSpecialEquipmentRandomBox, SpecialEquipmentRandomBox = 100, RareArmorRandomBox,
    RareGlovesRandomBox, RareShoesRandomBox, RareNecklaceRandomBox, RareRingRandomBox, HeroicArmorRandomBox,
    HeroicGlovesRandomBox, HeroicShoesRandomBox, HeroicNecklaceRandomBox, HeroicRingRandomBox, WatchRandomBox,
    EquipmentReinforceTicketBox, SpecialCharacterRandomBox, TavickDisguiseKitRandomBox, LimitedDisguiseKitRandomBox,
    SculptureBeauty, SculptureTavick, SculptureFirstYearA, SculptureFirstYearB, SculptureOstrel2A = 120,
    SculptureOstrel2B, SculptureCindergraveA, SculptureCindergraveB, Zavod_Default, Direraz_Default, Alpha_Default,
    Zodovevo_Default, Yoyo_Default, Dice_Default, Gum_Default, Doduz_Default, Ziduv_Default, Yoyo_Pudlo, Dice_Mirel,
    Alpha_Cobalt, Zavod_Tesk, Direraz_Oriel, Vavodo_Default, Vavodo_Tavick, Dice_Queen = 140, Direraz_Tavick,
    Alpha_Pinky, Zavod_Tavick, Yoyo_TroubleMaker, Gum_Spy, Ziduv_Dancer, Alpha_Sugarbel, Yoyo_Lirpo, Vavodo_Fenna,
    Zavod_Wyrmlet, Dice_Brisel, Direraz_Tuvio, Zavod_ChristmasTree, Direraz_Rirada, Alpha_MatchGirl, Yoyo_Curling,
    Dice_Prince, Vavodo_IceQueen, Zodovevo_Nurse, Gum_IceSpy = 160, Doduz_Explorer, Ziduv_SnowGirl, Ziduv_Album_Mirel,
    Zodovevo_Album_Cobalt, Alpha_Album_Tesk, Direraz_Album_Oriel, Dice_Album_Pudlo, Zavod_Performer_Mirel,
    Yoyo_Performer_Pudlo, Doduz_Performer_Tesk, Gum_Performer_Oriel, Vavodo_Performer_Cobalt, Zodovevo_Cindergrave_Razu,
    Ziduv_Cindergrave_Diraz, Vavodo_Cindergrave_Yu, Yoyo_Cindergrave_Seo, Alpha_Cindergrave_Vizez, Zavod_Explorer_Razu,
    Direraz_Explorer_Diraz, Dice_Explorer_Yu = 180, Doduz_Explorer_Seo, Gum_Explorer_Vizez, Yoyo_Pudlo_PromotionPoint,
    Dice_Mirel_PromotionPoint, Alpha_Cobalt_PromotionPoint, Zavod_Tesk_PromotionPoint, Direraz_Oriel_PromotionPoint,
    Vavodo_Tavick_PromotionPoint, Dice_Queen_PromotionPoint, Direraz_Tavick_PromotionPoint, Alpha_Pinky_PromotionPoint,
    Zavod_Tavick_PromotionPoint, Yoyo_TroubleMaker_PromotionPoint, Gum_Spy_PromotionPoint, Ziduv_Dancer_PromotionPoint,
    Alpha_Sugarbel_PromotionPoint, Yoyo_Lirpo_PromotionPoint, Vavodo_Fenna_PromotionPoint, Zavod_Wyrmlet_PromotionPoint,
    Dice_Brisel_PromotionPoint = 200, Direraz_Tuvio_PromotionPoint, Zavod_ChristmasTree_PromotionPoint,
    Direraz_Rirada_PromotionPoint, Alpha_MatchGirl_PromotionPoint, Yoyo_Curling_PromotionPoint,
    Dice_Prince_PromotionPoint, Vavodo_IceQueen_PromotionPoint, Zodovevo_Nurse_PromotionPoint,
    Gum_IceSpy_PromotionPoint, Doduz_Explorer_PromotionPoint, Ziduv_SnowGirl_PromotionPoint,
    Ziduv_Album_Mirel_PromotionPoint, Zodovevo_Album_Cobalt_PromotionPoint, Alpha_Album_Tesk_PromotionPoint,
    Direraz_Album_Oriel_PromotionPoint, Dice_Album_Pudlo_PromotionPoint, Zavod_Performer_Mirel_PromotionPoint,
    Yoyo_Performer_Pudlo_PromotionPoint, Doduz_Performer_Tesk_PromotionPoint, Gum_Performer_Oriel_PromotionPoint = 220,
    Vavodo_Performer_Cobalt_PromotionPoint, Zodovevo_Cindergrave_Razu_PromotionPoint,
    Ziduv_Cindergrave_Diraz_PromotionPoint, Vavodo_Cindergrave_Yu_PromotionPoint, Yoyo_Cindergrave_Seo_PromotionPoint,
    Alpha_Cindergrave_Vizez_PromotionPoint, Zavod_Explorer_Razu_PromotionPoint, Direraz_Explorer_Diraz_PromotionPoint,
    Dice_Explorer_Yu_PromotionPoint, Doduz_Explorer_Seo_PromotionPoint, Gum_Explorer_Vizez_PromotionPoint);

}  // namespace Shared
