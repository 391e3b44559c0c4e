// Stretches of the schedule in which the arena turns against the hero: lightning, meteors and sand pools around it,
// spread over the event's ticks, and a freezing darkness that narrows its sight and keeps slowing it.
#pragma once

#include "base/Handle.h"
#include "client/stage/events/StageEventController.h"

namespace Engine {
class Node;
}

namespace Vexel {

// Spreads the row's amount of hazards over its ticks; the rest comes at its end.
class HazardSpawnStageEvent : public StageEventBase {
public:
    explicit HazardSpawnStageEvent(const StageEventStaticData& row) : StageEventBase(row) {}

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage& stage) override;

    int RemainingSpawnAmount() const { return _remainingSpawnAmountForThisEvent; }

protected:
    // One counted hazard around the hero at `heroPosition`.
    virtual void Place(Stage& stage, Vec2 heroPosition) = 0;

private:
    void Spawn(Stage& stage, int amount);

    int _totalAmount = 0;
    int _remainingSpawnAmountForThisEvent = 0;
    float _leftoverSpawnAmountFromPreviousTick = 0;
    float _amountBySpawnPeriod = 0;
};

// Six bolts a hazard, a tenth of a second apart, each on its own spot within 4 of the hero.
class LightningSpawnStageEvent final : public HazardSpawnStageEvent {
public:
    using HazardSpawnStageEvent::HazardSpawnStageEvent;

protected:
    void Place(Stage& stage, Vec2 heroPosition) override;
};

class MeteorSpawnStageEvent final : public HazardSpawnStageEvent {
public:
    using HazardSpawnStageEvent::HazardSpawnStageEvent;

protected:
    void Place(Stage& stage, Vec2 heroPosition) override;
};

class SandAreaEffectSpawnStageEvent final : public HazardSpawnStageEvent {
public:
    using HazardSpawnStageEvent::HazardSpawnStageEvent;

protected:
    void Place(Stage& stage, Vec2 heroPosition) override;
};

// A darkness round the hero with a clear circle of sight, and a slow on the ticks once half a second has passed.
class IceAreaEffectSpawnStageEvent final : public StageEventBase {
public:
    static constexpr const char* EFFECT_BLACKSPRITE_RESOURCE_PATH = "Stages/StatusEffects/TestSlowStageEvent.prefab";
    static constexpr float SlowDuration = 1.5f;
    static constexpr float SlowTick = 0.5f;
    static constexpr float SlowRate = 0.5f;

    using StageEventBase::StageEventBase;

    void Begin(Stage& stage) override;
    void Update(Stage& stage, int tick) override;
    void End(Stage& stage) override;

    bool IsDark() const { return _blackSprite.Get() != nullptr; }

private:
    float _slowAt = 0;
    Handle<Engine::Node> _blackSprite;
    float _visionRadius = 10;
};

// The event for a hazard row, or null for a kind that is none.
std::unique_ptr<StageEventBase> CreateHazardStageEvent(const StageEventStaticData& row);

}  // namespace Vexel
