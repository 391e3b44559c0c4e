/*
 * Runs the hazards a stage throws at the hero: lightning, meteors, sand and an icy darkness. The
 * first three share one counting scheme that spreads the row's amount over the event's ticks and
 * calls each kind's Place per hazard, with End placing whatever is still owed. The darkness counts
 * nothing: it hangs a black picture on the hero and renews a slow until the event ends.
 */
#include "client/stage/events/HazardEvents.h"

#include <utility>

#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/ground/StageHazards.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

namespace Tweens = Engine::Tweens;

// Returns null for kinds that are not hazards, so a caller has to check the result.
std::unique_ptr<StageEventBase> CreateHazardStageEvent(const StageEventStaticData& row) {
    switch (row.EventType) {
        case StageEventType::LightningSpawn: return std::make_unique<LightningSpawnStageEvent>(row);
        case StageEventType::MeteorSpawn: return std::make_unique<MeteorSpawnStageEvent>(row);
        case StageEventType::SandAreaEffectSpawn: return std::make_unique<SandAreaEffectSpawnStageEvent>(row);
        case StageEventType::IceAreaEffectSpawn: return std::make_unique<IceAreaEffectSpawnStageEvent>(row);
        default: return nullptr;
    }
}

// Counting

void HazardSpawnStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    _totalAmount = Row().Amount;
    _remainingSpawnAmountForThisEvent = _totalAmount;
    // An amount of 10 over 4 ticks gives 2.5 a tick. An event without ticks gets 0, which avoids
    // the division and leaves the whole amount to End.
    _amountBySpawnPeriod = StageEventTickMaxNumber == 0
                               ? 0
                               : static_cast<float>(_totalAmount) / static_cast<float>(StageEventTickMaxNumber);
}

// Hazards are placed in whole numbers and the remainder is carried over. If 2.5 yields 2 now, the
// 0.5 left over makes the next tick's amount 3, so the pace holds without losing fractions.
void HazardSpawnStageEvent::Update(Stage& stage, int) {
    const float amount = _leftoverSpawnAmountFromPreviousTick + _amountBySpawnPeriod;
    const int whole = ToInt(amount);
    _leftoverSpawnAmountFromPreviousTick = amount - static_cast<float>(whole);
    Spawn(stage, whole);
}

// Makes up what the ticks did not place, whether through rounding, a missing hero or an event
// without ticks, so the total matches the row if a hero is present.
void HazardSpawnStageEvent::End(Stage& stage) {
    Spawn(stage, _remainingSpawnAmountForThisEvent);
}

// Without a hero it returns before the count goes down, so those hazards remain owed. The
// remaining count also caps the loop, so carried fractions can't push the total past the row's
// amount.
void HazardSpawnStageEvent::Spawn(Stage& stage, int amount) {
    PlayerCharacter* hero = stage.PC();
    if (!hero) {
        Log::I().Error("PC가 존재하지 않습니다. 로직이 잘못되었습니다. 확인이 필요합니다.");
        return;
    }
    for (int i = 0; i < amount && _remainingSpawnAmountForThisEvent > 0; ++i) {
        --_remainingSpawnAmountForThisEvent;
        Place(stage, hero->Pos());
    }
}

// Placing

void LightningSpawnStageEvent::Place(Stage& stage, Vec2) {
    // Copied out of the row because the later bolts run as delayed calls; the lambda holds this
    // value and the stage, not the event itself. One counted hazard is six bolts, so an amount of
    // 10 makes 60.
    const float damage = Row().Param1;
    for (int k = 0; k < 6; ++k) {
        // Each bolt falls round wherever the hero is by then, on real time.
        auto strike = [&stage, damage] {
            const PlayerCharacter* hero = stage.PC();
            if (!hero)
                return;
            CreateStageLightningAreaEffectObject(
                stage, {.IndicatorDuration = 2,
                        .AttackPosition = hero->Pos() + 4 * stage.GetRandom().InsideUnitCircle(),
                        .AttackRadius = 1.5f,
                        .Damage = damage,
                        .StunDuration = 1});
        };
        // The first bolt falls at once and the others 0.1 to 0.5 real seconds later. Multiplying
        // by the time scale does this: at scale 2 the last waits 1.0 of game time, which passes in
        // 0.5 real seconds.
        if (k == 0)
            strike();
        else
            stage.Delays().At(GameTime::Now() + 0.1f * static_cast<float>(k) * GameTime::Scale(), stage, strike);
    }
}

