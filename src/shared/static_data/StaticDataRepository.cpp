/*
 * Builds the whole set of static data and makes it reachable through the SharedLayer. Initialize
 * and ForceReInitialize both go through BuildRoot, which constructs a root, whose constructor
 * fills it with Load, and then runs the checks that need it complete. The root is published after
 * that, so Instance never hands out one that is half built. The repositories get their rows, texts
 * and logger from a StaticDataSource, and one that depends on others gets references to those in
 * the same root.
 */
#include "shared/static_data/StaticDataRepository.h"

#include "shared/static_data/SharedLayer.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/static_data/account/ProgressRepositories.h"
#include "shared/static_data/account/ServiceRepositories.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"
#include "shared/static_data/events/AttendanceStaticDataRepository.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/events/PeriodicMailStaticDataRepository.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/static_data/events/UnlimitedStaminaEventStaticDataRepository.h"
#include "shared/static_data/heroes/ExpTable.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DominionStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"
#include "shared/static_data/social/RankingStaticDataRepository.h"
#include "shared/static_data/social/StadiumStaticDataRepository.h"
#include "shared/static_data/stages/ChallengeRepositories.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"
#include "shared/static_data/stages/RewardGoblinStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Shared {
namespace {

// Repository is deduced from the slot, so Build(_raids, source, Stages(), PackageBoxes())
// constructs a RaidStaticDataRepository from exactly those three arguments. The needs go by
// reference, and a repository may keep pointers into them, since the same root owns both.
template <class Repository, class... Needs>
void Build(std::shared_ptr<const Repository>& slot, const StaticDataSource& source, const Needs&... needs) {
    // The slot is assigned after the constructor has returned, so a repository that throws leaves
    // its slot empty. The repository's type must be complete here, which is why its header is
    // included above.
    slot = std::make_shared<const Repository>(source, needs...);
}

// A check that only logs its finding does not hold the root back.
std::shared_ptr<const StaticDataRepository> BuildRoot(const SheetDataServiceInfoList& list,
                                                      const StaticDataSource& source) {
    // An exception from any repository's constructor leaves from here, and the unfinished root is
    // destroyed with what it had built.
    auto root = std::make_shared<const StaticDataRepository>(list, source);
    // The result is dropped, but a check that throws still ends the build before the root is
    // returned.
    root->ValidateData(source.Logger);
    return root;
}

}  // namespace

// Asks the localizer that is current at the time of the call and returns a string of its own. A
// text that a repository stored while it was built therefore does not follow a later change of
// language.
std::string StaticDataSource::Text(std::string_view key) const {
    return Localizer::Instance().GetText(key);
}

// Find is used here, so that a missing layer and a layer without a published root end in the same
// exception. A caller that keeps the reference goes on reading that root after a newer one is
// published.
const StaticDataRepository& StaticDataRepository::Instance() {
    if (const SharedLayer* layer = SharedLayer::Find(); layer && layer->_root.Current())
        return *layer->_root.Current();
    throw SystemErrorException("StaticDataRepository가 초기화 되기 전에 접근하였습니다. 초기화 순서 확인해주세요.");
}

// Publishes the first root. While a root is current, a further call only warns, and its list and
// reader are ignored.
void StaticDataRepository::Initialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                                      IDataTableFileReader& dataTableFileReader) {
    SharedLayer& layer = SharedLayer::Get();
    if (layer._root.Current()) {
        logger.Warn("StaticDataRepository 두번 초기화 시도 됨.");
        return;
    }
    try {
        // The root is complete before Publish is entered, so a failed build leaves Current() null
        // and a later call can try again. The source is a temporary that ends with this statement,
        // so no repository may keep a reference to it.
        layer._root.Publish(BuildRoot(sheetDataServiceInfoList, {logger, dataTableFileReader}));
    } catch (...) {
        // Some tables may have been loaded before the failure, so the layer's sheets are reset
        // before the same exception goes on to the caller.
        layer._sheets.ForgetEverything();
        throw;
    }
}

