// The pickups that feed a run: experience, gold, gems, the heart, the bomb, the experience magnet and protein juice.
#pragma once

#include <cstdint>

#include "client/stage/objects/items/ItemObjects.h"

namespace Vexel {

// Carries an amount of experience that the collector gains on arrival; the amount also decides
// which drop type suits it.
class ExpObject final : public AcquirableItemObject {
public:
    // Lets a spawner choose the pool key from the amount. InitializeExpObject doesn't check that
    // the two agree.
    static DropItemType GetItemTypeByAmount(std::int64_t expAmount);

    void InitializeExpObject(std::int64_t expAmount, Vec2 spawnPosition);
    std::int64_t ExpAmount() const { return _expAmount; }
    // Both ways of being taken share Collect and pay the same; the flag only chooses the flight.
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }
    void PuttingBackToPool() override;

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);

    // Zero while pooled.
    std::int64_t _expAmount = 0;
};

// A coin whose look follows its worth: bronze from 1, silver from 10, gold from 50.
class GoldObject final : public AcquirableItemObject {
public:
    // The lowest amount of each look, so they have to rise from S to L.
    static constexpr std::int64_t DEFAULT_GOLD_S_AMOUNT = 1;
    static constexpr std::int64_t DEFAULT_GOLD_M_AMOUNT = 10;
    static constexpr std::int64_t DEFAULT_GOLD_L_AMOUNT = 50;
    // Also played by GemObject when a gem is taken.
    static constexpr const char* GetEffectPath = "Stages/Items/Coin/CoinGetEffect";

    // Throws for an amount below 1.
    static const char* GetGoldAnimationStateName(std::int64_t amount);

    // Throws for an amount below 1, before the coin is set up.
    void InitializeGoldObject(std::int64_t amount, Vec2 spawnPosition);
    std::int64_t Amount() const { return _amount; }
    const char* AnimationState() const { return _animationState; }
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);

    std::int64_t _amount = 0;
    // Kept for the effect, which plays at the drop point.
    Vec2 _spawnPos;
    // Points at a string literal, so nobody has to free it.
    const char* _animationState = "";
};

// Works like gold, but without a look that depends on the amount, so any amount is accepted.
class GemObject final : public AcquirableItemObject {
public:
    void InitializeGemObject(std::int64_t gemAmount, Vec2 spawnPosition);
    std::int64_t GemAmount() const { return _gemAmount; }
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }
    void PuttingBackToPool() override;

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);

    // Set for each use and zeroed on return to the pool.
    std::int64_t _gemAmount = 0;
};

// Heals on arrival and counts itself in the collector's parameters; it has no state of its own to
// reset.
class HpResorativeObject final : public AcquirableItemObject {
public:
    void InitializeHpResorativeObject(Vec2 spawnPosition) { InitializeAcquirableItemObject(spawnPosition); }
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);
};

// Pulls every experience pickup on the floor to its collector.
class ExpMagnetObject final : public AcquirableItemObject {
public:
    void InitializeExpMagnetObject(Vec2 spawnPosition) { InitializeAcquirableItemObject(spawnPosition); }
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }

private:
    // Starts the pull when the magnet arrives, so experience dropped during its flight is pulled
    // too.
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);
};

// Hits every enemy within the view when it reaches its collector, under a flash laid over the screen.
class BombObject final : public AcquirableItemObject {
public:
    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    // Expects AllocateSharedResources to have found the cover.
    void InitializeBombObject(Vec2 spawnPosition);
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }
    void PuttingBackToPool() override;
    // Valid once shared resources are allocated. It hangs under the body except from Collect until
    // the return to the pool.
    Node& Cover() const { return *_cover; }

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);
    // Deals the damage at once, at the collector's position on arrival, and then starts the flash.
    void Explode(PlayerCharacter& owner, Stage& stage);

    Node* _cover = nullptr;
    Engine::SpriteRenderer* _coverRenderer = nullptr;
    // Second half of the flash: clears the cover and then removes the bomb.
    Engine::Tween _fadeIn;
    // First half: brings the cover to full opacity and hands over to _fadeIn.
    Engine::Tween _fadeOut;
    // Set from Collect until the return to the pool. The tweens outlive a single use and so can't
    // capture the stage; they look it up here.
    Stage* _currentStage = nullptr;
};

// Only Dice takes it; it blinks faster and faster over its last three seconds and then goes.
class ProteinJuiceObject final : public AcquirableItemObject {
public:
    // Added to the collector's guaranteed jackpot count for each juice that takes effect.
    static constexpr int INCREASE_GUARANTEED_JACKPOT_FIRE_COUNT = 2;

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void InitializeProteinJuiceObject(Vec2 spawnPosition, float lifeTime, float bulkUpDuration);
    void UpdateLogic(Stage& stage) override;
    // Does nothing while a blink is running, so it may be called on every update.
    void CheckAndStartBlinking();
    // Also fine without a blink; it leaves the body fully opaque.
    void StopBlinking();
    bool IsBlinking() const { return _use.BlinkTween.IsActive(); }
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }
    void PuttingBackToPool() override;

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);

    // Everything that belongs to one use, grouped so that a single assignment resets it. Call
    // StopBlinking before assigning, or the running tweens lose their handles.
    struct Use {
        float LifeTime = 0;
        // In GameTime, the same clock UpdateLogic compares against.
        float CreatedAt = 0;
        float BulkUpDuration = 0;
        // True from the moment of taking; from then on the lifetime no longer removes the juice.
        bool IsAcquiring = false;
        Engine::Tween BlinkTween;
        // Drives the speed of BlinkTween, so the two are started and killed together.
        Engine::Tween SpeedUpTween;
    } _use;
};

}  // namespace Vexel
