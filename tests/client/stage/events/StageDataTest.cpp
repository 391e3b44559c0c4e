#include <gtest/gtest.h>

#include <cmath>

#include "client/foundation/ResourcePool.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/animation/RigDefinition.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::StageEventType;

// Every stage opens with its entry show and every row sets a camera size; an endless arena is still a finite one.
TEST_F(MonsterStageTest, EveryStageHasItsEntryRowACameraSizeOnEachRowAndAFiniteArena) {
    const auto& stages = TheStage->Data().Stages();
    for (const auto& [number, stage] : stages.StageStaticDatas) {
        const auto check = [number](const auto* rows) {
            ASSERT_TRUE(rows && !rows->empty()) << number;
            EXPECT_EQ(rows->front().EventType, StageEventType::StageEnterInit) << number;
            for (const auto& row : *rows) {
                EXPECT_GT(row.CameraSize, 0) << number << " at " << row.BeginAt;
            }
        };
        // A dominion area's schedule is a sheet of its own.
        if (const auto* dominion = stages.FindDominionStageEvents(number))
            check(dominion);
        else
            check(stages.FindStageEvents(number));
        EXPECT_TRUE(std::isfinite(stage.Width) && std::isfinite(stage.Height)) << number;
        if (stage.StageFormType == Shared::StageFormType::Infinite) {
            EXPECT_GE(std::min(stage.Width, stage.Height), 1000) << number;
        }
    }
}

// An attack's hit must land while the attack still plays and before the next decision of its strategy.
TEST_F(MonsterStageTest, EveryMonsterAttackClipLastsAtMostTwoSecondsAndHitsBeforeOnePointSix) {
    for (const auto& [type, row] : TheStage->Data().Monsters().Monsters()) {
        if (!row.SkeletonDataPath.ends_with(".asset"))
            continue;
        const auto rig = ResourcePool::Instance().LoadResource<RigDefinition>(row.SkeletonDataPath);
        ASSERT_TRUE(rig) << EnumName(type);
        const RigClip* attack = rig->FindClip("attack");
        if (!attack) {
            continue;
        }
        EXPECT_LE(attack->Duration, 2) << EnumName(type);
        EXPECT_LT(attack->EventTime("hit"), 1.6f) << EnumName(type);
    }
}

}  // namespace
}  // namespace Vexel
