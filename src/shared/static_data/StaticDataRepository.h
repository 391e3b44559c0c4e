// The read-only root of all static game data, with a repository per feature. This header only names the repositories:
// include the header of each one that you use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ILogger.h"
#include "shared/sheet_data/SheetDataServiceInfoList.h"

namespace Shared {

// This type and the next appear in this header only as references, so a declaration is enough.
// Code that creates a reader or a source needs the header that defines it.
class IDataTableFileReader;
struct StaticDataSource;

// A new repository needs a declaration here, an accessor and a field in the class below, and in
// the source file an include and a Build line in Load.
class AccountLevelStaticDataRepository;
class AdventureStaticDataRepository;
class AffinityStaticDataRepository;
class AlchemyStaticDataRepository;
class AttendanceStaticDataRepository;
class BasicEvolutionStaticDataRepository;
class BattlePassStaticDataRepository;
class BriefPopupStaticDataRepository;
class ChallengeObjectiveStaticDataRepository;
class ChapterStaticDataRepository;
class CharacterImagePathStaticDataRepository;
class CollectionStaticDataRepository;
class ConquestRewardStaticDataRepository;
class ContentLockStaticDataRepository;
class DefenceStaticDataRepository;
class DiceBoardGameStaticDataRepository;
class DifficultyEffectStaticDataRepository;
class DisguiseStaticDataRepository;
class DominionStaticDataRepository;
class DungeonStaticDataRepository;
class EquipmentStaticDataRepository;
class EventRouletteStaticDataRepository;
// The accessor and the field below write this type as Shared::ExpTable, because the accessor has
// the same name.
class ExpTable;
class GameServiceStaticData;
class GradeEffectStaticDataRepository;
class GuildStaticDataRepository;
class HarvestRewardStaticDataRepository;
class HeroStaticDataRepository;
class ItemWrapperStaticDataRepository;
class LaboratoryStaticDataRepository;
class LinearPassStaticDataRepository;
class MissionStaticDataRepository;
class MonsterImagePathStaticDataRepository;
class MonsterStaticDataRepository;
class MoonCandyShopStaticDataRepository;
class NotificationMessageStaticDataRepository;
class PackageBoxStaticDataRepository;
class PeriodicMailStaticDataRepository;
class PiecesShopStaticDataRepository;
class QuestStaticDataRepository;
class RaidStaticDataRepository;
class RankingStaticDataRepository;
class RewardGoblinStaticDataRepository;
class RouletteStaticDataRepository;
class ShopStaticDataRepository;
class SkillStaticDataRepository;
class SpaceCoinExchangeShopStaticDataRepository;
class SpecialEvolutionStaticDataRepository;
class StadiumStaticDataRepository;
class StageStaticDataRepository;
class SubscriptionRewardsStaticDataRepository;
class UnlimitedStaminaEventStaticDataRepository;

// Does not change once its constructor has finished: Load fills the slots, and the accessors give
// const references. Repositories point into one another, so pointers belong to the root they came
// from. After a ForceReInitialize, the same item has one address in the old root and another in
// the new, so compare keys, not addresses, across roots. A copy of a root shares the repositories
// with the original and does not duplicate them.
class StaticDataRepository {
public:
    // The published root. A root that has been replaced stays valid for as long as the SharedLayer.
    static const StaticDataRepository& Instance();
    // Needs a SharedLayer. A failed build reaches the caller as an exception, with no root
    // published, so Instance goes on throwing until a later call succeeds.
    static void Initialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                           IDataTableFileReader& dataTableFileReader);
    // Reads the data files again and publishes a new root; when that fails the old one stays.
    static void ForceReInitialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                                  IDataTableFileReader& dataTableFileReader);

    // Builds a root without publishing it.
    StaticDataRepository(SheetDataServiceInfoList sheetDataServiceInfoList, const StaticDataSource& source);

    // The checks that need the finished root. Stops at the first that fails.
    bool ValidateData(ILogger& logger) const;

    // This and the next two answer from the root's own copy of the list. They tell what this root
    // was built from, even after another has been published.
    const std::string& ServiceName() const { return _sheetDataServiceInfoList.ServiceName; }
    // Comes with the list and is not counted up by a rebuild: two roots built from the same list
    // have the same number.
    std::int64_t VersionNumber() const { return _sheetDataServiceInfoList.VersionNumber; }
    const std::string& SheetDataServiceInfoListServingUrl() const { return _sheetDataServiceInfoList.ServingUrl; }

    // This accessor and those below dereference their slot without a check. That holds for a
    // constructed root, because its constructor either fills every slot or throws. Inside Load it
    // holds only for the slots filled so far. The references last as long as the root, so there is
    // no need to copy a repository.
    const HeroStaticDataRepository& Heroes() const { return *_heroes; }
    // Moon candy shops, package boxes and item wrappers are built from this one, so it has to stay
    // ahead of them in Load.
    const DisguiseStaticDataRepository& Disguises() const { return *_disguises; }
    const MoonCandyShopStaticDataRepository& MoonCandyShops() const { return *_moonCandyShops; }
    const EquipmentStaticDataRepository& Equipments() const { return *_equipments; }
    const PackageBoxStaticDataRepository& PackageBoxes() const { return *_packageBoxes; }
    // More builds take this repository than any other. Account levels, for one, keep pointers to
    // their rewards in it.
    const ItemWrapperStaticDataRepository& ItemWrappers() const { return *_itemWrappers; }
    const GameServiceStaticData& GameService() const { return *_gameService; }
    const MonsterStaticDataRepository& Monsters() const { return *_monsters; }
    // Chapters, raids, conquest rewards, defences, dungeons, laboratories and dominions are built
    // from the stages, so a faulty stage sheet that throws stops the build before any of those is
    // read.
    const StageStaticDataRepository& Stages() const { return *_stages; }
    const ChapterStaticDataRepository& Chapters() const { return *_chapters; }
    const RewardGoblinStaticDataRepository& RewardGoblins() const { return *_rewardGoblins; }
    const QuestStaticDataRepository& Quests() const { return *_quests; }
    const RaidStaticDataRepository& Raids() const { return *_raids; }
    const SkillStaticDataRepository& Skills() const { return *_skills; }
    // Collections point into this repository for their completion effects.
    const GradeEffectStaticDataRepository& GradeEffects() const { return *_gradeEffects; }
    // The return type is qualified because inside this class the plain name means this accessor,
    // which hides the class of the same name.
    const Shared::ExpTable& ExpTable() const { return *_expTable; }
    const CharacterImagePathStaticDataRepository& CharacterImagePaths() const { return *_characterImagePaths; }
    const MonsterImagePathStaticDataRepository& MonsterImagePaths() const { return *_monsterImagePaths; }
    // Basic evolutions are built from these levels, and the levels from the item wrappers.
    const AccountLevelStaticDataRepository& AccountLevels() const { return *_accountLevels; }
    const BasicEvolutionStaticDataRepository& BasicEvolutions() const { return *_basicEvolutions; }
    const SpecialEvolutionStaticDataRepository& SpecialEvolutions() const { return *_specialEvolutions; }
    const ContentLockStaticDataRepository& ContentLocks() const { return *_contentLocks; }
    const ShopStaticDataRepository& Shops() const { return *_shops; }
    const RankingStaticDataRepository& Rankings() const { return *_rankings; }
    const StadiumStaticDataRepository& Stadiums() const { return *_stadiums; }
    // One of the repositories that ValidateData looks at again once the root is complete, along
    // with equipments, heroes, shops, chapters and affinities.
    const AttendanceStaticDataRepository& Attendances() const { return *_attendances; }
    const ConquestRewardStaticDataRepository& ConquestReward() const { return *_conquestReward; }
    const HarvestRewardStaticDataRepository& HarvestRewards() const { return *_harvestRewards; }
    const SubscriptionRewardsStaticDataRepository& SubscriptionRewards() const { return *_subscriptionRewards; }
    const MissionStaticDataRepository& Missions() const { return *_missions; }
    const NotificationMessageStaticDataRepository& NotificationMessages() const { return *_notificationMessages; }
    const BattlePassStaticDataRepository& BattlePasses() const { return *_battlePasses; }
    const PiecesShopStaticDataRepository& PiecesShop() const { return *_piecesShop; }
    const BriefPopupStaticDataRepository& BriefPopupData() const { return *_briefPopupData; }
    const RouletteStaticDataRepository& Roulettes() const { return *_roulettes; }
    const ChallengeObjectiveStaticDataRepository& ChallengeObjectives() const { return *_challengeObjectives; }
    const DifficultyEffectStaticDataRepository& DifficultyEffects() const { return *_difficultyEffects; }
    const AdventureStaticDataRepository& Adventures() const { return *_adventures; }
    const DefenceStaticDataRepository& Defences() const { return *_defences; }
    const SpaceCoinExchangeShopStaticDataRepository& SpaceCoinExchangeShops() const { return *_spaceCoinExchangeShops; }
    const PeriodicMailStaticDataRepository& PeriodicMails() const { return *_periodicMails; }
    const DiceBoardGameStaticDataRepository& DiceBoardGames() const { return *_diceBoardGames; }
    const AlchemyStaticDataRepository& Alchemies() const { return *_alchemies; }
    const CollectionStaticDataRepository& Collections() const { return *_collections; }
    const DungeonStaticDataRepository& Dungeons() const { return *_dungeons; }
    const LaboratoryStaticDataRepository& Laboratories() const { return *_laboratories; }
    const DominionStaticDataRepository& Dominions() const { return *_dominions; }
    const GuildStaticDataRepository& Guilds() const { return *_guilds; }
    const UnlimitedStaminaEventStaticDataRepository& UnlimitedStaminaEvents() const { return *_unlimitedStaminaEvents; }
    const EventRouletteStaticDataRepository& EventRoulettes() const { return *_eventRoulettes; }
    const AffinityStaticDataRepository& Affinities() const { return *_affinities; }
    const LinearPassStaticDataRepository& LinearPasses() const { return *_linearPasses; }