// Scatters up to 15 from where the hero stood when the meteor was placed; unlike the lightning, it
// does not look the hero up again.
void MeteorSpawnStageEvent::Place(Stage& stage, Vec2 heroPosition) {
    CreateStageMeteorAreaEffectObject(stage, {.IndicatorDuration = 2,
                                              .DropPosition = heroPosition + 15 * stage.GetRandom().InsideUnitCircle(),
                                              .AttackDamage = Row().Param1,
                                              .AttackRadius = 2.5f,
                                              .BurnDamage = 10,
                                              .BurnDuration = 5});
}

// The centre lies up to 15 from the hero and the radius is 5, so sand can reach 20 away. The row
// decides just how many there are.
void SandAreaEffectSpawnStageEvent::Place(Stage& stage, Vec2 heroPosition) {
    CreateStageSandAreaEffectObject(stage, {.IndicatorDuration = 2,
                                            .Position = heroPosition + 15 * stage.GetRandom().InsideUnitCircle(),
                                            .ObjectRadius = 5,
                                            .ObjectDuration = 3});
}

// Darkness

void IceAreaEffectSpawnStageEvent::Begin(Stage& stage) {
    StageEventBase::Begin(stage);
    PlayerCharacter* hero = stage.PC();
    if (!hero)
        return;
    auto& sprite =
        ResourcePool::Instance().InstantiateFromResource<Engine::SpriteRenderer>(EFFECT_BLACKSPRITE_RESOURCE_PATH);
    Node& dark = sprite.GetNode();
    // As a child at local position zero, the dark stays centred on the hero as it moves.
    dark.SetParent(&hero->GetNode(), Keep::Local);
    dark.SetLocalPosition({});
    // The picture is 2 across and clear for a quarter of its radius, so the hero sees `_visionRadius` around it: 40
    // for a sight of 10, with the dark reaching well past the edges of the view.
    dark.SetLocalScale(4 * _visionRadius);
    // Starts invisible before fading in, since a pooled picture may still carry the alpha of its
    // last use.
    sprite.SetAlpha(0);
    Tweens::Fade(sprite, 1, 0.2f);
    _blackSprite = dark;
    // Due immediately, so the first Update with a hero applies the slow.
    _slowAt = GameTime::Now();
}

// Renews the slow each time SlowTick has passed. The next time counts from now and not from the
// missed moment, so a late update doesn't cause a burst of renewals. End does not lift the slow.
void IceAreaEffectSpawnStageEvent::Update(Stage& stage, int) {
    PlayerCharacter* hero = stage.PC();
    const float now = GameTime::Now();
    if (!hero || now < _slowAt)
        return;
    hero->StatusEffects().AddOrUpdateStatusEffect(stage, *hero, StatusEffectType::SlowMove, SlowDuration,
                                                  GameTime::Now(), SlowRate);
    _slowAt = now + SlowTick;
}

// Taking the handle out first makes a second End do nothing. The picture returns to the pool when
// its fade is over, and the callback holds a handle because the node may be destroyed before then.
void IceAreaEffectSpawnStageEvent::End(Stage&) {
    Node* dark = std::exchange(_blackSprite, nullptr).Get();
    if (!dark)
        return;
    Tweens::Fade(dark->GetComponent<Engine::SpriteRenderer>(), 0, 1).OnComplete([fading = Handle<Node>(*dark)] {
        if (Node* node = fading.Get())
            ResourcePool::Instance().PutBackInstance(EFFECT_BLACKSPRITE_RESOURCE_PATH, *node);
    });
}

}  // namespace Vexel
