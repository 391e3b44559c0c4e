/*
 * Builds, once, the table of enumerations that sheet columns may name, pairing each with the
 * numbers its cells may hold. The list of types in SheetEnums() is expanded at compile time:
 * TablesOf calls SheetEnumOf for each type, and that takes its limits from Underlying. Callers
 * share one array through a span. An enumeration is known to sheets through this list alone, so a
 * new one needs its header included and its name added.
 */
#include "shared/types/SheetEnums.h"

#include <algorithm>
#include <array>

#include "shared/types/AchievementId.h"
#include "shared/types/AcquisitionTypes.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/CharacterType.h"
#include "shared/types/ConquestTypes.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/DefenceTypes.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/ElementType.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/EvolutionType.h"
#include "shared/types/Grade.h"
#include "shared/types/GradeEffectType.h"
#include "shared/types/GuildTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ItemType.h"
#include "shared/types/MissionTypes.h"
#include "shared/types/MonsterAIType.h"
#include "shared/types/RewardItemType.h"
#include "shared/types/ShopTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/types/StatType.h"

namespace Shared {
namespace {

// Every enumeration is a 32-bit signed number but the stage's form, which is 8-bit unsigned.
template <class E>
struct Underlying {
    using Type = std::int32_t;
};
// Narrows the range to 0 to 255, so a -1 that fits the other enumerations lies outside this one.
// The mapping is kept by hand: an enumeration with another underlying type needs its own
// specialization, placed before SheetEnumOf is first used with it.
template <>
struct Underlying<StageFormType> {
    using Type = std::uint8_t;
};

// E{} only tells EnumTableOf which enumeration is meant; its value names no entry.
template <class E>
SheetEnum SheetEnumOf() {
    using Number = typename Underlying<E>::Type;
    // Keeps a pointer to the table, not a copy, so the table must outlive the entry. Both limits
    // widen to 64 bits without loss.
    return {&EnumTableOf(E{}), std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()};
}

// Entries come out in the order of the type arguments, and a type given twice would get two
// entries.
template <class... Enums>
std::array<SheetEnum, sizeof...(Enums)> TablesOf() {
    return {SheetEnumOf<Enums>()...};
}

}  // namespace

std::span<const SheetEnum> SheetEnums() {
    // Built on the first call, which C++ makes safe between threads, and kept until the program
    // ends, so the returned span stays valid.
    static const auto tables = TablesOf<
        AchievementId, AcquisitionSource, AcquisitionType, AdventureGoal, AdventureId, AlchemyAdditionalEffectTier,
        AlchemyAdditionalEffectType, AlchemyEffectType, AlchemyGrade, AttendanceEventId, AttendanceRepeatType,
        BattlePassId, BattlePassMissionGroup, BattlePassMissionId, BattlePassRewardGroup, ChallengeObjectiveType,
        ChapterChallengeType, CharacterType, CollectionId, ConquestRewardId, ConquestRewardOpenType,
        ConsumableProductId, ContentType, ContributionPointCategory, DailyShopProductId, DefenceAssignmentType,
        DefenceStageFormType, DifficultyEffectType, DisguiseEffectTier, DisguiseEffectType, DisguiseGrade,
        DisguiseKitId, DominionSlotMonsterType, DominionSlotType, DungeonStageFormType, ElementType, EquipmentId,
        EquipmentSlot, EventMissionId, EventRouletteId, EvolutionType, GemIAPProductId, GoldShopProductId, Grade,
        GradeEffectType, GuildRankingEffectType, HeroAttackActionType, HeroSpeechEventType, HeroType, IAPProductId,
        ItemType, LimitedTimeIAPProductId, LinearPassId, LuckyBoxId, MailSender, MetaGameContent, MonsterAIType,
        NormalMissionId, NormalMissionType, NotificationMessageId, PackageBoxId, PackageBoxKey, PackageShopProductId,
        PeriodicContentType, PeriodicProductId, PiecesShopEquipmentBoxType, QuestId, QuestObjective, QuestReward,
        Rarity, ReputationEffectType, RewardGoblinType, RewardItemType, RouletteId, SculptureId, ServiceType, SkillId,
        SkillType, SpaceCoinExchangeShopProductId, SpaceCoinPackageIAPProductId, SpawnLogicType,
        SpecialDefenceAssignmentId, SpecialOfferIAPProductId, StageEventType, StageFormType, StagePlayStatus, StageType,
        StaminaShopProductId, StatType, SubscriptionId, WatchDailyShopProductId>();
    return tables;
}

}  // namespace Shared
