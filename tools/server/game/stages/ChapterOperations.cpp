// A run of a main chapter: the entry that spends stamina, resurrections, the result that pays out, giving up, and the
// monsters' tuning while it runs.
#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/heroes/Companions.h"
#include "server/game/stages/StageRuns.h"
#include "shared/game_logic/ChapterLogic.h"
#include "shared/game_logic/RandomDraws.h"
#include "shared/game_logic/ResetSchedule.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"
#include "shared/user_data/ItemWrapperId.h"

namespace Server {
namespace {

constexpr std::int64_t ResurrectionGemPrice = GameConstants::RESURRECTION_GEM_COST;
constexpr TimeSpan AdvertClockAllowance = TimeSpan::FromMinutes(5);
// More monsters than any stage holds; a report beyond it is not believed.
constexpr std::int64_t MostMonstersPerRun = 100000;

// The last finish of a chapter run, kept so that a client whose answer was lost and which sends the same finish again
// is answered as it was the first time, and paid once.
std::string LastFinishKey(std::int64_t accountId) {
    return Format("last-chapter-finish:{0}", accountId);
}

// What a finish says of the run, without the session it came in.
std::string RunReportOf(const FinishChapterRequest& request) {
    FinishChapterRequest report = request;
    static_cast<SessionRequestBase&>(report) = {};
    return ToJsonText(report);
}

// A run's last report of its hero's stats goes out just before its finish, and over the network may come in after it;
// the stage of the run that ended last is kept, so that the late report is not taken for one from outside any run.
std::string LastEndedRunKey(std::int64_t accountId) {
    return Format("last-ended-run-stage:{0}", accountId);
}

void KeepEndedRun(OperationContext& context) {
    context.Database.WriteSetting(LastEndedRunKey(context.AccountId),
                                  std::to_string(context.Player().CurrentStageNumber));
}

bool HasRunJustEnded(OperationContext& context, int stageNumber) {
    return context.Database.ReadSetting(LastEndedRunKey(context.AccountId)) == std::to_string(stageNumber);
}

struct KeptFinish {
    std::string Report;
    std::string Answer;
    VEXEL_FIELDS(Report, Answer)
};

void KeepFinish(OperationContext& context, const FinishChapterRequest& request, const FinishChapterResponse& answer) {
    context.Database.WriteSetting(LastFinishKey(context.AccountId),
                                  ToJsonText(KeptFinish{.Report = RunReportOf(request), .Answer = ToJsonText(answer)}));
}

std::optional<FinishChapterResponse> RepeatedFinish(OperationContext& context, const FinishChapterRequest& request) {
    const std::optional<std::string> text = context.Database.ReadSetting(LastFinishKey(context.AccountId));
    if (!text || text->empty())
        return std::nullopt;
    const auto kept = FromJsonText<KeptFinish>(*text);
    if (kept.Report != RunReportOf(request))
        return std::nullopt;
    return FromJsonText<FinishChapterResponse>(kept.Answer);
}

const ChapterStaticData* ChapterOfRun(const UserGameData& data) {
    if (data.StagePlayStatus != StagePlayStatus::InMainChapterStage)
        return nullptr;
    return StaticDataRepository::Instance().Chapters().FindChapterByStageNumber(data.CurrentStageNumber);
}

EnterChapterResponse EnterChapter(OperationContext& context, const EnterChapterRequest& request) {
    using Code = EnterChapterResultCode;
    UserGameData& data = context.Player();
    const ChapterStaticData* chapter = StaticDataRepository::Instance().Chapters().FindChapter(request.ChapterNumber);
    if (!chapter || !chapter->StageStaticData)
        return {.ResultCode = Code::InvalidChapter};
    if (request.ChapterNumber > data.ClearedHighestChapter + 1)
        return {.ResultCode = Code::NotClearedPreviousChapter};
    const int stageNumber = chapter->StageStaticData->StageNumber;

    if (request.EnterChapterOption == EnterChapterOption::ReEnterPlay) {
        if (ChapterOfRun(data) != chapter)
            return {.ResultCode = Code::InvalidChapter};
    } else {
        if (request.EnterChapterOption == EnterChapterOption::Normal &&
            data.StagePlayStatus != StagePlayStatus::NotInStage)
            return {.ResultCode = Code::AlreadyChapterPlaying};
        const int multiplier = request.MainChapterRewardMultiplier;
        // The guild's reputation may allow more, as the start button does.
        if (multiplier < 1 ||
            multiplier > ChapterLogic::GetMaxMainChapterRewardMultiplier(GuildReputationLevel(context)))
            return {.ResultCode = Code::InvalidChapter};
        // While the unlimited-stamina event lasts, one chapter's stamina is waived, as the start button shows.
        const int waived = data.UnlimitedStaminaEventStatusData.IsActivated(context.Now) ? 1 : 0;
        const int cost = chapter->RequiredStamina * (multiplier - waived);
        const int stamina = StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt,
                                                                  data.Subscriptions, context.Now);
        if (stamina < cost)
            return {.ResultCode = Code::InsufficientStamina};
        data.Stamina = stamina - cost;
        data.StaminaLastUsedAt = context.Now;
        data.StagePlayStatus = StagePlayStatus::InMainChapterStage;
        data.CurrentStageNumber = stageNumber;
        data.MainChapterRewardMultiplier = multiplier;
        KeepStageEntry(context);
        // A new run: a finish of the last one is no longer repeated.
        context.Database.WriteSetting(LastFinishKey(context.AccountId), "");
        context.Achieve(AchievementId::EnterMainChapter, 1);
        context.Achieve(AchievementId::ConsumeStamina, cost);
    }
    data.StageResurrectCount = 0;
    return {.ResultCode = Code::Success,
            .ResultStamina = data.Stamina,
            .StaminaLastUsedAt = data.StaminaLastUsedAt,
            .StagePlayStatus = data.StagePlayStatus,
            .CurrentStageNumber = data.CurrentStageNumber,
            .MainChapterRewardMultiplier = data.MainChapterRewardMultiplier,
            .UpdatedAchievements = context.TakeAchievements(),
            .DailyEnterMainChapterCount = AchievementExtension::GetAchievedAmountOrDefaultValue(
                data.Achievement.DailyAchievements, AchievementId::EnterMainChapter)};
}

void CloseRun(UserGameData& data) {
    TakeOutOfStage(data);
    data.MainChapterRewardMultiplier = 0;
}

bool IsWithin(std::int64_t amount, std::int64_t most) {
    return amount >= 0 && amount <= most;
}

// The tutorial's gem goblin pays on top of the chapter's gems.
std::int64_t MostGemsOf(const ChapterStaticData& chapter) {
    return chapter.PossibleMaximumGemGaining() +
           (chapter.ChapterNumber == 0 ? ChapterLogic::TutorialGemGoblin::MostGems : 0);
}

bool IsBelievable(OperationContext& context, const FinishChapterRequest& request, const ChapterStaticData& chapter) {
    const bool isCleared = request.PlayResult == StagePlayResult::Cleared;
    const PlayedRun run{.StageNumber = chapter.StageStaticData->StageNumber,
                        .PlayedTime = request.PlayedStageTime,
                        .IsCleared = isCleared,
                        .ReportsWholeStage = chapter.ChapterNumber == 0 && !isCleared};
    return IsPlayedTimeBelievable(context, run) &&
           IsWithin(request.GainedGolds, chapter.PossibleMaximumGoldGaining()) &&
           IsWithin(request.GainedGems, MostGemsOf(chapter)) &&
           IsWithin(request.GainedRandomEquipmentElement, chapter.TotalRandomEquipmentTicket) &&
           IsWithin(request.GainedEventRouletteTickets, MostMonstersPerRun) &&
           IsWithin(request.EliminatedBosses, MostMonstersPerRun) &&
           IsWithin(request.EliminatedElites, MostMonstersPerRun) &&
           IsWithin(request.EliminatedMonsters, MostMonstersPerRun) &&
           (request.PlayResult == StagePlayResult::Cleared || request.PlayResult == StagePlayResult::Failed);
}

// The first clear of a chapter: its hero, its equipment or its supply boxes.
FirstClearRewardData GrantFirstClear(OperationContext& context, const ChapterStaticData& chapter) {
    UserGameData& data = context.Player();
    FirstClearRewardData reward;
    if (chapter.FirstClearRewardHeroType != HeroType::Invalid)
        reward.FirstClearRewardHeroData = GrantHero(context, chapter.FirstClearRewardHeroType);
    if (chapter.FirstClearRewardEquipmentId != EquipmentId::Invalid)
        reward.FirstClearRewardEquipments.push_back(GrantEquipment(context, chapter.FirstClearRewardEquipmentId));
    reward.NormalSupplyBoxIncrement = chapter.FirstClearRewardNormalSupplyBoxAmount;
    reward.RareSupplyBoxIncrement = chapter.FirstClearRewardRareSupplyBoxAmount;
    reward.ResultNormalSupplyBoxes =
        data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox) + reward.NormalSupplyBoxIncrement;
    reward.ResultRareSupplyBoxes =
        data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox) + reward.RareSupplyBoxIncrement;
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, reward.ResultNormalSupplyBoxes);
    data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, reward.ResultRareSupplyBoxes);
    return reward;
}

