// The ice golem of the hard era: rows of shock waves crossing the arena from both sides, waves running down from an
// aim that slides under the hero, a hook across the top of the arena with a fan of ice from its right hand, and a
// half-circle sweep of bouncing thorns. Below 40 % of its hit points it warns, and 2 s later fights harder: double
// columns of waves, homing ice, a deeper hook that drags the hooked down the arena, and longer-lived thorns.
#include <cmath>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

constexpr float WaveSpeed = 18.5f;

void Wave(const Cast& cast, Vec2 from, Vec2 direction, float damage, float distance) {
    CreateIceGolemShockWaveAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                        .Position = from,
                                                        .Direction = direction,
                                                        .Damage = damage,
                                                        .MoveSpeed = WaveSpeed,
                                                        .Distance = distance});
}

AreaIndicatorManager& Indicators(const Cast& cast) {
    return cast.GetStage().Extension<AreaIndicatorManager>();
}

struct Rows {
    float DamageCoefficient = 0;
    // Seconds the stamp is stretched to.
    float AnimationDuration = 0;
};

// Three rows 6 units apart from 4 above the bottom edge, 0.5 s apart, each warned of by arrows from both sides
// until its two waves set off towards each other.
void BottomUpShockWave(BossSkill& skill, const Rows& rows) {
    static constexpr int CreateCount = 3;
    static constexpr float CreatePeriod = 0.5f, IndicatorSpacing = 6;
    const Span stamp = skill.Stretch("attack2", rows.AnimationDuration);
    const float hit = stamp.Hit() - stamp.Start;
    skill.SetLength(std::max(rows.AnimationDuration, hit + CreatePeriod * CreateCount));
    const Rect arena = skill.Present().Arena();
    const auto rowHeight = [arena](int i) { return arena.YMin() + 4 + IndicatorSpacing * static_cast<float>(i); };
    skill.Times({.First = skill.Start(), .Count = CreateCount, .Period = CreatePeriod, .Strict = true},
                [arena, rowHeight, hit](Cast& cast, int i) {
                    const float y = rowHeight(i);
                    Indicators(cast).CreateDirectionalIndicator({arena.XMin(), y}, {1, 0}, arena.Width, 8, hit);
                    Indicators(cast).CreateDirectionalIndicator({arena.XMax(), y}, {-1, 0}, arena.Width, 8, hit);
                });
    skill.Times({.First = skill.Start() + hit, .Count = CreateCount, .Period = CreatePeriod, .Strict = true},
                [arena, rowHeight, rows](Cast& cast, int i) {
                    const float y = rowHeight(i), damage = cast.RangeAttack() * rows.DamageCoefficient;
                    Wave(cast, {arena.XMin(), y}, {1, 0}, damage, arena.Width);
                    Wave(cast, {arena.XMax(), y}, {-1, 0}, damage, arena.Width);
                });
}

void EraHard_Boss_IceGolemBottomUpShockWaveAction(BossSkill& skill) {
    BottomUpShockWave(skill, {.DamageCoefficient = 1.5f, .AnimationDuration = 3.5f});
}

void EraHard_Boss_IceGolemEnragedBottomUpShockWaveAction(BossSkill& skill) {
    BottomUpShockWave(skill, {.DamageCoefficient = 2, .AnimationDuration = 2});
}

// Where the columns stand from the aim; the waves of two columns go right one first.
struct Columns {
    std::vector<float> Warnings;
    std::vector<float> Waves;
};

