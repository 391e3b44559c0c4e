/*
 * Builds the starting data of a player in memory from the account's id, its language and the
 * operation's time and random source. Nothing is saved here: the caller needs the id beforehand
 * and must store the returned data itself.
 */
#include "server/game/account/NewAccount.h"

#include "shared/game_logic/StaminaLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/localization/NicknameStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"

namespace Server {
namespace {

constexpr HeroType FirstHero = HeroType::Zavod;

std::string FirstNickname(OperationContext& context, std::int64_t accountId, LanguageType language) {
    return Localizer::Instance().Nicknames().GenerateRandom(accountId, language, context.Random);
}

}  // namespace

UserGameData MakeNewAccountData(OperationContext& context, std::int64_t accountId, LanguageType language) {
    const DateTime now = context.Now;
    UserGameData data;
    data.Id = accountId;
    // Draws from the same random source as the defence candidates below, so changing the order of
    // the two changes what a given random sequence yields.
    data.Nickname = FirstNickname(context, accountId, language);
    data.AccountCreatedAt = now;
    data.AccountLevel = 1;
    data.GuildId = -1;
    data.RankingGroupId = -1;
    data.LastSeasonId = -1;
    data.LastSeasonRank = -1;
    // Chapters count from 0, so -1 means that none is cleared and the next one, at -1 + 1, is
    // chapter 0.
    data.ClearedHighestChapter = -1;
    data.CurrentStageNumber = -1;

    const HeroData hero{.InstanceId = HeroInstanceId::CreateNew(), .HeroType = FirstHero, .Level = 1, .CreatedAt = now};
    data.Heroes.Add(hero.InstanceId, hero);
    // The selection refers to the hero by instance id, so it must be the id under which the hero
    // was just added.
    data.SelectedHero = hero.InstanceId;

    // Calculated from the new data's own subscriptions, so any starting subscription would have to
    // be set before this.
    data.Stamina = StaminaLogic::CalculateMaxStamina(data.Subscriptions, now);
    data.StaminaLastUsedAt = now;
    data.RocketFuelData.RocketFuels = RocketFuelData::INITIAL_MAX_ROCKET_FUELS;
    data.RocketFuelData.RemainingChancesToRefuel = RocketFuelData::DEFAULT_CHANCES_TO_REFUEL;
    data.RocketFuelData.UpdatedAt = now;
    data.SpecialDefenceAssignmentStatusData.Candidates =
        StaticDataRepository::Instance().Defences().GetSpecialDefenceAssignmentCandidates(
            context.Random, {}, SpecialDefenceAssignmentStatusData::CANDIDATES_COUNT);
    data.HarvestStatusData.HarvestedAt = now;
    data.HarvestStatusData.CalculatedAt = now;
    data.Achievement.CheckAndClearAchievements(now);
    // A chapter's result reports this roulette's tickets, so the player has it from the start.
    EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas, EventRouletteId::LunarNewYear2026, now);
    return data;
}

}  // namespace Server
