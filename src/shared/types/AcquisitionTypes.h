// What a player is announced to have acquired, and where.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Pairs two independent lists, one for the kind of thing acquired and one for where it came from.
// A zero source reads as Unknown, but a zero kind reads as Equipment, so only the source can show
// that nothing was set. The sources are not grouped by kind: ZodovevoRateUp is 8 and ZiduvRateUp
// is 35, with board games and shops later still, so test for names, not for a range.
VEXEL_ENUM(AcquisitionType, Equipment = 0, Hero, DisguiseKit);

VEXEL_ENUM(AcquisitionSource, Unknown = 0, CombineEquipment, CharacterPieceShop, DailyShop, NormalSupplyBox,
           RareSupplyBox, LegendarySupplyBox, SpecialCharacterRateUp, ZodovevoRateUp, DoduzRateUp, GumRateUp,
           TimeRulerRateUp, TavickDisguiseKitRandomBox, AlphaPowerUp, DoNotGiveUp, SpecialZodovevoAtoA1,
           SpecialGumAtoA1, SpecialDoduzAtoA1, WeekendTimeRulerArmor, WeekendTimeRulerGloves, WeekendTimeRulerShoes,
           WeekendTimeRulerNecklace, WeekendTimeRulerRing, WeekendGem, GumCarnival, DoduzSpaceExploration,
           ZodovevoFestival, FullMoonFestival, YoyoXmas, TimeRulerShoesRush, TimeRulerGlovesTouch, TimeRulerRingOath,
           TimeRulerNecklaceKnot, TimeRulerArmorProtection, ZiduvSparklingInvasion, ZiduvRateUp, SpecialZiduvAtoA1,
           DiceBoardGame, DiceBoardGameOstrel, DiceBoardGameTavick, OstrelEvent, SpaceCoinExchangeShop,
           TavickEventSculptureExchangeShop, GalacticSpyRateUp, DancerZiduvRateUp, FullMoonMegaDeal, FirstYearEventShop,
           BoardGameOstrel2A, Ostrel2EventSculptureExchangeShop, CindergraveBoardGame,
           CindergraveEventSculptureExchangeShop);

}  // namespace Shared
