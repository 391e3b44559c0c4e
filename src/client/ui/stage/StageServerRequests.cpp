/*
 * Tells the server how a stage run ended or that it was given up, and passes the answer on to the
 * caller. SendFinishRequest picks a function by the stage's type, which copies the run's totals
 * into that mode's request and hands it to Send. Send reads the result code from the answer, lets
 * a CodeRouting sort it, and either runs the success callback or shows the reaction for the
 * failure. The caller's callback therefore runs only when the answer counts as a success.
 * Analytics events for the end of a run are logged right after sending, without waiting for the
 * answer, and a laboratory skips the server altogether.
 */
#include "client/ui/stage/StageServerRequests.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

// Send has one case for each of these values and no default, so a new value needs a case there;
// without it such an answer would pass with no reaction at all.
enum class Handling { Success, InvalidSession, Abusing, InternalError };

// How a mode reads its result codes: 0 is success, `invalidSession` sends the player to log in again, the abusing
// codes to the abuse popup, and any other code to `otherwise`.
struct CodeRouting {
    // Compared with the code as a plain number. A mode without a code of its own for this passes
    // -1 and leaves the choice to `Otherwise`.
    int InvalidSession;
    // Kept by the answer's handler, so it owns its codes: an initializer list would point at a gone temporary.
    std::vector<int> Abusing;
    Handling Otherwise;
    // Codes besides 0 that also succeed.
    std::vector<int> AlsoSuccess = {};

    // The first match wins, so success is checked before the failures and a code listed in
    // `AlsoSuccess` can never count as one. With the dungeon's routing {1, {3, 4, 5, 6},
    // InternalError}, code 0 is a success, 1 an invalid session, 4 abuse, and 2, which is listed
    // nowhere, an internal error.
    Handling Route(int code) const {
        if (code == 0 || std::ranges::find(AlsoSuccess, code) != AlsoSuccess.end())
            return Handling::Success;
        if (code == InvalidSession)
            return Handling::InvalidSession;
        if (std::ranges::find(Abusing, code) != Abusing.end())
            return Handling::Abusing;
        return Otherwise;
    }
};

