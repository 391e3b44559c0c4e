// Alpha's kit weapons on their own timers: the full salvo, a ring of homing missiles fired in eight quick volleys
// after every cool-down, and the slice laser, a beam ahead of the hero that cuts four times a second and now and
// then turns red and stronger.
#include <cmath>
#include <numbers>

#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/hero/attacks/AlphaGatlingHomingAreaEffectObject.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/conditional_effects/kit/KitWeaponEffects.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Vexel {

namespace {

using enum CustomParameterType;

// Reads the value anew at each call and keeps no copy, so a parameter raised during the stage
// counts from the next frame or volley.
float Parameter(PlayerCharacter& owner, CustomParameterType key) {
    return owner.CustomParameters().GetParameterValue(key);
}

// (firePeriod)
class FireFullSalvo final : public ConditionalEffectBase {
public:
    // Eight volleys, 0.2 seconds apart, make up one salvo.
    static constexpr int FIRE_COUNT = 8;
    // Missiles in one volley, not in the whole salvo: the base 16 over eight volleys comes to 128.
    static constexpr int FIRE_AMOUNT = 16;
    static constexpr float FIRE_TICK_PERIOD = 0.2f;
    static constexpr float MOVE_SPEED = 11;
    static constexpr float HOMING_POWER_RATE = 5;
    static constexpr float DAMAGE_COEFFICIENT = 0.65f;

    explicit FireFullSalvo(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("FireFullSalvo", arguments, 1);
        _firePeriod = arguments[0];
    }
    void Initialize(Stage&, PlayerCharacter& owner) override {
        // The first salvo waits a full period, so nothing is fired when the effect starts.
        _bursts.FirstBurstAt(Engine::GameTime::Now() + Period(owner));
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        // The period is worked out every frame, so a cool-down decrease needs no rescheduling by
        // hand. An Update fires one volley at most, even after a long frame.
        if (_bursts.ShotDue(Engine::GameTime::Now(), Period(owner), FIRE_COUNT, FIRE_TICK_PERIOD))
            Fire(stage, owner);
    }
    void Destroy(Stage&, PlayerCharacter&) override { _bursts.Clear(); }

    static void Fire(Stage& stage, PlayerCharacter& owner) {
        // The cast drops any fraction, so an increase of 2.9 adds two missiles. With a total of
        // zero or less the loop does not run, and the division by the amount is never reached.
        const int amount = FIRE_AMOUNT + static_cast<int>(Parameter(owner, FullSalvoMissileIncreaseAmount));
        // Taken once per volley: its missiles share one damage value, while a change in attack
        // power shows in the next volley.
        const float damage = DAMAGE_COEFFICIENT * owner.HeroStats().AttackPower.Value();
        for (int i = 0; i < amount; ++i) {
            // Splits the full circle evenly, in radians as cos and sin need. With 16 missiles the
            // step is 22.5 degrees: missile 0 flies along +X and missile 4, at 90 degrees,
            // straight up.
            const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(amount);
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            // Each missile starts 0.7 from the hero's centre along its own direction, so the
            // volley is a ring from its first frame instead of one pile.
            CreateAlphaGatlingHomingAreaEffect(stage, owner,
                                               {.FindTargetRange = 20,
                                                .AreaEffectRadius = 0.5f,
                                                .CreatePosition = owner.CenterPos() + direction * 0.7f,
                                                .StartDirection = direction,
                                                .MovingSpeed = MOVE_SPEED,
                                                .HomingPowerRate = HOMING_POWER_RATE,
                                                .Damage = damage,
                                                .KnockBackPower = 0,
                                                .AliveTime = 5,
                                                .HitSoundPrefabPath = ""});
        }
    }

private:
    float Period(PlayerCharacter& owner) const {
        // The decrease is a flat number of seconds, not a rate: a period of 10 with a decrease of
        // 2 gives 8.
        return _firePeriod - Parameter(owner, FullSalvoCooldownDecreaseAmount);
    }

    float _firePeriod = 0;
    KitWeaponBursts _bursts;
};

// (): the beam points where the hero last moved, straight up until it has.
class FireSliceLaser final : public ConditionalEffectBase {
public:
    static constexpr float TICK_PERIOD = 0.25f;
    // Damage per second, not per cut. Update multiplies it by TICK_PERIOD, so a plain cut deals a
    // quarter of attack power, and another tick period would leave the damage per second as it is.
    static constexpr float NORMAL_DAMAGE_COEFFICIENT_PER_SECOND = 1;
    static constexpr float REINFORCED_DAMAGE_COEFFICIENT_PER_SECOND = 2;
    // X is the length along the beam and Y its width, here and in the reinforced size.
    static constexpr Vec2 NORMAL_RANGE_SIZE{5, 2};
    static constexpr Vec2 REINFORCED_RANGE_SIZE{7, 3};
    static constexpr const char* SPRITE_PATH = "Commons/Square.png";

