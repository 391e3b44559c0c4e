/*
 * Answers, from cached player data and static data, whether a disguise kit has something waiting.
 * The checks build on each other: a hero asks its kits, a kit asks its talk and then its affinity
 * rewards, and the affinity tab asks reward by reward. Because the rules are static, an outer
 * badge reaches them without the inner widgets existing. Each level returns the first status other
 * than None.
 */
#include "client/ui/common/badges/DisguiseBadges.h"

#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/badges/SeenItems.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

namespace {

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

}  // namespace

void TalkButtonRedDotSensor::Initialize(DisguiseKitId disguiseKitId) {
    InitializeBase();
    // The id is stored before Update, since Update may call Check, which reads it.
    _disguiseKitId = disguiseKitId;
    Update();
}

// All conditions must hold: the kit is released and owned, talks are left today, the selected hero
// is the kit's target, and that hero shows this kit.
RedDotStatus TalkButtonRedDotSensor::Check(DisguiseKitId disguiseKitId) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!Data().Affinities().IsReleased(disguiseKitId) || !data || !data->DisguiseKits.Contains(disguiseKitId))
        return RedDotStatus::None;
    const Shared::DisguiseAffinityMissionStatusData& status = data->DisguiseAffinityMissionStatusData;
    // Two daily allowances apply, one per kit and one for the account. With 2 talks left for the
    // kit but 0 for the account, the badge stays off.
    if (status.GetLeftDailyConversationCount(disguiseKitId) < 1 || status.GetLeftDailyConversationCountPerAccount() < 1)
        return RedDotStatus::None;
    const HeroType hero = Data().Disguises().GetDisguiseKit(disguiseKitId).TargetHero;
    const Shared::HeroData* selected = data->Heroes.Find(data->SelectedHero);
    if (!selected || selected->HeroType != hero)
        return RedDotStatus::None;
    // A hero without an entry in SelectedDisguiseKits counts as wearing the default kit, so that
    // kit can still light up.
    const Shared::DisguiseKitId* worn = data->SelectedDisguiseKits.Find(hero);
    const DisguiseKitId shown = worn ? *worn : Shared::HeroTypeExtension::ToDefaultDisguiseKitId(hero);
    return shown == disguiseKitId ? RedDotStatus::New : RedDotStatus::None;
}

void TalkTabButtonRedDotSensor::Initialize(DisguiseKitId disguiseKitId) {
    InitializeBase();
    _disguiseKitId = disguiseKitId;
    Update();
}

void AffinityLevelRewardButtonRedDotSensor::Initialize(DisguiseKitId disguiseKitId, std::int64_t affinityLevel) {
    InitializeBase();
    _disguiseKitId = disguiseKitId;
    _affinityLevel = affinityLevel;
    Update();
}

// A reward waits when its level is reached and lies above the last claimed one. With the kit at
// level 5 and rewards claimed up to 3, rows 4 and 5 light up, while 3 and 6 stay dark.
RedDotStatus AffinityLevelRewardButtonRedDotSensor::Check(DisguiseKitId disguiseKitId, std::int64_t affinityLevel) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!Data().Affinities().IsReleased(disguiseKitId) || !data)
        return RedDotStatus::None;
    const Shared::DisguiseKitData* kit = data->DisguiseKits.Find(disguiseKitId);
    if (!kit)
        return RedDotStatus::None;
    return kit->AffinityLevel >= affinityLevel && kit->LastClaimedAffinityLevelReward < affinityLevel
               ? RedDotStatus::New
               : RedDotStatus::None;
}

void AffinityTabButtonRedDotSensor::Initialize(DisguiseKitId disguiseKitId, std::int64_t affinityLevel) {
    InitializeBase();
    _disguiseKitId = disguiseKitId;
    _affinityLevel = affinityLevel;
    Update();
}

// Walks the kit's effect rows and stops at the first claimable one. The row check reads the kit's
// cached level itself, so a row must be within both that level and the one passed in.
RedDotStatus AffinityTabButtonRedDotSensor::Check(DisguiseKitId disguiseKitId, std::int64_t currentAffinityLevel) {
    const auto* effects = Data().Affinities().FindAffinityEffects(disguiseKitId);
    if (!effects)
        return RedDotStatus::None;
    for (const Shared::AffinityEffectStaticData& effect : *effects)
        if (effect.AffinityLevel <= currentAffinityLevel)
            if (const RedDotStatus status =
                    AffinityLevelRewardButtonRedDotSensor::Check(disguiseKitId, effect.AffinityLevel);
                status != RedDotStatus::None)
                return status;
    return RedDotStatus::None;
}

void DisguiseKitButtonRedDotSensor::Initialize(DisguiseKitId disguiseKitId) {
    InitializeBase();
    _disguiseKitId = disguiseKitId;
    Update();
}

RedDotStatus DisguiseKitButtonRedDotSensor::Check(DisguiseKitId disguiseKitId) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return RedDotStatus::None;
    // Talk is asked first, although an unowned kit also passes through here; the talk rule itself
    // rejects kits the player does not own.
    if (const RedDotStatus talk = TalkButtonRedDotSensor::Check(disguiseKitId); talk != RedDotStatus::None)
        return talk;
    const Shared::DisguiseKitData* kit = data->DisguiseKits.Find(disguiseKitId);
    if (!kit)
        return RedDotStatus::None;
    // Default kits are never announced as unseen; like kits already looked at, they fall through
    // to their affinity rewards.
    if (Data().Disguises().GetDisguiseKit(disguiseKitId).IsDefault || !SeenItems::IsNew(disguiseKitId))
        return AffinityTabButtonRedDotSensor::Check(disguiseKitId, kit->AffinityLevel);
    return RedDotStatus::New;
}

void DisguiseKitButtonRedDotSensor::OnClicked() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Without the game's services, as on a preview, nothing is kept.
    if (data && data->DisguiseKits.Contains(_disguiseKitId) && ProcessWide<GameService>::TryGet())
        SeenItems::OnClicked(_disguiseKitId);
}

// Unlike the other sensors here, this one does not call Update itself; the status is worked out at
// the next Update.
void IdentityButtonRedDotSensor::Initialize(HeroType heroType) {
    InitializeBase();
    _heroType = heroType;
}

RedDotStatus IdentityButtonRedDotSensor::Check(HeroType heroType) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return RedDotStatus::None;
    // Only owned kits are visited, so a kit the player lacks cannot light the hero's button. The
    // first kit with news decides.
    for (const auto& [id, kit] : data->DisguiseKits)
        if (Data().Disguises().GetDisguiseKit(id).TargetHero == heroType)
            if (const RedDotStatus status = DisguiseKitButtonRedDotSensor::Check(id); status != RedDotStatus::None)
                return status;
    return RedDotStatus::None;
}

}  // namespace Vexel