// The tutorial chapter's first play is lost to waves made too strong on purpose, so any end of it clears it: else the
// new player would be sent back to it with nothing earned.
bool CountsAsCleared(const FinishChapterRequest& request) {
    return request.PlayResult == StagePlayResult::Cleared || request.ChapterNumber == 0;
}

// A lost run earns the share of the chapter's account experience that it lasted of the stage's whole time, and never
// more than all of it.
std::int64_t AccountExpOf(const FinishChapterRequest& request, const ChapterStaticData& chapter) {
    if (CountsAsCleared(request))
        return chapter.RewardAccountExp;
    const float total = chapter.StageStaticData ? chapter.StageStaticData->TotalStageTimeSec : 0;
    const double share =
        total > 0 ? std::min(1.0, static_cast<double>(request.PlayedStageTime) / static_cast<double>(total)) : 1.0;
    return ToLong(share * static_cast<double>(chapter.RewardAccountExp));
}

// The roulette goblins' tickets, kept while the roulette runs and up to the tickets a player may gather in a day; the
// rest are lost, as the goblins stop coming once the day's tickets are in.
std::int64_t KeepRouletteTickets(EventRouletteStatusData& roulette, std::int64_t picked, DateTime now) {
    if (picked <= 0 || !roulette.CanAcquireTickets(now))
        return 0;
    if (ResetSchedule::HasNewDayBegun(roulette.UpdatedAt, now)) {
        roulette.DailyAcquiredTickets = 0;
        roulette.UpdatedAt = now;
    }
    const std::int64_t most =
        StaticDataRepository::Instance().EventRoulettes().FindEventRoulette(roulette.Id)->MaxDailyTickets;
    const std::int64_t kept = std::clamp<std::int64_t>(most - roulette.DailyAcquiredTickets, 0, picked);
    roulette.Tickets += kept;
    roulette.DailyAcquiredTickets += kept;
    return kept;
}