// The aim slides sideways towards the hero until the stamp lands, at most 4 units a second, with an arrow down from
// it every half second; then three waves 0.5 s apart run down from the arena's top edge where it stopped.
void ShockWaveDownTheArena(BossSkill& skill, const Columns& columns) {
    static constexpr float AimingSpeed = 4, CreatePeriod = 0.5f, DamageCoefficient = 1;
    static constexpr int CreateCount = 3;
    // The bone goes back to its setup pose however the skill ends.
    Engine::RigBone& aim = skill.MoveBone("aiming");
    const Span stamp = skill.Play("attack2");
    const float hitAt = stamp.Hit();
    skill.SetLength(std::max(stamp.Length(), hitAt - stamp.Start + CreatePeriod * CreateCount));
    skill.During({.Start = skill.Start(), .End = hitAt}, [&aim](Cast& cast) {
        const Vec2 at = aim.WorldPosition();
        const float step = AimingSpeed * cast.Delta, targetX = cast.TargetPos().X;
        const float x = std::abs(at.X - targetX) < step ? targetX : at.X > targetX ? at.X - step : at.X + step;
        aim.SetWorldPosition({x, at.Y});
    });
    skill.Every({.First = skill.Start(), .Duration = hitAt - skill.Start(), .Period = 0.5f},
                [&aim, columns](Cast& cast, int) {
                    const Vec2 at = aim.WorldPosition();
                    for (const float offset : columns.Warnings)
                        Indicators(cast).CreateDirectionalIndicator({at.X + offset, at.Y}, {0, -1}, 40, 8, 0.5f);
                });
    skill.Times({.First = hitAt, .Count = CreateCount, .Period = CreatePeriod, .Strict = true},
                [&aim, columns](Cast& cast, int) {
                    const float x = aim.WorldPosition().X, top = cast.Arena().YMax();
                    for (const float offset : columns.Waves)
                        Wave(cast, {x + offset, top}, {0, -1}, cast.RangeAttack() * DamageCoefficient, 40);
                });
}

void EraHard_Boss_IceGolemShockWaveAction(BossSkill& skill) {
    ShockWaveDownTheArena(skill, {.Warnings = {0}, .Waves = {0}});
}

void EraHard_Boss_IceGolemDoubleShockWaveAction(BossSkill& skill) {
    ShockWaveDownTheArena(skill, {.Warnings = {-4, 4}, .Waves = {4, -4}});
}

struct Hook {
    float Range = 0;
    float SectorAngle = 0;
    bool Homes = false;
};

// Every hooked enemy is stunned and dragged straight down over 0.3 s to the line 3 units above the bottom edge.
void DragDown(const Cast& cast, Character& hooked, float bottom) {
    static constexpr float PushDuration = 0.3f;
    const float speed = (hooked.CenterPos().Y - (bottom + 3)) / PushDuration;
    hooked.StatusEffects().AddOrUpdateStatusEffect(cast.GetStage(), hooked, StatusEffectType::PushedBack, PushDuration,
                                                   cast.Now, std::atan2(-1.0f, 0.0f), speed);
}

// The band under the arena's top edge is struck as the hook lands; 0.1 s before it a fan of nine ice shards leaves
// the right hand, from half the sector to the left up to one step short of half to the right.
void HookAndThrow(BossSkill& skill, const Hook& hook) {
    static constexpr int FireAmount = 9;
    static constexpr float DamageCoefficient = 1, Speed = 15, Radius = 0.25f;
    static constexpr const char* Body = "Stages/AreaEffects/IceGolem_Projectile";
    static constexpr Straight Shard{
        .Body = Body, .Radius = Radius, .Speed = Speed, .Acceleration = 5, .RemovableBySpinBlade = false};
    static constexpr Homing HomingShard{
        .Body = Body, .Radius = Radius, .Speed = Speed, .HomingPower = 2, .LifeTime = 8};
    const Span attack = skill.Play("attack1");
    const float hitAt = attack.Hit();
    const Rect arena = skill.Present().Arena();
    const SquareTargetArea band({arena.XMin() + arena.Width / 2, arena.YMax() - hook.Range / 2},
                                {arena.Width, hook.Range}, 0);
    const FanShape fan{.Count = FireAmount, .Sector = hook.SectorAngle};
    const auto aims = [fan](const Cast& cast) { return LopsidedFan(cast.AimFrom(cast.Bone("hand_r")), fan); };

    skill.After(skill.Start(), [band, warning = hitAt - skill.Start()](Cast& cast) {
        Indicators(cast).CreateSquareAttackRangeIndicator(band, warning);
    });
    skill.After(hitAt, [band, hook, bottom = arena.YMin()](Cast& cast) {
        CombatSystem::CharacterSet hooked;
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), band, cast.Owner(),
            {.Damage = cast.ContactAttack(), .KnockBackPivot = band.Center, .HittedCharacterCollector = &hooked});
        if (hook.Homes)
            for (Character* character : hooked)
                DragDown(cast, *character, bottom);
    });
    skill.Every({.First = skill.Start(), .Duration = hitAt - 0.1f - skill.Start(), .Period = 0.5f},
                [aims](Cast& cast, int) {
                    const Vec2 hand = cast.Bone("hand_r");
                    for (const Vec2 direction : aims(cast))
                        Indicators(cast).CreateDirectionalIndicator(hand, direction, 20, 2, 0.5f);
                });
    skill.After(hitAt - 0.1f, [aims, hook](Cast& cast) {
        const Vec2 hand = cast.Bone("hand_r");
        const float damage = cast.RangeAttack() * DamageCoefficient;
        for (const Vec2 direction : aims(cast)) {
            if (hook.Homes)
                Fire(cast, HomingShard, hand, direction, damage);
            else
                Fire(cast, Shard, hand, direction, damage);
        }
    });
}

