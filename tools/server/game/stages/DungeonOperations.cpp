// A run of a relic dungeon: the entry that spends a hologram disc, the result that pays the first or a repeated
// clear, and giving up.
#include <cmath>

#include <algorithm>

#include "server/game/GameServer.h"
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/stages/DungeonStartingSkills.h"
#include "server/game/stages/StageRuns.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"

namespace Server {
namespace {

// Carries a player through a relic dungeon run and sells discs for entering one, with the whole
// state of the run kept in the player's UserGameData. Entry spends a disc and writes
// StagePlayStatus and CurrentStageNumber; the skill draw and the finish then go ahead only while
// both still match the dungeon named in the request. Handlers make their checks before they spend
// or pay, so a refused request costs nothing. ClearedHighestDungeonNumber decides both which
// dungeon may be entered and whether a clear pays as a first or a repeated one.
constexpr int HologramDiscsPerEntry = 1;
// More monsters than any stage holds; a report beyond it is not believed.
constexpr std::int64_t MostMonstersPerRun = 100000;

// A row without its stage data counts as not found, which lets IsInDungeon and the handlers follow
// StageStaticData without a null check of their own.
const DungeonStaticData* FindDungeon(int dungeonNumber) {
    const DungeonStaticData* dungeon = StaticDataRepository::Instance().Dungeons().FindDungeon(dungeonNumber);
    return dungeon && dungeon->StageStaticData ? dungeon : nullptr;
}

// The status alone only tells that some dungeon is being played, so the stage number has to match
// too. The dungeon must come from FindDungeon, as its stage data is dereferenced here.
bool IsInDungeon(const UserGameData& data, const DungeonStaticData& dungeon) {
    return data.StagePlayStatus == StagePlayStatus::InDungeonStage &&
           data.CurrentStageNumber == dungeon.StageStaticData->StageNumber;
}

EnterDungeonResponse EnterDungeon(OperationContext& context, const EnterDungeonRequest& request) {
    using Code = EnterDungeonResultCode;
    UserGameData& data = context.Player();
    const DungeonStaticData* dungeon = FindDungeon(request.DungeonNumber);
    if (!dungeon)
        return {.ResultCode = Code::InvalidDungeon};
    // Going back into a run takes no disc, counts no achievement and leaves the remaining skill
    // draws as they were; it only needs the recorded run to be in this same dungeon.
    if (request.EnterChapterOption == EnterChapterOption::ReEnterPlay) {
        if (!IsInDungeon(data, *dungeon))
            return {.ResultCode = Code::InvalidReEnter};
    } else {
        // Only the Normal option is held back by a stage still recorded. An option that is neither
        // Normal nor ReEnterPlay goes on to the checks below, pays a disc and replaces the
        // recorded stage.
        if (request.EnterChapterOption == EnterChapterOption::Normal) {
            if (data.StagePlayStatus == StagePlayStatus::InDungeonStage)
                return {.ResultCode = Code::AlreadyPlayingDungeonStage};
            if (data.StagePlayStatus != StagePlayStatus::NotInStage)
                return {.ResultCode = Code::AlreadyPlayingOtherStage};
        }
        if (data.ClearedHighestChapter < dungeon->OpenConditionChapter)
            return {.ResultCode = Code::NotClearedOpenConditionChapter};
        // One dungeon past the highest cleared is open, and so are all below it: with 4 cleared, 5
        // passes and 6 is refused.
        if (request.DungeonNumber > data.ClearedHighestDungeonNumber + 1)
            return {.ResultCode = Code::NotClearedPreviousDungeon};
        // The refill has to run before the count is read, or a player whose discs are due by now
        // would be turned away.
        data.HologramDiscData.CheckAndRefillChances(context.Now);
        if (data.HologramDiscData.HologramDiscs < HologramDiscsPerEntry)
            return {.ResultCode = Code::InsufficientHologramDisc};
        data.HologramDiscData.HologramDiscs -= HologramDiscsPerEntry;
        // Status and stage number are set together because IsInDungeon compares both; with one of
        // them missing the run could be neither re-entered nor finished.
        data.StagePlayStatus = StagePlayStatus::InDungeonStage;
        data.CurrentStageNumber = dungeon->StageStaticData->StageNumber;
        KeepStageEntry(context);
        // The free draws, then the ones paid with gems.
        data.LeftDungeonSkillSelectChances =
            GameConstants::DUNGEON_FREE_SKILL_SELECT_COUNT + GameConstants::DUNGEON_PAIED_SKILL_SELECT_COUNT;
        context.Achieve(AchievementId::EnterDungeon, 1);
    }
    // This stands outside the branch, so going back into a run resets the count as well as a new
    // entry does.
    data.StageResurrectCount = 0;
    return {.ResultCode = Code::Success,
            .StagePlayStatus = data.StagePlayStatus,
            .CurrentStageNumber = data.CurrentStageNumber,
            .HologramDiscData = data.HologramDiscData,
            .LeftDungeonSelectChances = data.LeftDungeonSkillSelectChances,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Both ends are allowed, so 0 and the limit itself pass. The lower bound keeps negative counts out
// of the sums made later.
bool IsWithin(std::int64_t amount, std::int64_t most) {
    return amount >= 0 && amount <= most;
}

// Failed runs go through the same checks, with IsCleared false for the time check. As each count
// is bounded by itself, the sum of monsters and elites that FinishDungeon forms stays at 200000 or
// less.
bool IsBelievable(OperationContext& context, const FinishDungeonRequest& request, const DungeonStaticData& dungeon) {
    const PlayedRun run{.StageNumber = dungeon.StageStaticData->StageNumber,
                        .PlayedTime = request.PlayedStageTime,
                        .IsCleared = request.PlayResult == StagePlayResult::Cleared};
    return IsPlayedTimeBelievable(context, run) && IsWithin(request.EliminatedBosses, MostMonstersPerRun) &&
           IsWithin(request.EliminatedElites, MostMonstersPerRun) &&
           IsWithin(request.EliminatedMonsters, MostMonstersPerRun);
}

// Refusals return before EndStageRun is reached, so the run stays recorded and can still be
// finished or given up.
FinishDungeonResponse FinishDungeon(OperationContext& context, const FinishDungeonRequest& request) {
    using Code = FinishDungeonResultCode;
    UserGameData& data = context.Player();
    if (data.StagePlayStatus != StagePlayStatus::InDungeonStage)
        return {.ResultCode = Code::NotInStage};
    const DungeonStaticData* dungeon = FindDungeon(request.DungeonNumber);
    if (!dungeon || !IsInDungeon(data, *dungeon))
        return {.ResultCode = Code::InvalidDungeon};
    if (request.DungeonNumber > data.ClearedHighestDungeonNumber + 1)
        return {.ResultCode = Code::NotClearedPreviousDungeon};
    // After this check a result that is not Cleared can only be Failed, which the reward branch
    // below relies on.
    if (request.PlayResult != StagePlayResult::Cleared && request.PlayResult != StagePlayResult::Failed)
        return {.ResultCode = Code::InvalidClearCondition};
    if (!IsBelievable(context, request, *dungeon))
        return {.ResultCode = Code::SystemError};

    FinishDungeonResponse response{.ResultCode = Code::Success};
    // The amounts start at zero and a failed run leaves them so. It then takes the same path as a
    // clear, adding nothing but still ending the run and reporting its kills.
    std::int64_t gems = 0;
    std::int64_t starCandy = 0;
    std::int64_t energyCores = 0;
    std::int64_t gold = 0;
    std::int64_t watchTickets = 0;
    if (request.PlayResult == StagePlayResult::Cleared) {
        Contribute(context, ContributionPointCategory::ClearDungeon);
        // With 4 as the highest cleared, clearing 5 pays the first clear and raises the number to
        // 5, so clearing 5 again pays the repeat reward, as 3 would. Numbers from 6 up were
        // refused above, so the other branch only sees dungeons already cleared.
        if (request.DungeonNumber == data.ClearedHighestDungeonNumber + 1) {
            gems = dungeon->FirstClearRewardGem;
            starCandy = dungeon->FirstClearRewardStarCandy;
            energyCores = dungeon->FirstClearRewardEnergyCore;
            watchTickets = dungeon->FirstClearRewardWatchEquipmentTicket;
            data.ClearedHighestDungeonNumber = request.DungeonNumber;
            KeepDungeonRecordTime(context);
        } else {
            gold = dungeon->RepeatClearRewardGold;
            watchTickets = dungeon->RepeatClearRewardWatchEquipmentTicket;
        }
    }
    data.FreeGem += gems;
    data.StarCandy += starCandy;
    data.EnergyCore += energyCores;
    data.Gold += gold;
    data.SetEquipmentElementAmount(EquipmentSlot::Watch,
                                   data.GetEquipmentElementAmount(EquipmentSlot::Watch) + watchTickets);
    // Elites are counted with the ordinary monsters and bosses apart. The balances for the answer
    // are read after this call, so they show the account as it stands once the run has ended.
    EndStageRun(context, request.EliminatedMonsters + request.EliminatedElites, request.EliminatedBosses);

    // The Reward fields hold what this run gave, the Result fields the balance after it; a failed
    // run therefore sends zero rewards beside real balances.
    response.RewardFreeGem = gems;
    response.RewardStarCandy = starCandy;
    response.RewardEnergyCore = energyCores;
    response.RewardGold = gold;
    response.RewardEquipmentElements.Set(EquipmentSlot::Watch, watchTickets);
    response.ResultFreeGem = data.FreeGem;
    response.ResultStarCandy = data.StarCandy;
    response.ResultEnergyCore = data.EnergyCore;
    response.ResultGold = data.Gold;
    response.ResultEquipmentElements.Set(EquipmentSlot::Watch, data.GetEquipmentElementAmount(EquipmentSlot::Watch));
    response.ClearedHighestDungeonNumber = data.ClearedHighestDungeonNumber;
    // Both are created with default content instead of being left unset, though nothing here pays
    // dice.
    response.RewardBoardGameDice.emplace();
    response.ResultDiceBoardGameDatas.emplace();
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// LeaveStage both checks that the player is in a dungeon and ends the stay; its false becomes the
// refusal. The disc spent on entry is not given back here.
GiveUpDungeonResponse GiveUpDungeon(OperationContext& context, const GiveUpDungeonRequest&) {
    if (!LeaveStage(context.Player(), StagePlayStatus::InDungeonStage))
        return {.ResultCode = GiveUpDungeonResultCode::NotInStage};
    return {.ResultCode = GiveUpDungeonResultCode::Success};
}

// A disc for gems, as many times a day as the day's refill allows.
BuyHologramDiscShopProductResponse BuyHologramDiscShopProduct(OperationContext& context,
                                                              const BuyHologramDiscShopProductRequest&) {
    using Code = BuyHologramDiscShopProductResultCode;
    UserGameData& data = context.Player();
    HologramDiscData& discs = data.HologramDiscData;
    // The refill comes first because the daily purchase count read next depends on it.
    discs.CheckAndRefillChances(context.Now);
    if (discs.LeftDailyGemPurchaseCount < 1)
        return {.ResultCode = Code::NoChancesLeft};
    // The check looks at paid and free gems together, which is why the answer returns both
    // balances after SpendGems.
    if (data.GetTotalGemAmount() < GameConstants::HOLOGRAM_DISC_GEM_COST)
        return {.ResultCode = Code::InsufficientGem};
    SpendGems(data, GameConstants::HOLOGRAM_DISC_GEM_COST);
    context.Achieve(AchievementId::ConsumeGem, GameConstants::HOLOGRAM_DISC_GEM_COST);
    --discs.LeftDailyGemPurchaseCount;
    ++discs.HologramDiscs;
    return {.ResultCode = Code::Success,
            .HologramDiscData = discs,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

SelectDungeonStartingSkillsResponse SelectDungeonStartingSkills(OperationContext& context,
                                                                const SelectDungeonStartingSkillsRequest& request) {
    using Code = SelectDungeonStartingSkillsResultCode;
    UserGameData& data = context.Player();
    const DungeonStaticData* dungeon = FindDungeon(request.DungeonNumber);
    if (!dungeon)
        return {.ResultCode = Code::InvalidDungeonNumber};
    if (!IsInDungeon(data, *dungeon))
        return {.ResultCode = Code::NotInDungeon};
    if (data.LeftDungeonSkillSelectChances <= 0)
        return {.ResultCode = Code::NoChancesLeft};
    // The last draws of the allowance cost gems, whatever the client believes.
    if (data.LeftDungeonSkillSelectChances <= GameConstants::DUNGEON_PAIED_SKILL_SELECT_COUNT) {
        // The chances count down, so the free draws come first. If 3 were free and 2 paid, the
        // count would start at 5: the draws made at 5, 4 and 3 are free, those made at 2 and 1
        // cost gems.
        if (data.GetTotalGemAmount() < GameConstants::DUNGEON_SKILL_SELECT_GEM_COST)
            return {.ResultCode = Code::NotEnoughGems};
        SpendGems(data, GameConstants::DUNGEON_SKILL_SELECT_GEM_COST);
        context.Achieve(AchievementId::ConsumeGem, GameConstants::DUNGEON_SKILL_SELECT_GEM_COST);
    }
    --data.LeftDungeonSkillSelectChances;
    SelectDungeonStartingSkillsResponse response{.ResultCode = Code::Success};
    // The drawn skills go into the response only and are not written to the player's data here.
    // Each call is a fresh draw that takes no account of an earlier one.
    DrawDungeonStartingSkills(data.GetSelectedHeroData(), context.Random, response);
    response.LeftDungeonSelectChances = data.LeftDungeonSkillSelectChances;
    response.ResultPaidGems = data.PaidGem;
    response.ResultFreeGems = data.FreeGem;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

// Sorts the top-level skill rows into the basic skill, the actives and the passives, then shuffles
// each pool and cuts it to size, so no row is drawn twice. Without a hero, rows that belong to one
// are all skipped and every active place is drawn.
void DrawDungeonStartingSkills(const HeroData* hero, Base::Random& random,
                               SelectDungeonStartingSkillsResponse& response) {
    std::vector<const SkillStaticData*> actives;
    std::vector<const SkillStaticData*> passives;
    // The hero keeps its own attack: its basic skill always takes the first active place, the rest are drawn.
    const SkillStaticData* basic = nullptr;
    for (const auto& [key, row] : StaticDataRepository::Instance().Skills().Skills()) {
        // Keeping a single level stops a skill from entering the pool once per level. The null
        // test must come before the comparison, as hero may be null.
        if (row.Level != GameConstants::SKILL_MAX_LEVEL ||
            (row.HeroBasicSkillOwner && (!hero || *row.HeroBasicSkillOwner != hero->HeroType)))
            continue;
        // The hero's own active skill stays out of the pool, or it could be drawn a second time
        // beside its fixed place.
        if (row.skillType == SkillType::Active && row.HeroBasicSkillOwner)
            basic = &row;
        else if (row.skillType == SkillType::Active)
            actives.push_back(&row);
        else if (row.skillType == SkillType::Passive)
            passives.push_back(&row);
    }
    random.Shuffle(actives);
    random.Shuffle(passives);
    // The basic skill uses up one of the places: if the count were 5, four would be drawn with it
    // and five without.
    const auto drawnActiveCount = static_cast<std::size_t>(GameConstants::DUNGEON_ACTIVE_SKILL_COUNT - (basic ? 1 : 0));
    // The minimum matters, because resizing a short pool upwards would append null pointers that
    // the loops below dereference.
    actives.resize(std::min(actives.size(), drawnActiveCount));
    // Inserted only after the shuffle and the cut, so it can be neither moved nor dropped.
    if (basic)
        actives.insert(actives.begin(), basic);
    // The passives must be cut before the actives are written, since only a passive really drawn
    // may make an active transcend.
    passives.resize(std::min<std::size_t>(passives.size(), GameConstants::DUNGEON_PASSIVE_SKILL_COUNT));
    std::vector<SkillKey>& drawnPassives = response.SelectedPassiveSkills.emplace();
    for (const SkillStaticData* row : passives)
        drawnPassives.push_back({row->Id, row->Level});
    std::vector<SkillKey>& drawnActives = response.SelectedActiveSkills.emplace();
    for (const SkillStaticData* row : actives) {
        const bool transcends = std::ranges::any_of(
            passives, [&](const SkillStaticData* passive) { return passive->Id == row->TranscendCondition; });
        // The number of rows a skill has serves as its highest level, which holds while its levels
        // run from 1 without gaps. If the transcendent level were 6, a skill with 5 rows would
        // keep its own level even with the matching passive drawn.
        const int top = static_cast<int>(StaticDataRepository::Instance().Skills().GetSkills(row->Id).size());
        drawnActives.push_back({row->Id, transcends && top >= GameConstants::SKILL_TRANSCENDENT_LEVEL
                                             ? GameConstants::SKILL_TRANSCENDENT_LEVEL
                                             : row->Level});
    }
}

void ServeDungeonOperations(GameServer& server) {
    server.Serve<BuyHologramDiscShopProductRequest>(&BuyHologramDiscShopProduct);
    server.Serve<SelectDungeonStartingSkillsRequest>(&SelectDungeonStartingSkills);
    server.Serve<EnterDungeonRequest>(&EnterDungeon);
    server.Serve<FinishDungeonRequest>(&FinishDungeon);
    server.Serve<GiveUpDungeonRequest>(&GiveUpDungeon);
}

}  // namespace Server
