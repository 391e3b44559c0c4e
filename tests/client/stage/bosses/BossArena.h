// A headless stage with every boss registered, an invincible hero and a boss of any row.
#pragma once

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/bosses/Bosses.h"
#include "client/stage/bosses/kit/BossStrategy.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/objects/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

// Stands still and never acts, so that a test alone decides what the boss does.
class StillStrategy final : public MonsterAIStrategyBase {
public:
    void Begin(Stage&, Monster&) override {}
    StrategyPtr Update(Stage&, Monster&) override { return nullptr; }
    void End(Stage&, Monster&) override {}
    StrategyPtr OnHitted(Stage&, Monster&, Character*) override { return nullptr; }
};

struct BossArena : MonsterStageFixture {
    BossArena() {
        RegisterMonsterAreaEffects(Families);
        RegisterBosses();
        Hero = &SpawnHero({0, -8});
    }

    ~BossArena() { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    // Done appearing; with a strategy of the test's when one is given.
    Monster& SpawnBoss(const BossRow& row, StrategyPtr strategy = std::make_unique<StillStrategy>(), Vec2 at = {0, 4}) {
        Monster& boss =
            CreateMonster(*TheStage, {.Type = BossBodyOf(*TheStage, row), .Data = {.SpawnPoint = at}, .IsBoss = true});
        if (strategy)
            boss.Controller()->InitializeWith(boss, *TheStage, std::move(strategy));
        while (boss.Action().IsAppearing())
            Frames(1);
        return boss;
    }

    // Frames of the stage with the hero healed after each.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            if (!Hero->IsDead())
                Hero->RecoverHP(*TheStage, Hero->MaxHP());
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50)); }

    int Things() {
        return TheStage->AliveProjectileCount() + TheStage->AliveAreaEffectCount() + TheStage->AliveIndicatorCount() +
               TheStage->Extension<AreaIndicatorManager>().AliveCount() +
               static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size());
    }

    AreaEffectFamilies Families;
    PlayerCharacter* Hero = nullptr;
};

}  // namespace Vexel
