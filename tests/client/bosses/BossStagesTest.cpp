// Every boss that fights is met in some stage of the sample game, and every stage's boss fights.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::StaticDataRepository;

// The monsters that the stages bring in: every event's, and the bosses of the quests that challenges hand out.
std::set<CharacterType> MonstersMetInStages(const StaticDataRepository& data) {
    // The set folds the repeats of a monster that several events bring in, and lets the caller ask
    // contains() once for each body.
    std::set<CharacterType> met;
    // Events of every type count here, not only BossSpawn, so a boss that arrives through another
    // kind of event is met as well.
    for (const auto& event : data.Stages().StageEventStaticDatas)
        met.insert(event.MonsterType);
    for (const auto& event : data.Stages().DominionStageEventStaticDatas)
        met.insert(event.DefaultMonsterType);
    // The walk goes over the enum's values, and an id without a quest row gives null, so the
    // pointer has to be tested before QuestObjective is read.
    for (const QuestId id : Base::EnumValues<QuestId>())
        if (const auto* quest = data.Quests().FindQuest(id); quest && quest->QuestObjective == QuestObjective::KillBoss)
            met.insert(quest->QuestCharacter1);
    return met;
}

// The stage numbers that some mode of the game plays.
std::set<int> PlayedStages(const StaticDataRepository& data) {
    std::set<int> played;
    // Only the implemented chapters count, so a stage that just an unimplemented chapter uses is
    // not added here.
    for (const auto& [number, chapter] : data.Chapters().ImplementedChapters())
        played.insert(chapter.StageStaticData->StageNumber);
    // Dungeons are numbered from 1, and the first number without a row ends the loop. With rows 1,
    // 2 and 4 the stage of 4 would not be collected. The three loops below count in the same way.
    for (int n = 1; const auto* dungeon = data.Dungeons().FindDungeon(n); ++n)
        played.insert(dungeon->StageStaticData->StageNumber);
    for (int n = 1; const auto* raid = data.Raids().FindRaid(n); ++n)
        played.insert(raid->StageStaticData->StageNumber);
    for (int n = 1; const auto* defence = data.Defences().FindDefence(n); ++n)
        played.insert(defence->StageStaticData->StageNumber);
    for (int n = 1; const auto* laboratory = data.Laboratories().FindLaboratory(n); ++n)
        played.insert(laboratory->StageStaticData->StageNumber);
    return played;
}

// Puts each entry on its own indented line under the failure message; an empty list gives an empty
// text.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(BossStages, EveryRegisteredBossIsMetInSomeStage) {
    BossArena arena;  // registers the bosses
    const StaticDataRepository& data = arena.TheStage->Data();
    const std::set<CharacterType> met = MonstersMetInStages(data);
    std::vector<std::string> unmet;
    // Several monsters may share one AIType, and one of them in a stage is enough: with two bodies
    // of which only the second is met, isMet ends true. The bodies are gathered all the same, to
    // name the candidates in the message.
    for (const BossRow* row : RegisteredBosses()) {
        bool isMet = false;
        std::string bodies;
        for (const auto& [type, monster] : data.Monsters().Monsters())
            if (monster.AIType == row->AIType) {
                isMet = isMet || met.contains(type);
                bodies += (bodies.empty() ? "" : " or ") + Base::EnumName(type);
            }
        // A boss that no monster row uses keeps isMet false, so it is reported too, as "no monster
        // row".
        if (!isMet)
            unmet.push_back(row->Name + " (" + (bodies.empty() ? "no monster row" : bodies) + ")");
    }
    EXPECT_TRUE(unmet.empty())
        << "No stage spawns these bosses. Give each a BossSpawn row in a stage of "
           "data/sheets/GameDataTable/StageEvents "
           "(a chapter of its era, a dungeon for a dungeon pair, a raid), and the chapter, dungeon or raid row that "
           "plays that stage:"
        << Lines(unmet);
}

TEST(BossStages, EveryStageBossFightsAndIsPlayedByAMode) {
    // The arena comes first here too, since it registers the bosses that FindBoss looks up below,
    // and it has to outlive the data reference taken from its stage.
    BossArena arena;
    const StaticDataRepository& data = arena.TheStage->Data();
    const std::set<int> played = PlayedStages(data);
    std::vector<std::string> faults;
    for (const auto& event : data.Stages().StageEventStaticDatas) {
        if (event.EventType != StageEventType::BossSpawn)
            continue;
        const std::string where =
            "stage " + std::to_string(event.StageNumber) + ": " + Base::EnumName(event.MonsterType);
        const auto* monster = data.Monsters().Find(event.MonsterType);
        // The missing row is ruled out first because the next branch reads monster->AIType.
        if (!monster)
            faults.push_back(where + " has no row in data/sheets/GameDataTable/Monsters");
        else if (!FindBoss(monster->AIType))
            faults.push_back(where + " fights as " + Base::EnumName(monster->AIType) +
                             ", which no boss registers (src/client/bosses)");
        // Stands apart from the checks above, so one event can add two faults, say a monster
        // without a row on a stage that nothing plays.
        if (!played.contains(event.StageNumber))
            faults.push_back(where +
                             " is spawned on a stage that no chapter, dungeon, raid, defence or laboratory plays");
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
}

}  // namespace
}  // namespace Vexel
