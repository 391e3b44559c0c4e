/*
 * Summons and commands the diamonds of soldiers and archers round Minglu, and holds the archers'
 * shot and the boss's rings of bouncing blades. Summon fills two lists of handles with home
 * points, and the other formation methods walk those lists, so they do nothing before it has run.
 * Orders to members pass through Commandable, which drops those that are dead or gone. A shot is
 * an action put on the archer, which then times its own warning and arrow. The blade rings use
 * none of the formation's state.
 */
#include "client/bosses/three_kingdoms/MingluFormation.h"

#include <optional>
#include <string>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterActions.h"
#include "client/stage/monsters/strategies/SummonedMonsterStrategy.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

// Gives null for a member that is gone, dead, without a controller, or whose current strategy
// takes no commands; callers treat null as a reason to skip. The pointer is to the strategy
// running now, so use it at once and do not keep it, as the strategy can be replaced.
ISummonedMonsterCommandSender* Commandable(const CharacterHandle& member) {
    auto* monster = dynamic_cast<Monster*>(member.Get());
    if (!monster || monster->IsDead() || !monster->Controller())
        return nullptr;
    return dynamic_cast<ISummonedMonsterCommandSender*>(monster->Controller()->Current());
}

namespace {

// One archer's shot: it shows its lane straight away from the boss and looses one burning arrow along it as the
// warning ends, at its own attack's hit.
MonsterAnimationController& AnimatorOf(Monster& monster) {
    return static_cast<MonsterAnimationController&>(monster.AnimationController());
}

// Begin fixes the direction and the firing time, Update looses the arrow once, and End or Cancel
// puts the animator back. The archer is held by reference and must outlive the action. The
// summoner is read up to Begin and not after it, so the arrow itself does not need the boss.
class MingluSummonedArcherRangeAction final : public ActionBase {
public:
    static constexpr float ProjectileSpeed = 12, AliveDistance = 70, BurnDuration = 3;

    // The action lasts the warning plus the attack clip: 1.2 s and 0.8 s make 2 s. Damage is the
    // boss's ranged power, not the archer's, taken as the action is made. An archer with no
    // projectile path of its own shoots the dummy body.
    MingluSummonedArcherRangeAction(Monster& archer, const Monster& summoner, float indicatorDuration)
        : ActionBase(ActionType::Attack, AnimatorOf(archer).AttackAnimationDuration() + indicatorDuration,
                     &archer.AnimationController()),
          _archer(archer),
          _summoner(summoner),
          _indicatorDuration(indicatorDuration),
          _damage(summoner.RangeAttackPower()),
          _body(archer.StaticData.SpecialAttack1ResourcePath.empty() ? DummyProjectileBodyPath
                                                                     : archer.StaticData.SpecialAttack1ResourcePath) {}

    void Begin(Stage* stage, float now) override {
        ActionBase::Begin(stage, now);
        MonsterAnimationController& animator = AnimatorOf(_archer);
        // Keeps hits taken from breaking into the shot's clip. Both End and Cancel have to undo
        // it, or the archer would go on skipping its hit animation.
        animator.SkipHitAnimation(true);
        // Beginning at 10 with a 1.2 s warning and the clip's hit at 0.3 s, the arrow leaves at
        // 11.5. The hit must fall within the clip, or the action would be over before the shot.
        _fireAt = now + _indicatorDuration + animator.FindHitTimeOnAttackAnimation();
        const Vec2 away = _archer.CenterPos() - _summoner.CenterPos();
        // An archer standing on the boss's centre gets a zero direction instead of a division by
        // almost nothing.
        _direction = away.Magnitude() > 1e-5f ? away.Normalized() : Vec2{};
        animator.UpdateBodyDirectionByMoveDirection(_archer.MoveDir.SqrMagnitude() > 0 ? _archer.MoveDir : _direction);
        animator.PlayAttackForce(Duration());
        auto& indicators = stage->Extension<AreaIndicatorManager>();
        // Placed by its middle, 35 units out, so that the lane begins at the archer.
        indicators.CreateSquareAttackRangeIndicator(_archer.CenterPos() + _direction * (AliveDistance / 2),
                                                    AliveDistance, 0.5f, _direction.Angle(), _indicatorDuration);
        indicators.CreateDirectionalIndicator(_archer.CenterPos(), _direction, AliveDistance, ProjectileSpeed, 0.5f,
                                              _indicatorDuration);
    }

