#include "client/stage/support/StageTest.h"

#include "client/stage/characters/TargetAreas.h"
#include "client/stage/events/ZoneManager.h"

namespace Vexel {
namespace {

class ZoneManagerTest : public StageTest {};

// The right edge lies outside, and its zone column takes in what stands there or beyond, as the bottom row does below;
// only a position that is no place is warned of and left out.
TEST_F(ZoneManagerTest, CoversTheArenaInZonesOfFiveAndFilesWhatLiesBeyondInItsEdgeZones) {
    const ZoneManager zones(30, 30);
    EXPECT_EQ(zones.Columns(), 7);
    EXPECT_EQ(zones.AreaRect(), (Rect{-17.5f, -17.5f, 35, 35}));
    EXPECT_EQ(ZoneManager::GetZoneIndexFromWorldPosition({-5, 4.9f}), (ZoneIndex{-2, 0}));
    EXPECT_EQ(ZoneManager::GetZoneIndexFromWorldPosition({-4.9f, 5}), (ZoneIndex{-1, 1}));

    ZoneManager grid(30, 30);
    TestMonster& inside = SpawnMonster({0.5f, 0.5f});
    TestMonster& edge = SpawnMonster({17.5f, 0});
    TestMonster& far = SpawnMonster({40, -60});
    TestMonster& nowhere = SpawnMonster({0, 0});
    nowhere.GetNode().SetPosition({std::nanf(""), 0});
    grid.ComputeZone({{&inside, &inside.GetNode()},
                      {&edge, &edge.GetNode()},
                      {&far, &far.GetNode()},
                      {&nowhere, &nowhere.GetNode()}});
    EXPECT_EQ(Logger.Lines(LogLevel::Warn).size(), 1u) << "only the one that is nowhere";
    const struct {
        Rect Searched;
        std::vector<Character*> Found;
    } cases[] = {
        {{-1, -1, 2, 2}, {&inside}},
        {{16, -1, 2, 2}, {&edge}},                     // the right edge's column, row 0
        {{19, -1, 2, 2}, {&edge}},                     // beyond the right edge: its column
        {{38, -62, 4, 4}, {&far}},                     // beyond the corner: the corner zone
        {{15, -20, 3, 3}, {&far}},                     // the corner zone itself
        {{-30, -30, 60, 60}, {&inside, &far, &edge}},  // column by column, each bottom to top
    };
    for (const auto& c : cases) {
        std::vector<Character*> found;
        grid.TryGetCharacters(c.Searched, found);
        EXPECT_EQ(found, c.Found) << c.Searched.X << ", " << c.Searched.Y;
    }
}

TEST_F(ZoneManagerTest, AreaSearchesFindMonstersThroughTheGridAndOnlyTheLiving) {
    PlayerCharacter& hero = SpawnHero();
    TestMonster& near = SpawnMonster({2.4f, 0});
    TestMonster& beyond = SpawnMonster({2.6f, 0});
    TestMonster& dying = SpawnMonster({1, 1});
    Step(2);
    dying.Dead(*TheStage, {});
    std::vector<Character*> found;
    TheStage->FindAliveCharactersInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 2), found);
    EXPECT_EQ(found, std::vector<Character*>{&near});
    found.clear();
    TheStage->FindAliveCharactersInArea(AllianceType::Players, CircularTargetArea({3, 0}, 1), found);
    EXPECT_EQ(found, std::vector<Character*>{});
    EXPECT_EQ(TheStage->FindClosestCharacter(AllianceType::Monsters, {3, 0}, 20), &beyond);
    EXPECT_EQ(TheStage->FindClosestCharacter(AllianceType::Players, {3, 0}, 20), &hero);
}

// An ordinary monster pushed over the edge is brought back onto the arena before it is filed; a boss is left where
// its skill takes it, off the covered area, and the searches find it there without a word.
TEST_F(ZoneManagerTest, AMonsterPushedOverTheEdgeIsBroughtBackAndABossBeyondTheGridIsStillFound) {
    SpawnHero({20, 0});
    TestMonster& pushed = SpawnMonster({21.5f, 0});
    TestMonster& boss =
        SpawnMonster({10, 10}, {.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, CharacterType::EraMix_Boss_Kid);
    boss.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, true);
    Step();
    // The 44-wide arena ends at 22 and its zones at 22.5.
    pushed.GetNode().SetPosition({23, 1});
    boss.GetNode().SetPosition({30, 0});
    Step(2);
    EXPECT_EQ(pushed.Pos(), (Vec2{22, 1}));
    EXPECT_EQ(boss.Pos(), (Vec2{30, 0}));
    EXPECT_TRUE(Logger.Lines(LogLevel::Warn).empty());
    std::vector<Character*> found;
    TheStage->FindAliveCharactersInArea(AllianceType::Monsters, CircularTargetArea({22, 0}, 2), found);
    EXPECT_EQ(found, std::vector<Character*>{&pushed});
    found.clear();
    TheStage->FindAliveCharactersInArea(AllianceType::Monsters, CircularTargetArea({30, 0}, 2), found);
    EXPECT_EQ(found, std::vector<Character*>{&boss});
    EXPECT_EQ(TheStage->FindClosestCharacter(AllianceType::Monsters, {29, 0}, 5), &boss);
}

}  // namespace
}  // namespace Vexel
