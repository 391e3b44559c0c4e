// A run of a main chapter, the monsters' tuning inside it, and the unlimited-stamina event.
#include "network/api/operations/OperationHelpers.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace VexelClient {
namespace {

// Checks a chapter or challenge entry against the cached player data and the static tables, then
// copies answers into that same cache. A check returns an empty optional when it finds no
// objection, or a finished response holding the refusal code. Each apply function changes nothing
// unless Succeeded accepts the response, and then works on the one UserGameData that CachedData
// hands out. Entering opens the stage fields, resurrecting updates them during the run, and
// finishing or giving up closes them. The finish of a chapter is split into helpers that must keep
// their order, because later ones overwrite values set by earlier ones. The macros at the end tie
// each request type to its functions.
std::optional<EnterChapterResponse> CheckEnterChapter(const CSClient& client, const EnterChapterRequest& request) {
    const UserGameData* data = client.UserGameData();
    // Having no data is treated as a wrong call order, hence an exception and not a result code.
    if (!data)
        throw InvalidOperationException("A chapter was entered before the player's data was read.");
    // The player may go at most one chapter past the highest cleared one: with 4 cleared, 5 passes
    // and 6 is refused. Both sides are widened to 64 bits first, so the + 1 cannot overflow a
    // narrower type.
    if (static_cast<std::int64_t>(request.ChapterNumber) > static_cast<std::int64_t>(data->ClearedHighestChapter) + 1)
        return EnterChapterResponse{.ResultCode = EnterChapterResultCode::NotClearedPreviousChapter};
    // This runs after the progress test, so a number too far ahead is reported as
    // NotClearedPreviousChapter even if no such chapter exists. InvalidChapter is left for numbers
    // within reach that have no static record, such as the one after the last chapter once that is
    // cleared.
    if (!StaticDataRepository::Instance().Chapters().FindChapter(request.ChapterNumber))
        return EnterChapterResponse{.ResultCode = EnterChapterResultCode::InvalidChapter};
    return std::nullopt;
}

// Opens the run in the cache. Stamina and its timestamp are taken from the answer together, with
// no cost computed here.
void ApplyEnterChapter(CSClient& client, const EnterChapterRequest&, EnterChapterResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    data.StagePlayStatus = VEXEL_VALUE(response, StagePlayStatus);
    data.CurrentStageNumber = VEXEL_VALUE(response, CurrentStageNumber);
    data.MainChapterRewardMultiplier = VEXEL_VALUE(response, MainChapterRewardMultiplier);
    // The count belongs to one run and is not read from the answer, so it is zeroed here;
    // otherwise the previous run's resurrections would carry over.
    data.StageResurrectCount = 0;
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Puts the cache back to "no stage", with -1 as the stage number and 0 as the multiplier.
// StageResurrectCount is left alone, since the next entry resets it. The challenge functions below
// set the first two fields themselves and do not touch the multiplier.
void CloseStage(UserGameData& data) {
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
    data.MainChapterRewardMultiplier = 0;
}

// Overwrites the cached amounts with the totals in the answer. Nothing is added, so applying the
// same answer twice gives the same result.
void ApplyFinishTotals(UserGameData& data, const FinishChapterResponse& response) {
    data.ClearedHighestChapter = VEXEL_VALUE(response, ClearedHighestChapter);
    data.HighestStageTimeInSeconds = VEXEL_VALUE(response, HighestStageTimeInSeconds);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.AccountLevel = VEXEL_VALUE(response, ResultAccountLevel);
    data.AccountExp = VEXEL_VALUE(response, ResultAccountExp);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.ResurrectionCoin = VEXEL_VALUE(response, ResultResurrectionCoin);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, VEXEL_VALUE(response, ResultNormalSupplyBoxes));
    data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, VEXEL_VALUE(response, ResultRareSupplyBoxes));
    // All five slots must be in the answer. The amounts are written as the loop goes and are not
    // rolled back: if Shoes is missing, Armor and Gloves already hold their new values when the
    // exception leaves. An entry of 0 counts as present and is stored.
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring}) {
        const std::int64_t* tickets = response.ResultEquipmentTickets.Find(slot);
        if (!tickets)
            throw MissingResponseValueException(Format("The answer lacks the {0} tickets.", slot));
        data.SetEquipmentElementAmount(slot, *tickets);
    }
    data.HeroElement = VEXEL_VALUE(response, ResultCharacterTickets);
}

// The code reads no event id from the answer, so the constant below decides which event's entry
// receives the two ticket counters. Both are totals that replace the old numbers.
void ApplyFinishEventRoulette(CSClient& client, UserGameData& data, const FinishChapterResponse& response) {
    const EventRouletteId roulette = EventRouletteId::LunarNewYear2026;
    EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas, roulette, client.UtcNow())
        .DailyAcquiredTickets = VEXEL_VALUE(response, ResultDailyAcquiredTickets);
    EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas, roulette, client.UtcNow()).Tickets =
        VEXEL_VALUE(response, ResultEventRouletteTickets);
}