    explicit FireSliceLaser(const std::vector<float>& arguments) {
        ExpectConditionalEffectArguments("FireSliceLaser", arguments, 0);
    }
    void Initialize(Stage& stage, PlayerCharacter&) override {
        Node& beam = stage.RelatedScene().CreateNode("SliceLaser");
        // The node owns the renderer and _body only borrows it, so the pointer is good only as
        // long as the node behind _beam lives.
        _body = &beam.AddComponent<Engine::SpriteRenderer>(
            ResourcePool::Instance().LoadResource<Engine::Sprite>(SPRITE_PATH), Engine::SortingLayer::LowParticle);
        _body->DrawMode = Engine::SpriteDrawMode::Sliced;
        _beam = beam;
        _direction = {0, 1};
        _reinforcementStartAt = 0;
        // Due at once: the first Update already cuts.
        _tickAt = Engine::GameTime::Now();
    }
    void Update(Stage& stage, PlayerCharacter& owner) override {
        const float now = Engine::GameTime::Now();
        // A hero who stands still has a move direction near zero, which gives no angle. The last
        // real direction is kept then, so the beam does not collapse or jump.
        if (owner.MoveDir.SqrMagnitude() >= 1e-10f)
            _direction = owner.MoveDir;
        // Asked every frame and not only on cuts, because the call also moves the reinforcement
        // clock on and decides the size and colour drawn.
        const bool isReinforced = IsReinforced(owner, now);
        // The rate widens both sides alike: 0.2 turns 5 by 2 into 6 by 2.4.
        const Vec2 size = (isReinforced ? REINFORCED_RANGE_SIZE : NORMAL_RANGE_SIZE) *
                          (1 + Parameter(owner, SliceLaserRangeIncreaseRate));
        // Half a length ahead of the hero, so the near end of the beam stays at his centre however
        // long it grows.
        const Vec2 center = owner.CenterPos() + _direction * (size.X / 2);
        // Comes before the tick check so that the picture follows the hero every frame, while
        // damage is dealt only when a cut is due.
        UpdateBody(center, _direction, size, isReinforced);
        if (now < _tickAt)
            return;
        // Counted from now, so cuts missed in a long frame are not made up and two cuts are at
        // least a quarter of a second apart.
        _tickAt = now + TICK_PERIOD;
        // The area takes degrees, hence the factor 180/pi. Straight up, (0, 1), becomes 90.
        const SquareTargetArea beam(center, size, std::atan2(_direction.Y, _direction.X) * 57.29578f);
        _targets.clear();
        stage.FindCharactersInArea(ToEnemyAlliance(owner.Alliance()), beam, IsHittable, _targets);
        // With attack power 100 and a damage increase of 0.5, a reinforced cut deals 2 * 0.25 *
        // 1.5 * 100 = 75.
        const float damage =
            (isReinforced ? REINFORCED_DAMAGE_COEFFICIENT_PER_SECOND : NORMAL_DAMAGE_COEFFICIENT_PER_SECOND) *
            TICK_PERIOD * (1 + Parameter(owner, SliceLaserDamageIncreaseRate)) * owner.HeroStats().AttackPower.Value();
        for (Character* target : _targets)
            target->Hitted(stage, &owner, damage, false, {}, target->Pos(), "");
        // Emptied after use as well, so that no character pointer outlives the frame it was found
        // in.
        _targets.clear();
    }
    void Destroy(Stage&, PlayerCharacter&) override {
        // The handle may already be empty if the node went away first.
        if (Node* beam = _beam.Get())
            beam->Destroy();
        _beam = nullptr;
        _body = nullptr;
    }

private:
    // A reinforcement needs both a period and a duration; the clock is the game's own.
    bool IsReinforced(PlayerCharacter& owner, float now) {
        const float duration = Parameter(owner, SliceLaserReinforcementDuration);
        const float period = Parameter(owner, SliceLaserReinforcementPeriod);
        // Written as a negation so that a NaN in either parameter also counts as not reinforced.
        if (!(duration > 0 && period > 0))
            return false;
        // With period 10 and duration 3, a frame at 12 finds 12 > 10 + 0 and starts a red phase
        // that lasts until 15; the next one starts on the first frame after 22. A duration longer
        // than the period keeps the beam red without a break.
        if (now > period + _reinforcementStartAt)
            _reinforcementStartAt = now;
        return now < duration + _reinforcementStartAt;
    }
    void UpdateBody(Vec2 position, Vec2 direction, Vec2 rangeSize, bool isReinforced) {
        // The handle is tested first because _body would dangle once the node is gone.
        if (!_beam.Get() || !_body)
            return;
        Node& beam = *_beam.Get();
        beam.SetPosition(position);
        beam.SetRotation(direction.Angle());
        _body->SetSize(rangeSize);
        _body->SetColor(isReinforced ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
    }

    // Scratch list for one cut, a member only so that its storage is reused.
    std::vector<Character*> _targets;
    Handle<Node> _beam;
    Engine::SpriteRenderer* _body = nullptr;
    Vec2 _direction{0, 1};
    float _tickAt = 0;
    float _reinforcementStartAt = 0;
};

}  // namespace

// The effect classes sit in an unnamed namespace, so other code reaches them only through the
// names registered here.
void RegisterSalvoAndLaserWeapons() {
    RegisterConditionalEffectClass<FireFullSalvo>("FireFullSalvo");
    RegisterConditionalEffectClass<FireSliceLaser>("FireSliceLaser");
}

}  // namespace Vexel