// A clear earns the guild by the stamina it took; a multiplier past the sheet's three, which the guild's reputation
// opens, counts as three.
ContributionPointCategory ClearCategoryOf(int multiplier) {
    switch (std::clamp(multiplier, 1, 3)) {
        case 1: return ContributionPointCategory::ClearMainChapter1;
        case 2: return ContributionPointCategory::ClearMainChapter2;
        default: return ContributionPointCategory::ClearMainChapter3;
    }
}

void RecordProgress(UserGameData& data, const FinishChapterRequest& request, FinishChapterResponse& response,
                    const ChapterStaticData& chapter, OperationContext& context) {
    const bool isCleared = CountsAsCleared(request);
    const bool isNextChapter = request.ChapterNumber == data.ClearedHighestChapter + 1;
    if (isCleared && isNextChapter) {
        response.FirstClearRewardData = GrantFirstClear(context, chapter);
        data.ClearedHighestChapter = request.ChapterNumber;
        data.HighestStageTimeInSeconds = 0;
        context.Achieve(AchievementId::ClearedHighestMainChapter, 1);
    } else if (isNextChapter) {
        data.HighestStageTimeInSeconds = std::max(data.HighestStageTimeInSeconds, ToLong(request.PlayedStageTime));
    }
    if (isCleared) {
        // A lost tutorial moves the newcomer on, but it is not a chapter they cleared.
        if (request.PlayResult == StagePlayResult::Cleared)
            context.Achieve(AchievementId::ClearMainChapter, 1);
        Contribute(context, ClearCategoryOf(data.MainChapterRewardMultiplier));
    }
    context.Achieve(AchievementId::KillMonsters, request.EliminatedMonsters + request.EliminatedElites);
    context.Achieve(AchievementId::KillBosses, request.EliminatedBosses);
}