// Must run after ApplyFinishTotals, because the box counts of a first clear replace those written
// there: if the totals say 3 normal boxes and the first-clear data says 5, the cache ends with 5.
// In the reverse order it would end with 3.
void ApplyFinishRewards(UserGameData& data, const FinishChapterResponse& response) {
    if (const auto& firstClear = response.FirstClearRewardData) {
        // The hero is optional within the first-clear data; the equipment and box counts are
        // applied either way.
        if (firstClear->FirstClearRewardHeroData)
            data.Heroes.Set(firstClear->FirstClearRewardHeroData->InstanceId, *firstClear->FirstClearRewardHeroData);
        InsertNewEquipments(data, firstClear->FirstClearRewardEquipments);
        data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, firstClear->ResultNormalSupplyBoxes);
        data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, firstClear->ResultRareSupplyBoxes);
    }
    if (const auto& levelUp = response.LevelUpRewardData) {
        InsertNewEquipments(data, levelUp->Equipments);
        // StarCandy is added as an increment because ApplyFinishTotals sets no total for it. This
        // makes it the one amount here that would count double if the same answer were applied
        // twice.
        data.StarCandy += levelUp->IncrementStarCandy;
    }
    if (response.AcquiredHeroesByLevelUp)
        StoreHeroes(data, *response.AcquiredHeroesByLevelUp);
}

// Stores how often the worn kit has accompanied the player today. The caller passes a bare number,
// so the kit is worked out from the selected hero's type and the table of selected kits.
void ApplyDailyCompanionCount(CSClient& client, UserGameData& data, int dailyCompanionCount) {
    const HeroData& hero = data.Heroes.At(data.SelectedHero);
    const DisguiseKitId kit = DisguiseExtension::GetSelectedDisguiseKitId(data.SelectedDisguiseKits, hero.HeroType);
    // The reset has to come before the write: on a new day the other order would wipe the count
    // just stored.
    data.DisguiseAffinityMissionStatusData.CheckAndResetDaily(client.UtcNow());
    data.DisguiseAffinityMissionStatusData.DailyCompanionCounts.Set(kit, dailyCompanionCount);
}

// Closes the stage first, then applies totals, roulette and rewards. This handler does not look at
// the request, so a won and a lost run take the same path and differ by what the answer holds.
void ApplyFinishChapter(CSClient& client, const FinishChapterRequest&, FinishChapterResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    CloseStage(data);
    ApplyFinishTotals(data, response);
    ApplyFinishEventRoulette(client, data, response);
    ApplyFinishRewards(data, response);
    RefreshAchievements(client, response.UpdatedAchievements);
    // When present, the answer's kits replace the whole cached collection; when absent, the cached
    // kits stay as they are.
    if (response.ResultDisguiseKits)
        data.DisguiseKits = *response.ResultDisguiseKits;
    if (response.DailyCompanionCount)
        ApplyDailyCompanionCount(client, data, *response.DailyCompanionCount);
}

// Closes the stage and changes nothing else, so stamina and currencies keep the values they had
// after entry.
void ApplyGiveUpChapter(CSClient& client, const GiveUpChapterRequest&, GiveUpChapterResponse& response) {
    if (Succeeded(response))
        CloseStage(CachedData(client));
}

