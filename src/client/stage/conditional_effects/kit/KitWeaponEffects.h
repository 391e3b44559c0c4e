// The weapons that disguise kits give a hero for a whole stage, and the kit effects that tune them.
#pragma once

#include <string_view>
#include <vector>

#include "base/Handle.h"
#include "base/Vec2.h"
#include "client/stage/conditional_effects/ConditionalEffectBase.h"
#include "shared/types/SkillTypes.h"

namespace Vexel {

// The shots of a weapon that fires in bursts: when a burst is due, its shots are queued a tick apart, and at most one
// leaves a frame, so a slow frame delays the rest of the burst.
class KitWeaponBursts {
public:
    void FirstBurstAt(float at) { _burstAt = at; }
    // Queues `shots` shots when the burst is due, the next burst `period` later; true when a shot leaves now.
    bool ShotDue(float now, float period, int shots, float tick) {
        if (now > _burstAt) {
            _burstAt = now + period;
            for (int i = 0; i < shots; ++i)
                _shotAts.push_back(now + static_cast<float>(i) * tick);
        }
        if (_shotAts.empty() || !(now > _shotAts.front()))
            return false;
        _shotAts.erase(_shotAts.begin());
        return true;
    }
    void Clear() { _shotAts.clear(); }

private:
    std::vector<float> _shotAts;
    float _burstAt = 0;
};

// The hero's basic-attack damage at the rate its level of `skill` gives; a hero without the skill has the error
// logged and is taken at level 1.
float KitWeaponBasicDamage(PlayerCharacter& owner, Shared::SkillId skill, std::string_view missingSkillError);

// Throws salvos of crab bombs at random enemies near the hero, or at random points near it when there are none,
// then waits its cool-down.
class ShoreCrabBomb final : public ConditionalEffectBase {
public:
    static constexpr float DETECTION_RANGE = 9;
    static constexpr float SHORE_CRAB_BOMB_DAMAGE_COEFFICIENT = 4;
    static constexpr int SHORE_CRAB_BOMB_AMOUNT = 2;
    static constexpr float SHORE_CRAB_BOMB_FIRE_DELAY = 0.2f;
    static constexpr float SHORE_CRAB_BOMB_MOVE_SPEED = 7.5f;
    static constexpr float SHORE_CRAB_BOMB_EXPLOSION_RADIUS = 3;
    static constexpr float SHORE_CRAB_BOMB_BURNING_GROUND_DAMAGE_COEFFICIENT = 0.8f;
    static constexpr float SHORE_CRAB_BOMB_BURNING_GROUND_DAMAGE_PERIOD = 0.25f;
    static constexpr float SHORE_CRAB_BOMB_BURNING_GROUND_RADIUS = 4;
    static constexpr float BURNING_GROUND_DURATION = 5;

    ShoreCrabBomb(float shoreCrabBombCoolDown, float increaseAlphaGatlingHitChance)
        : _shoreCrabBombCoolDown(shoreCrabBombCoolDown),
          _increaseAlphaGatlingHitChance(increaseAlphaGatlingHitChance) {}

    void Initialize(Stage& stage, PlayerCharacter& owner) override;
    void Update(Stage& stage, PlayerCharacter& owner) override;
    void Destroy(Stage& stage, PlayerCharacter& owner) override;

    Vec2 GetRandomPositionInRange(Stage& stage, Vec2 originPosition) const;

private:
    float _shoreCrabBombCoolDown;
    float _increaseAlphaGatlingHitChance;
    float _shoreCrabBombDamage = 0;
    float _burningGroundDamage = 0;
    int _currentFireCount = 0;
    float _fireAt = 0;
    std::vector<Character*> _enemies;
};

// Each second, every burning enemy may be struck by lightning, with damage from Direraz's ignition wave.
class DirerazIgnitionLightning final : public ConditionalEffectBase {
public:
    static constexpr float IGNITION_LIGHTNING_RADIUS = 1.7f;
    static constexpr float IGNITION_LIGHTNING_DAMAGE_COEFFICIENT = 1.4f;
    static constexpr float IGNITION_LIGHTNING_PERIOD = 1;
    static constexpr float IGNITION_LIGHTNING_DEFAULT_TRIGGER_RATE = 0.05f;

    void Initialize(Stage& stage, PlayerCharacter& owner) override;
    void Update(Stage& stage, PlayerCharacter& owner) override;
    static float GetDamage(PlayerCharacter& owner);

private:
    float _nextIgnitionLightningAt = 0;
    std::vector<Character*> _burningEnemies;
};

class DrumStickObject;

// Ziduv's drum sticks, made on the first update, spread evenly from one random direction, and killed at exit.
class DrumStick final : public ConditionalEffectBase {
public:
    static constexpr float DRUM_STICK_RADIUS = 0.5f;
    static constexpr float DRUM_STICK_MOVE_SPEED = 22;
    static constexpr float DRUM_STICK_ATTACK_PERIOD = 0.33f;
    static constexpr int DRUM_STICK_AMOUNT = 1;

    void Update(Stage& stage, PlayerCharacter& owner) override;
    void Destroy(Stage& stage, PlayerCharacter& owner) override;

    const std::vector<Handle<DrumStickObject>>& Sticks() const { return _drumStickObjects; }

private:
    std::vector<Handle<DrumStickObject>> _drumStickObjects;
    bool _isDrumStickCreated = false;
};

void RegisterKitWeaponEffects();
void RegisterSkillTuningKitEffects();
void RegisterHitPointThresholdKitEffects();
void RegisterCreateGym();
void RegisterBurstCycleKitEffects();
void RegisterShockWaveAmpAndFenceEffects();
void RegisterZiduvUnluckySeed();
void RegisterRopeDaggerAndKnifeWeapons();
void RegisterGrenadeAndConquestWeapons();
void RegisterSalvoAndLaserWeapons();
void RegisterColdWeapons();

}  // namespace Vexel