    void Update(Stage* stage, float deltaTime, float now) override {
        // The arrow leaves in the first update at or after the firing time; the flag stops later
        // updates from shooting again.
        if (_fired || now < _fireAt)
            return;
        _fired = true;
        const Straight arrow{.Body = _body.c_str(),
                             .Radius = 0.4f,
                             .Speed = ProjectileSpeed,
                             .KnockBack = 0.2f,
                             .AliveDistance = AliveDistance,
                             .RemovableBySpinBlade = false};
        // The cast takes a target handle, and an empty one will do because the direction was fixed
        // in Begin.
        const CharacterHandle none;
        const Cast cast(*stage, _archer, none, now, deltaTime);
        Fire(cast, arrow, _archer.CenterPos(), _direction, _damage,
             [burnDamage = 0.3f * _damage, maker = _archer.Type](Stage& at, Character& hit) {
                 // The burn is 0.3 of the arrow's damage, so 100 gives 30, and is remembered under
                 // the archer's type rather than the boss's.
                 if (StatusEffect* laid = hit.StatusEffects().AddOrUpdateStatusEffect(
                         at, hit, StatusEffectType::Burn, BurnDuration, GameTime::Now(), burnDamage))
                     laid->RememberMaker(maker);
             });
    }

    std::unique_ptr<ActionBase> End(Stage*) override {
        AnimatorOf(_archer).SkipHitAnimation(false);
        return nullptr;
    }

    bool Cancel(Stage* stage) override {
        // When the base refuses, the shot goes on, so the animator must be left as it is.
        if (!ActionBase::Cancel(stage))
            return false;
        AnimatorOf(_archer).SkipHitAnimation(false);
        AnimatorOf(_archer).StopAttack();
        return true;
    }

private:
    Monster& _archer;
    const Monster& _summoner;
    float _indicatorDuration;
    float _damage;
    std::string _body;
    float _fireAt = 0;
    Vec2 _direction;
    bool _fired = false;
};

// One diamond of members with corners `sideDistance` above, right of, below and left of the boss, `sideCount` to a
// side with the corners shared; the shield ring faces its soldiers by whether they stand above the boss.
std::vector<FormationMember> SummonRing(Stage& stage, Monster& owner, int sideCount, float sideDistance,
                                        std::optional<CharacterType> type) {
    std::vector<FormationMember> ring;
    // One member to a side would make the step below divide by zero, so such a ring is left empty.
    if (sideCount <= 1)
        return ring;
    const Vec2 p = owner.Pos();
    const Vec2 corners[] = {p + Vec2{0, sideDistance}, p + Vec2{sideDistance, 0}, p + Vec2{0, -sideDistance},
                            p + Vec2{-sideDistance, 0}};
    for (int side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        // Each side stops short of its last corner, which the next side places, so corners are not
        // doubled and a ring has 4 * (sideCount - 1) members. With 7 to a side at 8.9 the first
        // step is about (1.48, -1.48) and the ring holds 24.
        const Vec2 step = (corners[(side + 1) % 4] - from) / static_cast<float>(sideCount - 1);
        for (int j = 0; j < sideCount - 1; ++j) {
            const Vec2 point = from + step * static_cast<float>(j);
            // Without a given type the place decides: above the boss gives the _B shield, level or
            // below the _F one, so the left and right corners are _F.
            const CharacterType memberType =
                type.value_or(point.Y > owner.Pos().Y ? CharacterType::Threekingdoms_MingluShield_B
                                                      : CharacterType::Threekingdoms_MingluShield_F);
            ISummonedMonsterCommandSender& sender =
                SummonMonster(stage,
                              {.Alliance = owner.Alliance(),
                               .Type = memberType,
                               .Data = MonsterInstanceInitialData::CreateForSummonMonster(point, owner)},
                              0);
            // The chain ties the member to the boss, and the boss's arrow skill finds its archers
            // by it. Sending the member to its own spawn point makes that its place to hold.
            sender.SendChainCommand(&owner);
            sender.SendMoveCommand(stage, point);
            // A member that cannot be had here stays out of the list, and later orders would not
            // reach it.
            if (Character* member = dynamic_cast<SummonedMonsterAIStrategy&>(sender).Summoned())
                ring.push_back({CharacterHandle(*member), point});
        }
    }
    return ring;
}

std::vector<FormationMember> SummonMonsterShield(Monster& owner, Stage& stage, int sideCount, float sideDistance) {
    return SummonRing(stage, owner, sideCount, sideDistance, std::nullopt);
}

std::vector<FormationMember> SummonMonsterDiamond(Monster& owner, Stage& stage, int sideCount, float sideDistance,
                                                  CharacterType summonCharacterType) {
    return SummonRing(stage, owner, sideCount, sideDistance, summonCharacterType);
}

}  // namespace