void ReportTotals(const UserGameData& data, FinishChapterResponse& response) {
    response.ClearedHighestChapter = data.ClearedHighestChapter;
    response.ResultAccountLevel = data.AccountLevel;
    response.ResultAccountExp = data.AccountExp;
    response.ResultGold = data.Gold;
    response.HighestStageTimeInSeconds = data.HighestStageTimeInSeconds;
    response.ResultPaidGem = data.PaidGem;
    response.ResultFreeGem = data.FreeGem;
    response.ResultResurrectionCoin = data.ResurrectionCoin;
    response.ResultStamina = data.Stamina;
    response.StaminaLastUsedAt = data.StaminaLastUsedAt;
    response.ResultNormalSupplyBoxes = data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox);
    response.ResultRareSupplyBoxes = data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox);
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring})
        response.ResultEquipmentTickets.Set(slot, data.GetEquipmentElementAmount(slot));
    response.ResultCharacterTickets = data.HeroElement;
}

FinishChapterResponse FinishChapter(OperationContext& context, const FinishChapterRequest& request) {
    using Code = FinishChapterResultCode;
    UserGameData& data = context.Player();
    const ChapterStaticData* chapter = ChapterOfRun(data);
    if (!chapter) {
        if (std::optional<FinishChapterResponse> first = RepeatedFinish(context, request))
            return *first;
        return {.ResultCode = Code::NotInStage};
    }
    if (chapter->ChapterNumber != request.ChapterNumber)
        return {.ResultCode = Code::InvalidChapter};
    if (request.ChapterNumber > data.ClearedHighestChapter + 1)
        return {.ResultCode = Code::NotClearedPreviousChapter};
    if (!IsBelievable(context, request, *chapter))
        return {.ResultCode = Code::SystemError};

    const std::int64_t multiplier = std::max(1, data.MainChapterRewardMultiplier);
    const bool isCleared = CountsAsCleared(request);
    FinishChapterResponse response{.ResultCode = Code::Success};
    // The running subscriptions raise both; the result screen shows the plain amounts first, then these.
    const int goldPercent =
        RunningSubscriptionsPercent(data, context.Now, &SubscriptionRewardsStaticData::MultiplyMainChapterGoldReward);
    const std::int64_t rewardGold = isCleared ? WithPercent(chapter->RewardGold * multiplier, goldPercent) : 0;
    // The collected gold and the clear reward are reported apart; the player gets both.
    const std::int64_t collectedGold = WithPercent(request.GainedGolds * multiplier, goldPercent);
    const std::int64_t gems = request.GainedGems * multiplier;
    const std::int64_t exp = AccountExpOf(request, *chapter) * multiplier;
    data.Gold += collectedGold + rewardGold;
    data.FreeGem += gems;
    response.RewardGold = rewardGold;
    response.IncrementGold = collectedGold;
    response.GainedGem = gems;
    response.RandomEquipmentTicketResults = DrawEquipmentTickets(context, request.GainedRandomEquipmentElement);
    response.RandomCharacterTicketResults = 0;
    RecordProgress(data, request, response, *chapter, context);
    response.IncrementAccountExp = exp;
    GrantAccountExp(context, exp, response.LevelUpRewardData, response.AcquiredHeroesByLevelUp);
    if (response.FirstClearRewardData) {
        // The level-ups may have brought boxes too, and the client takes these totals last.
        response.FirstClearRewardData->ResultNormalSupplyBoxes =
            data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox);
        response.FirstClearRewardData->ResultRareSupplyBoxes = data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox);
    }

    EventRouletteStatusData& roulette = EventRouletteStatusDataExtension::Get(
        data.EventRouletteStatusDatas, EventRouletteId::LunarNewYear2026, context.Now);
    response.GainedEventRouletteTickets =
        KeepRouletteTickets(roulette, request.GainedEventRouletteTickets, context.Now);
    response.ResultEventRouletteTickets = roulette.Tickets;
    response.ResultDailyAcquiredTickets = roulette.DailyAcquiredTickets;

    // The kit that the hero wore fought beside the player.
    if (const HeroData* hero = data.GetSelectedHeroData())
        if (const std::optional<DailyCompanion> companion = FightTogether(context, hero->HeroType)) {
            response.DailyCompanionCount = companion->Count;
            response.DailyCompanionRewardPoint = companion->Points;
            if (companion->Points > 0)
                response.ResultDisguiseKits = data.DisguiseKits;
        }

    KeepEndedRun(context);
    CloseRun(data);
    ReportTotals(data, response);
    response.UpdatedAchievements = context.TakeAchievements();
    KeepFinish(context, request, response);
    return response;
}