// Takes the remaining gems and coins from the answer, whichever of them paid for the resurrection.
void ApplyResurrect(CSClient& client, const ResurrectRequest&, ResurrectResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    data.ResurrectionCoin = VEXEL_VALUE(response, ResultResurrectionCoins);
    // The count is copied and not incremented, so the cache follows the server even if an earlier
    // answer was not applied.
    data.StageResurrectCount = VEXEL_VALUE(response, StageResurrectCount);
    data.ResurrectedByWatchingAdAt = VEXEL_VALUE(response, ResurrectedByWatchingAdAt);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Tests in order that the challenge exists, that it is not already beaten and that the selected
// hero fits. The first failure decides the code. Chapter progress is not tested here.
std::optional<EnterChapterChallengeResponse> CheckEnterChallenge(const CSClient& client,
                                                                 const EnterChapterChallengeRequest& request) {
    using Code = EnterChapterChallengeResultCode;
    const UserGameData* data = client.UserGameData();
    if (!data)
        throw InvalidOperationException("A challenge was entered before the player's data was read.");
    const ChapterChallengeStaticData* challenge =
        StaticDataRepository::Instance().Chapters().FindChapterChallenge(request.ChapterNumber, request.ChallengeType);
    if (!challenge)
        return EnterChapterChallengeResponse{.ResultCode = Code::InvalidChapterChallenge};
    const ChapterChallengeType* cleared = data->ClearedChapterChallenges.Find(request.ChapterNumber);
    // One value per chapter records the highest cleared challenge, and lower ones count as cleared
    // with it. If the stored type has number 2, types 1 and 2 are refused and 3 passes. No entry
    // means none is cleared yet.
    if (cleared && ToNumber(*cleared) >= ToNumber(challenge->ChallengeType))
        return EnterChapterChallengeResponse{.ResultCode = Code::AlreadyChapterCleared};
    const HeroData* hero = data->GetSelectedHeroData();
    // HeroType::Invalid in the static data means any hero may enter. With a real condition, having
    // no selected hero is refused just like having the wrong one.
    if (challenge->EntryConditionsHeroType != HeroType::Invalid &&
        (!hero || hero->HeroType != challenge->EntryConditionsHeroType))
        return EnterChapterChallengeResponse{.ResultCode = Code::NotEligibleToChallenge};
    return std::nullopt;
}

// Unlike a chapter entry, this takes neither stamina nor a reward multiplier from the answer.
void ApplyEnterChallenge(CSClient& client, const EnterChapterChallengeRequest&,
                         EnterChapterChallengeResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = VEXEL_VALUE(response, StagePlayStatus);
    data.CurrentStageNumber = VEXEL_VALUE(response, CurrentStageNumber);
    data.StageResurrectCount = 0;
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Closes the stage and takes the new totals whether the challenge was won or lost; just the record
// of cleared challenges depends on the result.
void ApplyFinishChallenge(CSClient& client, const FinishChapterChallengeRequest& request,
                          FinishChapterChallengeResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
    const ChapterChallengeType* cleared = data.ClearedChapterChallenges.Find(response.ChapterNumber);
    // The play result comes from the request, the chapter and type from the answer. The record may
    // only rise: finishing type 1 again when 2 is stored leaves 2, since lowering it would reopen
    // challenges that CheckEnterChallenge refuses.
    if (request.PlayResult == StagePlayResult::Cleared &&
        (!cleared || ToNumber(*cleared) < ToNumber(response.ChallengeType)))
        data.ClearedChapterChallenges.Set(response.ChapterNumber, response.ChallengeType);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.ResurrectionCoin = VEXEL_VALUE(response, ResultResurrectionCoin);
    data.SpecialDNA = VEXEL_VALUE(response, ResultSpecialDNA);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyGiveUpChallenge(CSClient& client, const GiveUpChapterChallengeRequest&,
                          GiveUpChapterChallengeResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
}

// A template because the normal and the TEST_ request share one response type and the same effect.
// The event's status is replaced as a whole.
template <class Request>
void ApplyUnlimitedStaminaEvent(CSClient& client, const Request&, StartUnlimitedStaminaEventResponse& response) {
    if (Succeeded(response))
        CachedData(client).UnlimitedStaminaEventStatusData = VEXEL_VALUE(response, UnlimitedStaminaEventStatusData);
}

}  // namespace

// Just the two entry requests have a check function. The monster stats request has no apply
// function here and uses PassThroughRules.
VEXEL_OPERATION_RULES(EnterChapterRequest, MakeRules<EnterChapterRequest>(&ApplyEnterChapter, &CheckEnterChapter))
VEXEL_OPERATION_RULES(FinishChapterRequest, MakeRules<FinishChapterRequest>(&ApplyFinishChapter))
VEXEL_OPERATION_RULES(GiveUpChapterRequest, MakeRules<GiveUpChapterRequest>(&ApplyGiveUpChapter))
VEXEL_OPERATION_RULES(ResurrectRequest, MakeRules<ResurrectRequest>(&ApplyResurrect))
VEXEL_OPERATION_RULES(EnterChapterChallengeRequest,
                      MakeRules<EnterChapterChallengeRequest>(&ApplyEnterChallenge, &CheckEnterChallenge))
VEXEL_OPERATION_RULES(FinishChapterChallengeRequest, MakeRules<FinishChapterChallengeRequest>(&ApplyFinishChallenge))
VEXEL_OPERATION_RULES(GiveUpChapterChallengeRequest, MakeRules<GiveUpChapterChallengeRequest>(&ApplyGiveUpChallenge))
VEXEL_OPERATION_RULES(GetDynamicMonsterBaseStatsRequest, PassThroughRules<GetDynamicMonsterBaseStatsRequest>())
VEXEL_OPERATION_RULES(
    StartUnlimitedStaminaEventRequest,
    MakeRules<StartUnlimitedStaminaEventRequest>(&ApplyUnlimitedStaminaEvent<StartUnlimitedStaminaEventRequest>))
VEXEL_OPERATION_RULES(TEST_StartUnlimitedStaminaEventRequest,
                      MakeRules<TEST_StartUnlimitedStaminaEventRequest>(
                          &ApplyUnlimitedStaminaEvent<TEST_StartUnlimitedStaminaEventRequest>))

}  // namespace VexelClient
