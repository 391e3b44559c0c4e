// Raizen of the mixed-era chapters, first series: a great shuriken that bounces about the arena for 8 s ringing
// homing shurikens, a fan of three piercing shurikens that call lightning down along their way, three ninjas who
// each throw a fan of four, and two elite phalanxes.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// The three clips of every skill; the span of the last.
Span ThreeClips(BossSkill& skill, const char* ready, const char* wait, const char* attack) {
    skill.Play(ready);
    skill.Play(wait);
    return skill.Play(attack);
}

// Rings of six homing shurikens from the throw on, every 1.5 s of the great one's 8 s: six in all, Raizen standing
// or not.
void EraMix_BossRaizenCreateHomingObjectReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 8,
                           HomingProjectileFireInterval = 1.5f, HomingProjectileDamageRatio = 1;
    static constexpr int CircleFireAmount = 6;
    static constexpr Homing Shuriken{.Body = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken0_5",
                                     .Radius = 0.5f,
                                     .Speed = 10,
                                     .HomingPower = 1,
                                     .LifeTime = 6,
                                     .HitChances = 1};
    const Span attack = ThreeClips(skill, "attack04_ready", "attack04_idle", "attack04_finish");
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& great = Fire(cast,
                           BouncingMultiHit{.Body = "Stages/Projectiles/ShurikenBig1_5",
                                            .Radius = 1.5f,
                                            .Speed = 5,
                                            .RotateSpeed = 720,
                                            .LifeTime = ReflectionObjectLifeTime,
                                            .HitChances = 999},
                           cast.Center(), (cast.TargetPos() - cast.Center()).Normalized(),
                           cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(
            cast, great,
            {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = HomingProjectileFireInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    Fire(stage, boss, Shuriken, at, direction, boss.SpecialAttack() * HomingProjectileDamageRatio);
            });
    });
}

// Each shuriken flies through up to 99 heroes and calls a strike on its way every 0.2 s for as long as it could fly,
// until it is gone, whether Raizen still stands or not.
void EraMix_BossRaizenSectorFollowUpAttackObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, AreaEffectCreateInterval = 0.2f,
                           AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 1, Delay = 0;
    static constexpr Straight Shuriken{.Body = "Stages/Projectiles/ShurikenBlueRotate1_3",
                                       .Radius = 1,
                                       .Speed = 12,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 70,
                                       .HitChances = 99,
                                       .RemovableBySpinBlade = false};
    const Span attack = ThreeClips(skill, "attack01_02_ready", "attack01_02_idle", "attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan)) {
            auto& shuriken =
                Fire(cast, Shuriken, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            RideEveryRemembering(
                cast, shuriken,
                {.First = cast.Now,
                 .Duration = Shuriken.AliveDistance / Shuriken.Speed,
                 .Period = AreaEffectCreateInterval},
                LightningBehind({.Radius = AreaEffectRadius, .Delay = Delay, .Warning = IndicatorDuration},
                                AreaEffectDamageRatio));
        }
    });
}

// Three ninjas 5 out, 50 degrees apart about the aim; each throws at its own clip's hit, from 4.5 above where it
// stands, at where the hero is then. The ninjas are only pictures: their throws come after the skill and after
// Raizen has fallen, with the attack he last had, but never after the stage has ended.
void EraMix_BossRaizenSectorProjectileAction(BossSkill& skill) {
    static constexpr int SectorSummonAmount = 3;
    static constexpr float SummonSectorAngle = 150, SummonDistance = 5, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 4, .Sector = 120};
    static constexpr Straight Shuriken{.Body = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken",
                                       .Radius = 1,
                                       .Speed = 15,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 50,
                                       .RemovableBySpinBlade = false};
    const Span attack = ThreeClips(skill, "attack01_02_ready", "attack01_02_idle", "attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 way : CentredFan((cast.TargetPos() - centre).Normalized(),
                                         {.Count = SectorSummonAmount, .Sector = SummonSectorAngle})) {
            const Vec2 spot = centre + way * SummonDistance;
            Stage& stage = cast.GetStage();
            auto toss = WhileAlive(stage, [&stage, boss = RememberedBoss(cast), spot] {
                const Vec2 from = spot + Vec2{0, 4.5f};
                for (const Vec2 direction : CentredFan((boss.TargetPos() - from).Normalized(), Fan))
                    Fire(stage, boss, Shuriken, from, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
                "Stages/AreaEffects/SengokuNinjaAttack/SengokuNinjaAttack",
                {.Position = spot, .FlipX = way.X > 0, .OnHit = std::move(toss)});
        }
    });
}

void EraMix_BossRaizenSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "attack03_ready", .Repeat = "attack03_idle", .End = "attack03_finish"},
                   .Type = CharacterType::EraMix_ElitePhalanx,
                   .Amount = 2,
                   .HpWeight = 4494,
                   .AttackPowerWeight = 400,
                   .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

}  // namespace

extern const BossRow EraMixRaizenBoss{
    .Name = "EraMix_Raizen",
    .AIType = MonsterAIType::EraMix_BossRaizenAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_BossRaizenCreateHomingObjectReflectionObjectAction",
                EraMix_BossRaizenCreateHomingObjectReflectionObjectAction},
               {"EraMix_BossRaizenSectorFollowUpAttackObjectAction", EraMix_BossRaizenSectorFollowUpAttackObjectAction},
               {"EraMix_BossRaizenSectorProjectileAction", EraMix_BossRaizenSectorProjectileAction},
               {"EraMix_BossRaizenSummonAction", EraMix_BossRaizenSummonAction}}};

// The hard Raizen of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonRaizenHardBoss{
    .Name = "Dungeon_Boss_RaizenHard",
    .AIType = MonsterAIType::Dungeon_Boss_RaizenHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {EraMixRaizenBoss.Skills[0], EraMixRaizenBoss.Skills[1], EraMixRaizenBoss.Skills[2]}};

}  // namespace Vexel