GiveUpChapterResponse GiveUpChapter(OperationContext& context, const GiveUpChapterRequest&) {
    UserGameData& data = context.Player();
    if (!ChapterOfRun(data))
        return {.ResultCode = GiveUpChapterResultCode::NotInStage};
    CloseRun(data);
    return {.ResultCode = GiveUpChapterResultCode::Success};
}

ResurrectResponse Resurrect(OperationContext& context, const ResurrectRequest& request) {
    using Code = ResurrectResultCode;
    UserGameData& data = context.Player();
    const auto refuse = [&](Code code) {
        return ResurrectResponse{.ResultCode = code, .StageNumber = request.StageNumber};
    };
    // A raid, a dungeon or a defence revives the hero the same way. A run knows no limit of revivals: the stage
    // offers one after every fall, and each is paid for.
    if (data.StagePlayStatus == StagePlayStatus::NotInStage)
        return refuse(Code::NotInStage);
    if (request.StageNumber != data.CurrentStageNumber)
        return refuse(Code::InvalidChapter);
    if (request.PayByWatchingAd) {
        if (!ChapterLogic::IsAbleToResurrectByWatchingAd(data.ResurrectedByWatchingAdAt, context.Now,
                                                         AdvertClockAllowance))
            return refuse(Code::InsufficientWatchingAdChance);
        data.ResurrectedByWatchingAdAt = context.Now;
    } else if (data.ResurrectionCoin > 0) {
        --data.ResurrectionCoin;
    } else if (data.GetTotalGemAmount() >= ResurrectionGemPrice) {
        SpendGems(data, ResurrectionGemPrice);
        context.Achieve(AchievementId::ConsumeGem, ResurrectionGemPrice);
    } else {
        return refuse(Code::InsufficientGemOrCoin);
    }
    ++data.StageResurrectCount;
    return {.ResultCode = Code::Success,
            .StageNumber = request.StageNumber,
            .StageResurrectCount = data.StageResurrectCount,
            .ResultPaidGems = data.PaidGem,
            .ResultFreeGems = data.FreeGem,
            .ResultResurrectionCoins = data.ResurrectionCoin,
            .ResurrectedByWatchingAdAt = data.ResurrectedByWatchingAdAt,
            .UpdatedAchievements = context.TakeAchievements()};
}

// A challenge run's side quests, one of each objective in turn (a boss to kill, then a hero to rescue), each drawn at
// random among the quests of its objective.
std::vector<QuestId> DrawChallengeQuests(Base::Random& random) {
    constexpr QuestObjective Objectives[] = {QuestObjective::KillBoss, QuestObjective::RescueCharacter};
    const QuestStaticDataRepository& quests = StaticDataRepository::Instance().Quests();
    std::vector<QuestId> drawn;
    for (int i = 0; i < GameConstants::QUEST_COUNT_IN_CHAPTER_CHALLENGE; ++i)
        drawn.push_back(quests.GetRandomQuestByObjective(Objectives[i % std::size(Objectives)], random));
    return drawn;
}

