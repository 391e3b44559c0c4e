// A headless stage whose character pool builds real monsters from the sample sheets, with the generic AI types and
// the area effects of both sides registered.
#pragma once

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterDrops.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {

struct MonsterStageFixture : StageFixture {
    explicit MonsterStageFixture(int stageNumber = 4, StageType stageType = StageType::Chapter, int chapterNumber = 1)
        : StageFixture(stageNumber, stageType, chapterNumber) {
        RegisterMonsters();
        RegisterGenericMonsterAIs();
        RegisterMonsterAreaEffects(Families);
        RegisterHeroAreaEffects(Families);
    }
    // This body runs before the members are destroyed, so the stage is cleared while Families,
    // which the registrations filled, still exists. The check covers a fixture whose stage is
    // already gone.
    ~MonsterStageFixture() {
        if (TheStage)
            TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    }

    // The position given here overwrites any SpawnPoint already in the data.
    Monster& Spawn(CharacterType type, Vec2 at, MonsterInstanceInitialData data = {}) {
        data.SpawnPoint = at;
        return CreateMonster(*TheStage, {.Type = type, .Data = std::move(data)});
    }

    MonsterDrops& Drops() { return TheStage->Extension<MonsterDrops>(); }

    AreaEffectFamilies Families;
};

// Joins the fixture to gtest, so each test gets a newly built stage; subclasses pick another stage
// through the inherited constructor.
class MonsterStageTest : public testing::Test, public MonsterStageFixture {
protected:
    using MonsterStageFixture::MonsterStageFixture;

    using Lines = std::vector<std::string>;

    // An error nobody took fails the test, so a test that provokes errors has to call
    // TakeStageErrors before it ends.
    void TearDown() override { EXPECT_EQ(TakeStageErrors(), Lines{}); }
};

}  // namespace Vexel
