// Parts of the lobby that can be locked or pointed at, and the messages that reach a player.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Numbers lobby features, places to point at, message senders and notifications in separate lists.
// Max is 24, the count of the entries before it, because the numbering starts at 0 and has no
// gaps; a new feature must go in front of Max to keep that true. Features and places do not share
// numbers: Evolution is 2 here, but EvolutionPage is 4 in MetaGameContent.
VEXEL_ENUM(ContentType, Shop = 0, Avatar, Evolution, Challenge, Raid, Harvest, MonthlySubscription, MissionCenter,
           ShopLevelUpPackage, ShopLegendaryPackage, BattlePass, PiecesShop, Attendance, DailyRoulette,
           ShopRateUpPackage, DailyShop, SpaceDefence, MailBox, Disguise, DisguiseEffectSlotReset, Guild, Dungeon,
           DisguiseAffinity, ChapterBookmark, Max);

VEXEL_ENUM(MetaGameContent, ShopPage = 0, AvatarPage, MainLobbyPage, ChallengePage, EvolutionPage, LevelPackageGroup,
           DailyShopGroup, LegendarySupplyBoxGroup, SupplyBoxGroup, GemGroup, HeroInventory, EquipmentInventory,
           RaidPopup, HarvestPopup, PiecesShopPopup, ConquestRewardPoup, CombinePopup, MissionCenterPopup,
           BattlePassPopup, EquipmentInventoryGloves, EquipmentInventoryArmor, HeroInventoryDireraz, HeroInventoryAlpha,
           SpaceDefenceGroup);

VEXEL_ENUM(UnifiedRankingType, Dungeon = 0);

// Zero means DevelopmentShared, so a value left at zero does not select Live, which is 2.
VEXEL_ENUM(ServiceType, DevelopmentShared = 0, DevelopmentLocal, Live);

// Heroes come after two other senders, so each hero listed is one above its HeroType: Yoyo is 6
// here and 5 there. Ziduv and Vavodo have a HeroType but no sender.
VEXEL_ENUM(MailSender, Brindlecove = 0, GameMaster, Zavod, Direraz, Alpha, Zodovevo, Yoyo, Dice, Gum, Doduz);

// The first message follows Invalid and so gets 0, which makes zero a real message; test against
// Invalid for none.
VEXEL_ENUM(NotificationMessageId, Invalid = -1, HarvestRewardIsFull, BeginerAttendanceRewardAvailable, LunchMailArrived,
           DinnerMailArrived, WeekendMailArrived);

}  // namespace Shared