// A challenge opens once its chapter is cleared, and is played on a stage of its own.
EnterChapterChallengeResponse EnterChapterChallenge(OperationContext& context,
                                                    const EnterChapterChallengeRequest& request) {
    using Code = EnterChapterChallengeResultCode;
    UserGameData& data = context.Player();
    const ChapterChallengeStaticData* challenge =
        StaticDataRepository::Instance().Chapters().FindChapterChallenge(request.ChapterNumber, request.ChallengeType);
    if (!challenge || !challenge->TargetStage)
        return {.ResultCode = Code::InvalidChapterChallenge};
    if (request.ChapterNumber > data.ClearedHighestChapter)
        return {.ResultCode = Code::RequestedChapterLocked};
    const ChapterChallengeType* cleared = data.ClearedChapterChallenges.Find(request.ChapterNumber);
    if (cleared && ToNumber(*cleared) >= ToNumber(request.ChallengeType))
        return {.ResultCode = Code::AlreadyChapterCleared};
    // The difficulties are played in turn: each opens once the one before it is cleared, as the challenge list shows.
    if (ToNumber(request.ChallengeType) > (cleared ? ToNumber(*cleared) + 1 : 0))
        return {.ResultCode = Code::RequestedChapterLocked};
    const HeroData* hero = data.GetSelectedHeroData();
    if (challenge->EntryConditionsHeroType != HeroType::Invalid &&
        (!hero || hero->HeroType != challenge->EntryConditionsHeroType))
        return {.ResultCode = Code::NotEligibleToChallenge};
    if (data.StagePlayStatus != StagePlayStatus::NotInStage &&
        request.EnterChapterOption != EnterChapterOption::ForcePlay)
        return {.ResultCode = Code::AlreadyChapterPlaying};
    data.StagePlayStatus = StagePlayStatus::InChapterChallengeStage;
    data.CurrentStageNumber = challenge->TargetStage->StageNumber;
    data.StageResurrectCount = 0;
    return {.ResultCode = Code::Success,
            .QuestIdsToProgress = DrawChallengeQuests(context.Random),
            .StagePlayStatus = data.StagePlayStatus,
            .CurrentStageNumber = data.CurrentStageNumber,
            .UpdatedAchievements = context.TakeAchievements()};
}