private:
    // Runs once, from the constructor. A second run would replace the slots and free repositories
    // that callers still hold references into, which is why changed data comes as a new root and
    // not as an update of this one.
    void Load(const StaticDataSource& source);

    // The root's own copy, so the strings that ServiceName and SheetDataServiceInfoListServingUrl
    // refer to live as long as the root, whatever becomes of the caller's list.
    SheetDataServiceInfoList _sheetDataServiceInfoList;

    // Shared pointers, because those can be destroyed where the repository's type is incomplete.
    std::shared_ptr<const HeroStaticDataRepository> _heroes;
    // From _heroes down, the fields stand in the order in which Load builds them. Members are
    // destroyed in reverse order, so a repository goes before those it was built from:
    // _itemWrappers before _packageBoxes, and that before _heroes. Keep a new field in the same
    // place as its Build line.
    std::shared_ptr<const DisguiseStaticDataRepository> _disguises;
    std::shared_ptr<const MoonCandyShopStaticDataRepository> _moonCandyShops;
    std::shared_ptr<const EquipmentStaticDataRepository> _equipments;
    // Built from heroes, disguises and equipments, the three repositories whose fields must
    // therefore stand above it.
    std::shared_ptr<const PackageBoxStaticDataRepository> _packageBoxes;
    std::shared_ptr<const ItemWrapperStaticDataRepository> _itemWrappers;
    std::shared_ptr<const GameServiceStaticData> _gameService;
    std::shared_ptr<const MonsterStaticDataRepository> _monsters;
    std::shared_ptr<const StageStaticDataRepository> _stages;
    std::shared_ptr<const ChapterStaticDataRepository> _chapters;
    std::shared_ptr<const RewardGoblinStaticDataRepository> _rewardGoblins;
    std::shared_ptr<const QuestStaticDataRepository> _quests;
    // Takes both the stages and the package boxes.
    std::shared_ptr<const RaidStaticDataRepository> _raids;
    std::shared_ptr<const SkillStaticDataRepository> _skills;
    std::shared_ptr<const GradeEffectStaticDataRepository> _gradeEffects;
    // Qualified for the same reason as the return type of its accessor.
    std::shared_ptr<const Shared::ExpTable> _expTable;
    std::shared_ptr<const CharacterImagePathStaticDataRepository> _characterImagePaths;
    std::shared_ptr<const MonsterImagePathStaticDataRepository> _monsterImagePaths;
    std::shared_ptr<const AccountLevelStaticDataRepository> _accountLevels;
    // Depends on the item wrappers too, though only by way of the account levels.
    std::shared_ptr<const BasicEvolutionStaticDataRepository> _basicEvolutions;
    std::shared_ptr<const SpecialEvolutionStaticDataRepository> _specialEvolutions;
    std::shared_ptr<const ContentLockStaticDataRepository> _contentLocks;
    std::shared_ptr<const ShopStaticDataRepository> _shops;
    std::shared_ptr<const RankingStaticDataRepository> _rankings;
    std::shared_ptr<const StadiumStaticDataRepository> _stadiums;
    std::shared_ptr<const AttendanceStaticDataRepository> _attendances;
    // Built from chapters, stages and item wrappers. The chapters are themselves built from the
    // stages, and both references come from this root, so the two agree.
    std::shared_ptr<const ConquestRewardStaticDataRepository> _conquestReward;
    std::shared_ptr<const HarvestRewardStaticDataRepository> _harvestRewards;
    std::shared_ptr<const SubscriptionRewardsStaticDataRepository> _subscriptionRewards;
    std::shared_ptr<const MissionStaticDataRepository> _missions;
    std::shared_ptr<const NotificationMessageStaticDataRepository> _notificationMessages;
    std::shared_ptr<const BattlePassStaticDataRepository> _battlePasses;
    std::shared_ptr<const PiecesShopStaticDataRepository> _piecesShop;
    std::shared_ptr<const BriefPopupStaticDataRepository> _briefPopupData;
    std::shared_ptr<const RouletteStaticDataRepository> _roulettes;
    std::shared_ptr<const ChallengeObjectiveStaticDataRepository> _challengeObjectives;
    std::shared_ptr<const DifficultyEffectStaticDataRepository> _difficultyEffects;
    std::shared_ptr<const AdventureStaticDataRepository> _adventures;
    // Takes stages and item wrappers.
    std::shared_ptr<const DefenceStaticDataRepository> _defences;
    std::shared_ptr<const SpaceCoinExchangeShopStaticDataRepository> _spaceCoinExchangeShops;
    std::shared_ptr<const PeriodicMailStaticDataRepository> _periodicMails;
    std::shared_ptr<const DiceBoardGameStaticDataRepository> _diceBoardGames;
    std::shared_ptr<const AlchemyStaticDataRepository> _alchemies;
    // Holds pointers into _gradeEffects, so it must not outlive that field.
    std::shared_ptr<const CollectionStaticDataRepository> _collections;
    std::shared_ptr<const DungeonStaticDataRepository> _dungeons;
    std::shared_ptr<const LaboratoryStaticDataRepository> _laboratories;
    // The only repository built from _monsters; it takes the stages as well.
    std::shared_ptr<const DominionStaticDataRepository> _dominions;
    std::shared_ptr<const GuildStaticDataRepository> _guilds;
    std::shared_ptr<const UnlimitedStaminaEventStaticDataRepository> _unlimitedStaminaEvents;
    std::shared_ptr<const EventRouletteStaticDataRepository> _eventRoulettes;
    std::shared_ptr<const AffinityStaticDataRepository> _affinities;
    std::shared_ptr<const LinearPassStaticDataRepository> _linearPasses;
};

}  // namespace Shared