// Works for any request that names its `Response` type. `codeOf` is a function pointer because the
// responses do not all name their code alike, and because `Code` is deduced from it; a lambda must
// be turned into a pointer with `+` before it fits. `requestName` is kept as a bare pointer until
// the answer comes, so it must be a string literal or live as long as one.
template <class Request, class Code, class OnSuccess>
void Send(Request request, const char* requestName, CodeRouting routing, Code (*codeOf)(typename Request::Response&),
          OnSuccess onSuccess) {
    // The request and the callback are moved into the call, as the answer comes after this
    // function has returned. The handler is not mutable, so `onSuccess` must be callable as a
    // const object.
    GameClient::Instance().CS().Call(
        std::move(request),
        [requestName, routing, codeOf, onSuccess = std::move(onSuccess)](typename Request::Response& response) {
            // The modes have their own enums for result codes, so the code is turned into a number
            // that one routing can compare.
            const int code = static_cast<int>(codeOf(response));
            switch (routing.Route(code)) {
                case Handling::Success: onSuccess(response); return;
                case Handling::InvalidSession: ReactToInvalidSession(requestName); return;
                case Handling::Abusing: ReactToAbuse(requestName); return;
                case Handling::InternalError: ReactToSystemError(requestName); return;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Returns the code by value, with whatever type the response gives it, so that
// `&ResultCodeOf<Response>` fits the pointer Send expects. It needs a member spelled exactly
// `ResultCode`.
template <class Response>
auto ResultCodeOf(Response& response) {
    return response.ResultCode;
}

// What the player's data gained by a saved chapter: the money against what was noted, then the first clear's
// equipment and the level-ups'.
void LogChapterRewards(int chapterNumber, const std::optional<NotedMoney>& noted,
                       const Shared::FinishChapterResponse& response) {
    // Read when the answer is handled, while `noted` was taken before the request was sent. The
    // difference between the two is what gets logged as gained.
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::FinishChapter, MoneyChangeCategory::Content,
                                             std::to_string(chapterNumber), chapterNumber, noted, data);
    // The first clear and the level-up are separate optional parts of the answer, so an answer may
    // lead to both logs, one or none.
    if (response.FirstClearRewardData)
        AnalyticsClient::LogGainEquipments(response.FirstClearRewardData->FirstClearRewardEquipments,
                                           MoneyChangeReason::FinishChapter, MoneyChangeCategory::Content, data);
    if (response.LevelUpRewardData)
        AnalyticsClient::LogGainEquipments(response.LevelUpRewardData->Equipments, MoneyChangeReason::FinishChapter,
                                           MoneyChangeCategory::Content, data);
}

// Fills the request, notes the player's money, sends, and on success logs the gains before it
// passes the rewards on. The handler keeps a copy of the chapter number and not `run`, since that
// reference may be gone when the answer arrives.
void FinishChapter(const StageRun& run, const StageRunTotals& totals,
                   std::function<void(const StageResultRewards&)> onSaved) {
    const StageReport& report = totals.Report;
    Shared::FinishChapterRequest request;
    request.ChapterNumber = run.ChapterNumber;
    // The client's result is cast to the shared enum by its number, so the two enums must give the
    // same number to the same result. The other modes' requests rely on this as well.
    request.PlayResult = static_cast<Shared::StagePlayResult>(ToNumber(report.Result));
    request.PlayedStageTime = report.PlayedTime;
    request.GainedGolds = report.Gold;
    request.GainedGems = report.Gem;
    request.GainedRandomEquipmentElement = report.RandomEquipmentElements;
    request.GainedEventRouletteTickets = totals.EventRouletteTickets;
    request.EliminatedBosses = report.EliminatedBosses;
    request.EliminatedElites = report.EliminatedElites;
    request.EliminatedMonsters = report.EliminatedMonsters;
    // This must come before the request is sent. Money noted after the answer would already
    // contain the rewards, and the log would show no change.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    // Every failure but a lost session is one that only a tampered client could cause.
    Send(std::move(request), "FinishChapterRequest", {1, {2, 3, 4, 5}, Handling::Abusing},
         &ResultCodeOf<Shared::FinishChapterResponse>,
         [onSaved, noted, chapter = run.ChapterNumber](Shared::FinishChapterResponse& response) {
             LogChapterRewards(chapter, noted, response);
             // An amount the answer leaves out is read as 0, so the result popup gets plain
             // numbers and need not know which rewards were missing.
             StageResultRewards rewards{.FirstClearReward = response.FirstClearRewardData,
                                        .IncrementAccountExp = response.IncrementAccountExp.value_or(0),
                                        .RewardGold = response.RewardGold.value_or(0),
                                        .IncrementGold = response.IncrementGold.value_or(0),
                                        .GainedGem = response.GainedGem.value_or(0),
                                        .RandomEquipmentTicketResults = response.RandomEquipmentTicketResults,
                                        .MainHeroTicketResults = response.RandomCharacterTicketResults.value_or(0),
                                        .EventRouletteTicketResults = response.GainedEventRouletteTickets.value_or(0)};
             // Without a level-up the list of equipment stays as the struct starts it.
             if (response.LevelUpRewardData)
                 rewards.LevelUpEquipments = response.LevelUpRewardData->Equipments;
             onSaved(rewards);
         });
}

// Unlike a plain chapter, a challenge reports its type and the completed quests and sends no gold,
// gems or tickets.
void FinishChapterChallenge(const StageRun& run, const StageRunTotals& totals,
                            std::function<void(const StageResultRewards&)> onSaved) {
    const StageReport& report = totals.Report;
    Shared::FinishChapterChallengeRequest request;
    request.ChapterNumber = run.ChapterNumber;
    request.ChallengeType = run.ChallengeType;
    request.PlayResult = static_cast<Shared::StagePlayResult>(ToNumber(report.Result));
    request.CompletedQuests = totals.CompletedQuests;
    request.PlayedStageTime = report.PlayedTime;
    request.EliminatedBosses = report.EliminatedBosses;
    request.EliminatedElites = report.EliminatedElites;
    request.EliminatedMonsters = report.EliminatedMonsters;
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    // Only code 1 has a meaning of its own here. Code 2, which counts as abuse when a plain
    // chapter is finished, is shown as a system error.
    Send(std::move(request), "FinishChapterChallengeRequest", {1, {}, Handling::InternalError},
         &ResultCodeOf<Shared::FinishChapterChallengeResponse>,
         [onSaved, noted, chapter = run.ChapterNumber](Shared::FinishChapterChallengeResponse& response) {
             // The chapter is looked up only for its name in the log. If it is not found, the log
             // gets an empty name and the rewards are still passed on.
             const auto* target = Shared::StaticDataRepository::Instance().Chapters().FindChapter(chapter);
             AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::FinishChapterChallenge,
                                                      MoneyChangeCategory::Content, target ? target->ChapterName : "",
                                                      chapter, noted, GameClient::Instance().CS().UserGameData());
             // Just the two first clear rewards are filled in; the other fields keep the values
             // the struct starts with.
             onSaved({.FirstClearRewardGem = response.FirstClearRewardGem.value_or(0),
                      .FirstClearRewardSpecialDNA = response.FirstClearRewardSpecialDNA.value_or(0)});
         });
}

// The request carries no number for the raid, only its reward type along with what was collected.
// No money is noted, as this handler logs nothing.
void FinishRaid(const StageRun& run, const StageRunTotals& totals,
                std::function<void(const StageResultRewards&)> onSaved) {
    const StageReport& report = totals.Report;
    Shared::FinishRaidRequest request;
    request.PlayResult = static_cast<Shared::StagePlayResult>(ToNumber(report.Result));
    request.PlayedStageTime = report.PlayedTime;
    request.GainedGolds = report.Gold;
    request.GainedGems = report.Gem;
    request.GainedRandomEquipmentBoxes = totals.RandomEquipmentBoxes;
    request.GainedRandomEquipmentElements = report.RandomEquipmentElements;
    request.GainedMainHeroElements = totals.MainHeroElements;
    request.EliminatedBosses = report.EliminatedBosses;
    request.EliminatedElites = report.EliminatedElites;
    request.EliminatedMonsters = report.EliminatedMonsters;
    request.RaidRewardType = run.RaidRewardType;
    using Code = Shared::FinishRaidResultCode;
    // The two abusing codes are taken from the enum by name, while the invalid session is the bare
    // number 1. A code that is none of these is shown as a system error.
    Send(std::move(request), "FinishRaidRequest",
         {1, {ToNumber(Code::NotInRaid), ToNumber(Code::NoChancesLeft)}, Handling::InternalError},
         &ResultCodeOf<Shared::FinishRaidResponse>, [onSaved](Shared::FinishRaidResponse& response) {
             // Equipment comes in two forms, as tickets and as finished pieces. Missing pieces
             // become an empty list, just as missing amounts become 0.
             onSaved({.RewardGold = response.RewardGold.value_or(0),
                      .IncrementGold = response.IncrementGold.value_or(0),
                      .RandomEquipmentTicketResults = response.RewardEquipmentElement,
                      .RandomEquipmentResults = response.RewardEquipment.value_or(std::vector<Shared::EquipmentData>{}),
                      .MainHeroTicketResults = response.RewardMainHeroElement.value_or(0)});
         });
}

// Follows the same path as the other modes, with two differences: its code reader also writes to
// the log, and its handler fills the collected gold but leaves `RewardGold` untouched.
void FinishDefence(const StageRun& run, const StageRunTotals& totals,
                   std::function<void(const StageResultRewards&)> onSaved) {
    const StageReport& report = totals.Report;
    Shared::FinishDefenceRequest request;
    request.DefenceNumber = run.ModeNumber;
    request.PlayResult = static_cast<Shared::StagePlayResult>(ToNumber(report.Result));
    request.GainedGold = report.Gold;
    request.GainedEquipmentElements = report.RandomEquipmentElements;
    request.GainedMainHeroElements = totals.MainHeroElements;
    request.GainedSubHeroElements = totals.SubHeroElements;
    request.GainedTemporarySpaceCoins = totals.TemporarySpaceCoins;
    request.PlayedTime = report.PlayedTime;
    request.EliminatedBosses = report.EliminatedBosses;
    request.EliminatedElites = report.EliminatedElites;
    request.EliminatedMonsters = report.EliminatedMonsters;
    request.HasCompletedSpecialDefenceAssignment = totals.HasCompletedSpecialDefenceAssignment;
    using Code = Shared::FinishdefenceResultCode;
    // The abusing codes are written down first, as the abuse popup does not tell them apart.
    const auto codeOf = [](Shared::FinishDefenceResponse& response) {
        // Send calls this before it routes the code, so the line is in the log by the time the
        // popup appears. The code is returned unchanged, so the logging has no effect on the
        // routing.
        if (response.ResultCode == Code::InvalidDefenceNumber || response.ResultCode == Code::NotPlaying ||
            response.ResultCode == Code::NotClearedPreviousDefence)
            Log::I().Error(Format("FinishDefenceRequest: {0}", EnumName(response.ResultCode)));
        return response.ResultCode;
    };
    // The plus sign in front of `codeOf` turns the lambda into a function pointer. Without it the
    // compiler could not deduce `Code` from Send's parameter, and the call would not compile.
    Send(std::move(request), "FinishDefenceRequest",
         {1,
          {ToNumber(Code::InvalidDefenceNumber), ToNumber(Code::NotPlaying), ToNumber(Code::NotClearedPreviousDefence)},
          Handling::InternalError},
         +codeOf, [onSaved](Shared::FinishDefenceResponse& response) {
             // A defence pays all its gold as collected gold.
             StageResultRewards rewards{.IncrementAccountExp = response.RewardAccountExp.value_or(0),
                                        .IncrementGold = response.RewardGold.value_or(0),
                                        .RandomEquipmentTicketResults = response.RewardEquipmentElements,
                                        .MainHeroTicketResults = response.RewardMainHeroElements.value_or(0),
                                        .SubHeroTicketResults = response.RewardSubHeroElements.value_or(0),
                                        .TemporarySpaceCoins = response.RewardTemporarySpaceCoins.value_or(0)};
             // The account's level-up has a different name in this answer than in the chapter's,
             // but it fills the same field of the rewards.
             if (response.AccountLevelUpRewardData)
                 rewards.LevelUpEquipments = response.AccountLevelUpRewardData->Equipments;
             onSaved(rewards);
         });
}

// Reports the hero's active and passive skills in place of collected loot, as the request has no
// fields filled for gold, gems or elements.
void FinishDungeon(const StageRun& run, const StageRunTotals& totals,
                   std::function<void(const StageResultRewards&)> onSaved) {
    const StageReport& report = totals.Report;
    Shared::FinishDungeonRequest request;
    request.DungeonNumber = run.ModeNumber;
    request.PlayResult = static_cast<Shared::StagePlayResult>(ToNumber(report.Result));
    request.PlayedStageTime = report.PlayedTime;
    request.EliminatedBosses = report.EliminatedBosses;
    request.EliminatedElites = report.EliminatedElites;
    request.EliminatedMonsters = report.EliminatedMonsters;
    request.ActiveSkills = totals.ActiveSkills;
    request.PassiveSkills = totals.PassiveSkills;
    // Codes 3 to 6 lead to the abuse popup and 1 to a new login. Code 2 is in neither group, so it
    // ends as a system error.
    Send(std::move(request), "FinishDungeonRequest", {1, {3, 4, 5, 6}, Handling::InternalError},
         &ResultCodeOf<Shared::FinishDungeonResponse>, [onSaved](Shared::FinishDungeonResponse& response) {
             // The dungeon's gem, star candy and energy core go into the fields for first clear
             // rewards. The dice are a map by name, which is empty when the answer has none.
             onSaved({.RewardGold = response.RewardGold.value_or(0),
                      .RandomEquipmentTicketResults = response.RewardEquipmentElements,
                      .FirstClearRewardGem = response.RewardFreeGem.value_or(0),
                      .FirstClearRewardStarCandy = response.RewardStarCandy.value_or(0),
                      .FirstClearRewardEnergyCore = response.RewardEnergyCore.value_or(0),
                      .GainedBoardGameDices =
                          response.RewardBoardGameDice.value_or(OrderedMap<std::string, std::int64_t>{})});
         });
}

// The hero's loadout as the player's data keeps it; a hero the player does not own reads as none.
Shared::HeroData OwnedHeroData(const Shared::UserGameData& data, Shared::HeroType heroType) {
    // The heroes are kept by id and not by type, so they are searched one after the other. The
    // first of the wanted type is returned as a copy.
    for (const auto& [id, hero] : data.Heroes)
        if (hero.HeroType == heroType)
            return hero;
    return {};
}

// The mode's end event, with what was known before the server's answer.
void LogStageEnded(const StageRun& run, const StageRunTotals& totals) {
    // Called right after the request is sent. Analytics may be absent and the player's data may
    // not be loaded, and in either case there is nothing to log; the request itself is not
    // affected.
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    if (!analytics || !data)
        return;
    // The cast drops the fraction, so a run of 125.9 seconds is logged as 125.
    const int seconds = static_cast<int>(totals.Report.PlayedTime);
    const std::string result = EnumName(totals.Report.Result);
    // With no hero selected, an empty HeroData is logged in its place, so the calls below need no
    // check of their own.
    const Shared::HeroData* selected = data->GetSelectedHeroData();
    const Shared::HeroData hero = selected ? *selected : Shared::HeroData{};
    const Stage* stage = Stage::Current();
    switch (run.Type) {
        case StageType::Chapter: {
            std::vector<Shared::SkillKey> skills;
            // The stage, its hero and the hero's skills can each be missing. The list of skills
            // then stays empty and the event is logged all the same.
            if (const PlayerCharacter* pc = stage ? stage->PC() : nullptr; pc && pc->Skills())
                skills = pc->Skills()->GetAcquiredSkillKeys();
            analytics->LogChapterEnded(run.ChapterNumber, data->ClearedHighestChapter, seconds, result, skills,
                                       hero.HeroType, hero.Level, hero.Grade, data->EquipmentInventory());
            return;
        }
        case StageType::ChapterChallenge:
            analytics->LogChapterChallengeEnded(run.ChapterNumber, run.ChallengeType, data->ClearedHighestChapter,
                                                seconds, result, hero.HeroType, hero.Level, hero.Grade,
                                                data->EquipmentInventory());
            return;
        case StageType::Raid:
            analytics->LogRaidEnded(run.ModeNumber, data->ClearedHighestChapter, seconds, result);
            return;
        case StageType::Defence: {
            // The event takes exactly four heroes. A party of two fills the first two places and
            // leaves the others empty, and anyone after the fourth is left out.
            std::array<Shared::HeroData, 4> heroes{};
            // Gives the reference below something to refer to when there is no stage, so the loop
            // simply finds an empty party.
            const std::vector<PlayerCharacter*> none;
            const std::vector<PlayerCharacter*>& party = stage ? stage->PlayerCharacters() : none;
            for (std::size_t i = 0; i < heroes.size() && i < party.size(); ++i)
                heroes[i] = OwnedHeroData(*data, party[i]->StaticData().HeroType);
            analytics->LogDefenceEnded(run.ModeNumber, data->ClearedHighestDefenceNumber, data->ClearedHighestChapter,
                                       seconds, result, heroes);
            return;
        }
        case StageType::Dungeon:
            analytics->LogDungeonEnded(run.ModeNumber, data->ClearedHighestChapter, seconds, result);
            return;
        // A laboratory run, like any other type not named above, logs no event here.
        default: return;
    }
}

}  // namespace

// `onAnswered` runs for a plain success and for each of the adjusted codes, so the caller has to
// read the result code itself to learn which rates changed. On a failure it is not called.
void SendMonsterBaseStatsReport(Shared::GetDynamicMonsterBaseStatsRequest request,
                                std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered) {
    using Code = Shared::GetDynamicMonsterBaseStatsResultCode;
    // These codes are not 0 but still answer the question, so they are passed as `AlsoSuccess`.
    // Left out of that list, they would fall to `Otherwise` and be shown as system errors.
    const std::vector<int> adjusted = {ToNumber(Code::AdjustMonsterBaseMaxHpRate),
                                       ToNumber(Code::AdjustMonsterBaseAttackPowerRate),
                                       ToNumber(Code::AdjustBothRates)};
    Send(std::move(request), "GetDynamicMonsterBaseStatsRequest",
         {ToNumber(Code::InvalidSessionInfo), {}, Handling::InternalError, adjusted},
         &ResultCodeOf<Shared::GetDynamicMonsterBaseStatsResponse>,
         [onAnswered = std::move(onAnswered)](Shared::GetDynamicMonsterBaseStatsResponse& response) {
             onAnswered(response);
         });
}

// SendGiveUpRequest does not call this, so whoever gives up a run has to call both. The types and
// numbers are the same as for a run that ended, but there is no result and no hero in the event.
void LogStageGivenUp(const StageRun& run, float stageRunningTime) {
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    if (!analytics || !data)
        return;
    // Whole seconds only: 59.9 is logged as 59.
    const int seconds = static_cast<int>(stageRunningTime);
    switch (run.Type) {
        case StageType::Chapter:
            analytics->LogChapterGivenUp(run.ChapterNumber, data->ClearedHighestChapter, seconds);
            return;
        case StageType::ChapterChallenge:
            analytics->LogChapterChallengeGivenUp(run.ChapterNumber, run.ChallengeType, data->ClearedHighestChapter,
                                                  seconds);
            return;
        case StageType::Raid: analytics->LogRaidGivenUp(run.ModeNumber, data->ClearedHighestChapter, seconds); return;
        case StageType::Defence:
            analytics->LogDefenceGivenUp(run.ModeNumber, data->ClearedHighestDefenceNumber, data->ClearedHighestChapter,
                                         seconds);
            return;
        case StageType::Dungeon:
            analytics->LogDungeonGivenUp(run.ModeNumber, data->ClearedHighestChapter, seconds);
            return;
        default: return;
    }
}

// Each mode sends its request first and logs the end of the run second. `onSaved` is moved into
// the request's function, so it must not be used after that call, while `run` and `totals` are
// passed by reference and stay usable for the log.
void SendFinishRequest(const StageRun& run, const StageRunTotals& totals,
                       std::function<void(const StageResultRewards&)> onSaved) {
    switch (run.Type) {
        case StageType::Chapter: FinishChapter(run, totals, std::move(onSaved)); return LogStageEnded(run, totals);
        case StageType::ChapterChallenge:
            FinishChapterChallenge(run, totals, std::move(onSaved));
            return LogStageEnded(run, totals);
        case StageType::Raid: FinishRaid(run, totals, std::move(onSaved)); return LogStageEnded(run, totals);
        case StageType::Defence: FinishDefence(run, totals, std::move(onSaved)); return LogStageEnded(run, totals);
        case StageType::Dungeon: FinishDungeon(run, totals, std::move(onSaved)); return LogStageEnded(run, totals);
        // Here `onSaved` runs before this function returns, with empty rewards; in the other modes
        // it waits for the answer. A caller must cope with both.
        case StageType::Laboratory:
            // A laboratory keeps nothing on the server.
            onSaved({});
            return;
        default: break;
    }
    // Reached by a type without a case above. The message says in Korean that the named type is
    // not implemented and asks for it to be done.
    throw NotImplementedException(Format("{0} 구현이 안 됨. 구현해주세요.", EnumName(run.Type)));
}

// Sends the mode's own request to give up and runs `onGivenUp` on success. The requests of all
// five server modes are empty, as the type of the request already says what is given up.
void SendGiveUpRequest(StageType type, std::function<void()> onGivenUp) {
    // Takes the answer as `auto&` and ignores it, so the one function fits every response type
    // below. It holds its own copy of `onGivenUp`, which has to last until the answer comes.
    const auto succeed = [onGivenUp](auto&) { onGivenUp(); };
    // Every mode but the dungeon takes any failure for a lost session.
    const CodeRouting anyFailureIsASession{-1, {}, Handling::InvalidSession};
    // With the shared routing, a code such as 5 is not 0, not -1 and not in the empty abusing
    // list, so it falls to `Otherwise` and the player is sent to log in again.
    switch (type) {
        case StageType::Chapter:
            return Send(Shared::GiveUpChapterRequest{}, "GiveUpChapterRequest", anyFailureIsASession,
                        &ResultCodeOf<Shared::GiveUpChapterResponse>, succeed);
        case StageType::ChapterChallenge:
            return Send(Shared::GiveUpChapterChallengeRequest{}, "GiveUpChapterChallengeRequest", anyFailureIsASession,
                        &ResultCodeOf<Shared::GiveUpChapterChallengeResponse>, succeed);
        case StageType::Raid:
            // This response spells its member `Resultcode`, so ResultCodeOf would not compile for
            // it and a small reader of its own takes its place.
            return Send(
                Shared::GiveUpRaidRequest{}, "GiveUpRaidRequest", anyFailureIsASession,
                +[](Shared::GiveUpRaidResponse& response) { return response.Resultcode; }, succeed);
        case StageType::Defence:
            return Send(Shared::GiveUpDefenceRequest{}, "GiveUpDefenceRequest", anyFailureIsASession,
                        &ResultCodeOf<Shared::GiveUpDefenceResponse>, succeed);
        case StageType::Dungeon:
            // The dungeon tells its failures apart: 1 is a lost session, NotInStage is abuse, and
            // anything else is a system error.
            return Send(Shared::GiveUpDungeonRequest{}, "GiveUpDungeonRequest",
                        {1, {ToNumber(Shared::GiveUpDungeonResultCode::NotInStage)}, Handling::InternalError},
                        &ResultCodeOf<Shared::GiveUpDungeonResponse>, succeed);
        // There is no request to wait for, so the callback runs at once, inside this call.
        case StageType::Laboratory: onGivenUp(); return;
        default: break;
    }
    throw NotImplementedException(Format("{0} 구현이 안 됨. 구현해주세요.", EnumName(type)));
}

// These are fixed Korean texts that name the mode being given up. They do not pass through
// Localize, so they read the same in every language. A type without a text throws, as in the
// functions above.
std::string GiveUpReason(StageType type) {
    switch (type) {
        case StageType::Chapter: return "챕터 포기";
        case StageType::ChapterChallenge: return "챕터 도전 포기";
        case StageType::Raid: return "습격 포기";
        case StageType::Defence: return "우주 방어 포기";
        case StageType::Dungeon: return "지하 은신처 포기";
        case StageType::Laboratory: return "실험실 포기";
        default: break;
    }
    throw NotImplementedException(Format("{0} 구현이 안 됨. 구현해주세요.", EnumName(type)));
}

// A number that the static data does not know, or a type without a case such as the laboratory,
// gives an empty name and does not throw. Callers must be ready for an empty string.
std::string StageRunName(const StageRun& run) {
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();
    switch (run.Type) {
        case StageType::Chapter:
            if (const auto* chapter = data.Chapters().FindChapter(run.ChapterNumber))
                return chapter->ChapterName;
            break;
        // Both chapter modes look the name up by `ChapterNumber`; the raid, defence and dungeon
        // below use `ModeNumber`, each in its own repository.
        case StageType::ChapterChallenge:
            if (const auto* chapter = data.Chapters().FindChapter(run.ChapterNumber)) {
                // The order follows the numbers of the challenge types, which serve as the index:
                // 0 is hard, 1 nightmare and 2 hell.
                static constexpr const char* difficulties[] = {
                    "UI_CHAPTER_CHALLENGE_HARD", "UI_CHAPTER_CHALLENGE_NIGHTMARE", "UI_CHAPTER_CHALLENGE_HELL"};
                // Keeps the index within the three names. A type numbered 5 would be shown as 2,
                // the hardest, and not read past the end of the array.
                const int difficulty = std::clamp(ToNumber(run.ChallengeType), 0, 2);
                // The difficulty is wrapped in a color tag, so the result is meant for a label
                // that understands such tags; elsewhere the tag would appear as text.
                return chapter->ChapterName + " <color=#C53434>(" + Localize(difficulties[difficulty]) + ")</color>";
            }
            break;
        case StageType::Raid:
            if (const auto* raid = data.Raids().FindRaid(run.ModeNumber))
                return raid->RaidName;
            break;
        case StageType::Defence:
            if (const auto* defence = data.Defences().FindDefence(run.ModeNumber))
                return defence->DefenceName;
            break;
        case StageType::Dungeon:
            if (const auto* dungeon = data.Dungeons().FindDungeon(run.ModeNumber))
                return dungeon->DungeonName;
            break;
        default: break;
    }
    return {};
}

}  // namespace Vexel