// The first clear at a level pays the challenge's gems and special DNA.
FinishChapterChallengeResponse FinishChapterChallenge(OperationContext& context,
                                                      const FinishChapterChallengeRequest& request) {
    using Code = FinishChapterChallengeResultCode;
    const auto refuse = [&](Code code) {
        return FinishChapterChallengeResponse{
            .ResultCode = code, .ChapterNumber = request.ChapterNumber, .ChallengeType = request.ChallengeType};
    };
    UserGameData& data = context.Player();
    if (data.StagePlayStatus != StagePlayStatus::InChapterChallengeStage)
        return refuse(Code::NotInChapterChallenge);
    const ChapterChallengeStaticData* challenge =
        StaticDataRepository::Instance().Chapters().FindChapterChallenge(request.ChapterNumber, request.ChallengeType);
    if (!challenge || !challenge->TargetStage || challenge->TargetStage->StageNumber != data.CurrentStageNumber)
        return refuse(Code::InvalidChapterChallenge);
    if (!std::isfinite(request.PlayedStageTime) || request.PlayedStageTime < 0 || request.CompletedQuests < 0 ||
        !IsWithin(request.EliminatedBosses, MostMonstersPerRun) ||
        !IsWithin(request.EliminatedElites, MostMonstersPerRun) ||
        !IsWithin(request.EliminatedMonsters, MostMonstersPerRun) ||
        (request.PlayResult != StagePlayResult::Cleared && request.PlayResult != StagePlayResult::Failed))
        return refuse(Code::SystemError);
    FinishChapterChallengeResponse response = refuse(Code::Success);
    const ChapterChallengeType* cleared = data.ClearedChapterChallenges.Find(request.ChapterNumber);
    if (request.PlayResult == StagePlayResult::Cleared) {
        if (!cleared || ToNumber(*cleared) < ToNumber(request.ChallengeType)) {
            data.ClearedChapterChallenges.Set(request.ChapterNumber, request.ChallengeType);
            data.FreeGem += challenge->RewardGems;
            data.SpecialDNA += challenge->RewardSpecialDNAs;
            response.FirstClearRewardGem = challenge->RewardGems;
            response.FirstClearRewardSpecialDNA = challenge->RewardSpecialDNAs;
        }
        context.Achieve(AchievementId::ClearChapterChallenge, 1);
        Contribute(context, ContributionPointCategory::ClearChapterChallenge);
    }
    KeepEndedRun(context);
    EndStageRun(context, request.EliminatedMonsters + request.EliminatedElites, request.EliminatedBosses);
    response.ResultGold = data.Gold;
    response.ResultPaidGem = data.PaidGem;
    response.ResultFreeGem = data.FreeGem;
    response.ResultResurrectionCoin = data.ResurrectionCoin;
    response.ResultSpecialDNA = data.SpecialDNA;
    response.ResultStamina = data.Stamina;
    response.StaminaLastUsedAt = data.StaminaLastUsedAt;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

GiveUpChapterChallengeResponse GiveUpChapterChallenge(OperationContext& context, const GiveUpChapterChallengeRequest&) {
    if (!LeaveStage(context.Player(), StagePlayStatus::InChapterChallengeStage))
        return {.ResultCode = GiveUpChapterChallengeResultCode::NotInStage};
    return {.ResultCode = GiveUpChapterChallengeResultCode::Success};
}

// Monsters grow tougher against a hero who takes almost no damage, and gentler against one who is losing.
GetDynamicMonsterBaseStatsResponse GetDynamicMonsterBaseStats(OperationContext& context,
                                                              const GetDynamicMonsterBaseStatsRequest& request) {
    using Code = GetDynamicMonsterBaseStatsResultCode;
    const UserGameData& data = context.Player();
    const bool isRunning = data.StagePlayStatus == StagePlayStatus::InMainChapterStage ||
                           data.StagePlayStatus == StagePlayStatus::InChapterChallengeStage;
    // The report of a run that has just been finished: there is nothing left to tune.
    if (!isRunning && HasRunJustEnded(context, request.StageNumber))
        return {.ResultCode = Code::Success};
    if (!isRunning || request.StageNumber != data.CurrentStageNumber)
        return {.ResultCode = Code::SystemError};
    const float hpShare = request.MaxHP > 0 ? request.HpMin / request.MaxHP : 1.0f;
    if (request.StageRunningTime < 60 || !std::isfinite(hpShare))
        return {.ResultCode = Code::Success};
    if (hpShare > 0.9f)
        return {.ResultCode = Code::AdjustBothRates, .MonsterBaseMaxHpRate = 1.2f, .MonsterBaseAttackPowerRate = 1.1f};
    if (hpShare < 0.2f)
        return {.ResultCode = Code::AdjustMonsterBaseAttackPowerRate, .MonsterBaseAttackPowerRate = 0.9f};
    return {.ResultCode = Code::Success};
}

// A chapter's survival rewards: each once, after its time in the chapter being played or once the chapter is cleared.
AcquireConquestRewardResponse AcquireConquestReward(OperationContext& context,
                                                    const AcquireConquestRewardRequest& request) {
    using Code = AcquireConquestRewardResultCode;
    UserGameData& data = context.Player();
    const auto refuse = [&](Code code) {
        return AcquireConquestRewardResponse{.ResultCode = code,
                                             .ConquestRewardId = request.ConquestRewardID,
                                             .ConquestRewardItemWrapperId = ItemWrapperId::Invalid};
    };
    const auto* reward =
        StaticDataRepository::Instance().ConquestReward().FindConquestRewardData(request.ConquestRewardID);
    if (!reward)
        return refuse(Code::NotFoundConquestReward);
    if (!reward->ConquestRewardItems)
        return refuse(Code::NotFoundConquestRewardItem);
    const std::set<ConquestRewardId> acquired(data.AcquiredConquestRewardIds.begin(),
                                              data.AcquiredConquestRewardIds.end());
    if (acquired.contains(request.ConquestRewardID))
        return refuse(Code::AlreadyAcquired);
    if (!reward->IsConditionClear(data.ClearedHighestChapter, data.HighestStageTimeInSeconds))
        return refuse(Code::ConditionsFail);
    AcquireConquestRewardResponse response = refuse(Code::Success);
    response.ConquestRewardItemWrapperId = reward->ConquestRewardItems->Id;
    response.AcquiredItemWrapper = GrantItemWrapper(context, *reward->ConquestRewardItems);
    data.AcquiredConquestRewardIds.push_back(request.ConquestRewardID);
    response.AcquiredConquestRewardIds = data.AcquiredConquestRewardIds;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

void ServeChapterOperations(GameServer& server) {
    server.Serve<AcquireConquestRewardRequest>(&AcquireConquestReward);
    server.Serve<EnterChapterRequest>(&EnterChapter);
    server.Serve<FinishChapterRequest>(&FinishChapter);
    server.Serve<GiveUpChapterRequest>(&GiveUpChapter);
    server.Serve<ResurrectRequest>(&Resurrect);
    server.Serve<EnterChapterChallengeRequest>(&EnterChapterChallenge);
    server.Serve<FinishChapterChallengeRequest>(&FinishChapterChallenge);
    server.Serve<GiveUpChapterChallengeRequest>(&GiveUpChapterChallenge);
    server.Serve<GetDynamicMonsterBaseStatsRequest>(&GetDynamicMonsterBaseStats);
}

}  // namespace Server