// Does not ask whether a root is current, so it also works when there is none.
void StaticDataRepository::ForceReInitialize(ILogger& logger, const SheetDataServiceInfoList& sheetDataServiceInfoList,
                                             IDataTableFileReader& dataTableFileReader) {
    SharedLayer& layer = SharedLayer::Get();
    // Comes before the build, because Rows lets a table be loaded once per build.
    layer._sheets.ForgetExports();
    // ForceReload reaches every Table::Load through Rows. Each successful call adds a root to
    // those the layer keeps, so references into the old one stay valid.
    layer._root.Publish(
        BuildRoot(sheetDataServiceInfoList, {.Logger = logger, .Reader = dataTableFileReader, .ForceReload = true}));
}

// Takes the list by value and moves it into the root, which then does not depend on the caller's.
StaticDataRepository::StaticDataRepository(SheetDataServiceInfoList sheetDataServiceInfoList,
                                           const StaticDataSource& source)
    : _sheetDataServiceInfoList(std::move(sheetDataServiceInfoList)) {
    // The slots exist and are empty by now. If Load throws, those filled so far are released.
    Load(source);
}

// The order of these lines is a rule that the compiler does not check. An accessor such as
// Heroes() dereferences its slot, so it may be passed only below the line that builds it. Put a
// new repository under all that it needs.
void StaticDataRepository::Load(const StaticDataSource& source) {
    Build(_heroes, source);
    Build(_disguises, source, Heroes());
    Build(_moonCandyShops, source, Disguises());
    Build(_equipments, source);
    Build(_packageBoxes, source, Heroes(), Disguises(), Equipments());
    // Package boxes must exist by now, and they need heroes, disguises and equipments in turn.
    // Many builds below take the wrappers.
    Build(_itemWrappers, source, PackageBoxes(), Disguises(), Equipments());
    Build(_gameService, source, ItemWrappers());
    Build(_monsters, source);
    Build(_stages, source);
    Build(_chapters, source, Stages());
    Build(_rewardGoblins, source);
    Build(_quests, source);
    Build(_raids, source, Stages(), PackageBoxes());
    Build(_skills, source, Heroes());
    Build(_gradeEffects, source);
    Build(_expTable, source);
    Build(_characterImagePaths, source);
    Build(_monsterImagePaths, source);
    Build(_accountLevels, source, ItemWrappers());
    // End of the longest chain: Heroes, Disguises, PackageBoxes, ItemWrappers, AccountLevels,
    // BasicEvolutions.
    Build(_basicEvolutions, source, AccountLevels());
    Build(_specialEvolutions, source);
    Build(_contentLocks, source);
    Build(_shops, source, ItemWrappers(), PackageBoxes());
    Build(_rankings, source, ItemWrappers());
    Build(_stadiums, source, ItemWrappers());
    Build(_attendances, source, ItemWrappers());
    Build(_conquestReward, source, Chapters(), Stages(), ItemWrappers());
    Build(_harvestRewards, source, Equipments());
    Build(_subscriptionRewards, source, ItemWrappers());
    Build(_missions, source);
    Build(_notificationMessages, source);
    Build(_battlePasses, source, ItemWrappers());
    Build(_piecesShop, source);
    Build(_briefPopupData, source);
    Build(_roulettes, source);
    Build(_challengeObjectives, source);
    Build(_difficultyEffects, source);
    Build(_adventures, source, ItemWrappers());
    Build(_defences, source, Stages(), ItemWrappers());
    Build(_spaceCoinExchangeShops, source, ItemWrappers());
    Build(_periodicMails, source, ItemWrappers());
    Build(_diceBoardGames, source, ItemWrappers());
    Build(_alchemies, source, Equipments());
    // Each collection keeps a pointer to its grade effect, so both must belong to the same root.
    Build(_collections, source, GradeEffects());
    Build(_dungeons, source, Stages());
    Build(_laboratories, source, Stages());
    Build(_dominions, source, Stages(), Monsters());
    Build(_guilds, source, ItemWrappers());
    Build(_unlimitedStaminaEvents, source);
    Build(_eventRoulettes, source, ItemWrappers());
    Build(_affinities, source);
    Build(_linearPasses, source, ItemWrappers());
}

// The && runs the checks from left to right, so the order decides which finding is told. When
// Heroes fails, attendances, shops, chapters and affinities are not looked at.
bool StaticDataRepository::ValidateData(ILogger& logger) const {
    return Equipments().CheckValidity() && Heroes().CheckValidity(logger) && Attendances().CheckValidity(logger) &&
           Shops().CheckValidity() && Chapters().CheckValidity(logger) && Affinities().CheckValidity(logger);
}

}  // namespace Shared