// Makes 24 soldiers on the outside and 16 and 12 archers on two diamonds within. A second call
// replaces the lists without dismissing the earlier members, so the caller must see that it runs
// once for a formation.
void MingluFormation::Summon(Stage& stage, Monster& owner) {
    Soldiers = SummonMonsterShield(owner, stage, 7, 8.9f);
    Archers = SummonMonsterDiamond(owner, stage, 5, 6.5f, CharacterType::Threekingdoms_MingluArcher);
    const auto inner = SummonMonsterDiamond(owner, stage, 4, 4.8f, CharacterType::Threekingdoms_MingluArcher);
    Archers.insert(Archers.end(), inner.begin(), inner.end());
}

void MingluFormation::Volley(Stage& stage, const Monster& boss, float indicatorDuration) const {
    for (const FormationMember& member : Archers)
        if (Commandable(member.Member))
            MingluRangeAttack(stage, static_cast<Monster&>(*member.Member.Get()), boss, indicatorDuration);
}

// Home points are fixed places recorded at summoning and do not follow the boss. The combat
// strategy calls this in its idle updates between skills, so repeated orders are normal.
void MingluFormation::SendHome(Stage& stage) const {
    for (const auto* members : {&Soldiers, &Archers})
        for (const FormationMember& member : *members)
            if (ISummonedMonsterCommandSender* sender = Commandable(member.Member))
                sender->SendMoveCommand(stage, member.Point);
}

// The lists keep their handles afterwards; members that have died are passed over by Commandable.
void MingluFormation::Disband(Stage& stage) const {
    for (const auto* members : {&Soldiers, &Archers})
        for (const FormationMember& member : *members)
            if (ISummonedMonsterCommandSender* sender = Commandable(member.Member))
                sender->SendForceKillSelfCommand(stage);
}

void MingluRangeAttack(Stage& stage, Monster& archer, const Monster& summoner, float indicatorDuration) {
    // The idle order goes first so that the shot is the last thing the archer is given. An archer
    // that takes no commands still gets the shot.
    if (ISummonedMonsterCommandSender* sender = Commandable(CharacterHandle(archer)))
        sender->SendIdleCommand(stage, {});
    archer.Action().ChangeTo(&stage,
                             std::make_unique<MingluSummonedArcherRangeAction>(archer, summoner, indicatorDuration));
}

void MingluReflectionMultiProjectile(BossSkill& skill, const MingluBlades& blades) {
    static constexpr float AttackDelay = 0.5f, SizeUpDuration = 0.25f;
    const Reflecting blade{.Type = AreaEffectType::MingluReflectionObject,
                           .Radius = 0.5f,
                           .Speed = blades.ProjectileSpeed,
                           .LifeTime = blades.ProjectileLifeTime,
                           .KnockBack = 0.1f,
                           .RotateSpeed = 720};
    skill.Play("attack02_ready");
    const Span wind = skill.Play("attack02_wind");
    for (int volley = 0; volley < blades.AttackCount; ++volley) {
        const float at = wind.Hit() + AttackDelay * static_cast<float>(volley);
        // Volleys due after the clip's end are dropped: with the hit at 1.0 s and the end at 1.4
        // s, the second, due at 1.5 s, never leaves.
        if (at > wind.End)
            break;
        skill.At(at, [volley, blades, blade](Cast& cast) {
            // Turns each ring on from the one before: at 5 degrees a volley, the first has offset
            // 0 and the second 5.
            const float offset = blades.ProjectileRotateToAttackCount * static_cast<float>(volley);
            for (const Vec2 direction : Ring({.Count = blades.ProjectileAmount, .Offset = offset}))
                GrowIn(Fire(cast, blade, cast.Center(), direction, blades.ProjectileDamage).GetNode(), SizeUpDuration);
        });
    }
}

// Two rings of eight blades half a second apart from the wind clip's hit, the second turned 5 degrees.
void MingluReflectionMultiProjectileAction(BossSkill& skill) {
    MingluReflectionMultiProjectile(skill, {.ProjectileDamage = skill.Owner().RangeAttackPower(),
                                            .AttackCount = 2,
                                            .ProjectileAmount = 8,
                                            .ProjectileRotateToAttackCount = 5,
                                            .ProjectileSpeed = 5,
                                            .ProjectileLifeTime = 10});
}

}  // namespace Vexel