void EraHard_Boss_IceGolemHookSectorFireProjectileAction(BossSkill& skill) {
    HookAndThrow(skill, {.Range = 10, .SectorAngle = 90});
}

void EraHard_Boss_IceGolemHookSectorFireHomingProjectileAction(BossSkill& skill) {
    HookAndThrow(skill, {.Range = 13, .SectorAngle = 150, .Homes = true});
}

// With no clip of its own: a thorn every 0.1 s from its centre, from level on the hero's side through straight
// down to level on the other, bouncing within the arena as it was when the sweep began.
void SweepOfThorns(BossSkill& skill, int fireCount, float lifeTime) {
    static constexpr float SectorAngle = 180, FireDelay = 0.1f;
    const Reflecting thorn{
        .Radius = 0.3f, .Speed = 12, .LifeTime = lifeTime, .Body = "Stages/Projectiles/BlackThorn_Radius0_3"};
    skill.SetLength(FireDelay * static_cast<float>(fireCount));
    const Cast now = skill.Present();
    const bool toTheLeft = now.TargetCenter().X - now.Center().X < 0;
    const float step = (toTheLeft ? 1 : -1) * SectorAngle / static_cast<float>(fireCount);
    const float first = (toTheLeft ? -1 : 1) * SectorAngle / 2;
    const Rect arena = now.Arena();
    skill.Every({.First = skill.Start(), .Duration = FireDelay * static_cast<float>(fireCount), .Period = FireDelay},
                [thorn, step, first, arena](Cast& cast, int k) {
                    const Vec2 direction = Vec2{0, -1}.Rotated(first + step * static_cast<float>(k));
                    Fire(cast, thorn, cast.Center(), direction, cast.RangeAttack(), arena);
                });
}

void EraHard_Boss_IceGolemSectorRapidFireReflectionProjectileAction(BossSkill& skill) {
    SweepOfThorns(skill, 15, 6);
}

void EraHard_Boss_IceGolemEnragedSectorRapidFireReflectionProjectileAction(BossSkill& skill) {
    SweepOfThorns(skill, 20, 8);
}

const BossRow EnragedIceGolem{
    .Name = "EraHard_Boss_IceGolemEnraged",
    .AIType = MonsterAIType::EraHard_Boss_IceGolemAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraHard_Boss_IceGolemEnragedSectorRapidFireReflectionProjectileAction",
         EraHard_Boss_IceGolemEnragedSectorRapidFireReflectionProjectileAction},
        {"EraHard_Boss_IceGolemEnragedBottomUpShockWaveAction", EraHard_Boss_IceGolemEnragedBottomUpShockWaveAction},
        {"EraHard_Boss_IceGolemHookSectorFireHomingProjectileAction",
         EraHard_Boss_IceGolemHookSectorFireHomingProjectileAction},
        {"EraHard_Boss_IceGolemDoubleShockWaveAction", EraHard_Boss_IceGolemDoubleShockWaveAction}}};

// The change waits for the banner to close.
constexpr BossEnrage Enrage{.Row = &EnragedIceGolem, .Threshold = 0.4f, .Delay = 2};

}  // namespace

extern const BossRow HardIceGolemBoss{
    .Name = "EraHard_Boss_IceGolem",
    .AIType = MonsterAIType::EraHard_Boss_IceGolemAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_IceGolemSectorRapidFireReflectionProjectileAction",
                EraHard_Boss_IceGolemSectorRapidFireReflectionProjectileAction},
               {"EraHard_Boss_IceGolemBottomUpShockWaveAction", EraHard_Boss_IceGolemBottomUpShockWaveAction},
               {"EraHard_Boss_IceGolemHookSectorFireProjectileAction",
                EraHard_Boss_IceGolemHookSectorFireProjectileAction},
               {"EraHard_Boss_IceGolemShockWaveAction", EraHard_Boss_IceGolemShockWaveAction}},
    .Enrage = &Enrage};

}  // namespace Vexel
