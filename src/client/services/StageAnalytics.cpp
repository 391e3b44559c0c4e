/*
 * Picks the analytics call that fits a run's stage type and fills in its arguments. The started
 * and running events go through WithStanding, which gathers the analytics client, the cached
 * player data and the selected hero, and skips the event if the client or the data is missing. The
 * death event takes its facts from the live stage instead, so it does not depend on the cached
 * data. Stage types without a case of their own send nothing.
 */
#include "client/services/StageAnalytics.h"

#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel::StageAnalytics {

namespace {

// How far from the fallen hero the monsters are counted.
constexpr float DeathSurroundingRadius = 30;

// Holds references only, so it is meant to be used within the call that receives it and not kept.
// Hero may refer to an empty record when no hero is selected.
struct Standing {
    AnalyticsClient& Analytics;
    const UserGameData& Data;
    const HeroData& Hero;
};

template <class Send>
void WithStanding(Send send) {
    // Both lookups can come back null, and the event is then dropped without a log line.
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    const UserGameData* data = GameClient::CachedPlayerData();
    if (!analytics || !data)
        return;
    const HeroData* selected = data->GetSelectedHeroData();
    // Static, so that the reference in Standing has a lasting object to point to when no hero is
    // selected. The conditional yields a reference and copies neither record.
    static const HeroData none;
    // Runs the callback before returning, which is why the callers can capture their arguments by
    // reference.
    send(Standing{*analytics, *data, selected ? *selected : none});
}

// The main hero and three sector heroes, an empty record for each missing one.
std::array<HeroData, 4> FourHeroes(const Standing& standing, const std::vector<HeroData>& heroes) {
    std::array<HeroData, 4> four{};
    // The first entry of the list is the main hero; an empty list falls back to the selected one.
    // With two entries, the second fills four[1], while four[2] and four[3] stay empty records.
    // Entries past the fourth are ignored.
    four[0] = heroes.empty() ? standing.Hero : heroes.front();
    for (std::size_t i = 1; i < four.size() && i < heroes.size(); ++i)
        four[i] = heroes[i];
    return four;
}

}  // namespace

void LogStarted(const StageAnalyticsRun& run, const std::vector<HeroData>& heroes) {
    WithStanding([&](const Standing& s) {
        const int highest = s.Data.ClearedHighestChapter;
        // A plain chapter has no case here and falls to the default, whereas LogRunning does
        // handle it. A new stage type needs a case in both switches to be reported.
        switch (run.Type) {
            case StageType::ChapterChallenge:
                s.Analytics.LogChapterChallengeStarted(run.ChapterNumber, run.ChallengeType, highest, s.Hero.HeroType,
                                                       s.Hero.Level, s.Hero.Grade, s.Data.EquipmentInventory());
                return;
            case StageType::Raid: s.Analytics.LogRaidStarted(run.ModeNumber, highest); return;
            case StageType::Defence: {
                // The copies live in this block until the call below has returned.
                const auto four = FourHeroes(s, heroes);
                s.Analytics.LogDefenceStarted(run.ModeNumber, s.Data.ClearedHighestDefenceNumber, highest, four[0],
                                              four[1], four[2], four[3]);
                return;
            }
            case StageType::Dungeon:
                s.Analytics.LogDungeonStarted(run.ModeNumber, s.Data.ClearedHighestDungeonNumber, highest,
                                              s.Hero.HeroType, s.Hero.Level, s.Hero.Grade, s.Data.EquipmentInventory());
                return;
            default: return;
        }
    });
}

void LogRunning(const StageAnalyticsRun& run, int playedSeconds) {
    WithStanding([&](const Standing& s) {
        const int highest = s.Data.ClearedHighestChapter;
        switch (run.Type) {
            case StageType::Chapter: s.Analytics.LogChapterRunning(run.ChapterNumber, highest, playedSeconds); return;
            case StageType::ChapterChallenge:
                s.Analytics.LogChapterChallengeRunning(run.ChapterNumber, run.ChallengeType, highest, playedSeconds);
                return;
            case StageType::Raid: s.Analytics.LogRaidRunning(run.ModeNumber, highest, playedSeconds); return;
            case StageType::Defence:
                s.Analytics.LogDefenceRunning(run.ModeNumber, s.Data.ClearedHighestDefenceNumber, highest,
                                              playedSeconds);
                return;
            case StageType::Dungeon:
                s.Analytics.LogDungeonRunning(run.ModeNumber, s.Data.ClearedHighestDungeonNumber, highest,
                                              playedSeconds);
                return;
            default: return;
        }
    });
}

// Sends one event with the hero's level and skills, the running time and the monsters nearby. It
// needs a hero that is still present in the stage, as the position and the level are read from it.
void LogPlayerDead(const StageAnalyticsRun& run, Stage& stage) {
    auto* analytics = ProcessWide<AnalyticsClient>::TryGet();
    PlayerCharacter* hero = stage.PC();
    // Only the two chapter types pass, so the final else below can take the run for a chapter
    // challenge.
    if (!analytics || !hero || (run.Type != StageType::Chapter && run.Type != StageType::ChapterChallenge))
        return;
    // Every monster around, those dying with the hero too.
    std::vector<Character*> near;
    stage.FindCharactersInArea(AllianceType::Monsters, CircularTargetArea{hero->Pos(), DeathSurroundingRadius}, {},
                               near);
    // Both flags are false when no monster is near. A single boss or elite in the area is enough
    // to set its flag, and the count covers all monsters found, whatever their rank.
    const bool isBoss = std::ranges::any_of(near, [](const Character* c) { return c->IsBoss(); });
    const bool isElite = std::ranges::any_of(near, [](const Character* c) { return c->IsElite(); });
    // The cast drops the fraction, so 59.9 seconds are reported as 59.
    const int playedSeconds = static_cast<int>(stage.StageRunningTime());
    const int level = hero->Level().Level();
    // A hero without a skills object reports an empty list.
    const std::vector<SkillKey> skills =
        hero->Skills() ? hero->Skills()->GetAcquiredSkillKeys() : std::vector<SkillKey>{};
    const int count = static_cast<int>(near.size());
    if (run.Type == StageType::Chapter)
        analytics->LogPlayerDeadFromMainChapter(run.ChapterNumber, playedSeconds, level, isBoss, isElite, count,
                                                skills);
    else
        analytics->LogPlayerDeadFromChapterChallenge(run.ChapterNumber, run.ChallengeType, playedSeconds, level, isBoss,
                                                     isElite, count, skills);
}

}  // namespace Vexel::StageAnalytics
