// The head miner of the mixed-era chapters: eight bombs round the hero that burst into rings of fireballs, four gold
// boomerangs that turn on the hero off the walls and fly home, three great gold balls that bounce and burst, and from
// his first idle moment six gold blades that circle him and shove away whoever they touch.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// All throws at once as the call ends; each bomb lands within 7 of where the hero stands and bursts into six
// fireballs of the boss's special power where it blows up.
void EraMix_Boss_HeadMinerBombThrowAction(BossSkill& skill) {
    // The constants are static because the callbacks below run later and use them without
    // capturing them. A plain local would have to be captured, and would be gone by the time a
    // step or a burst falls due.
    static constexpr float RepeatDuration = 1, BombDamageCoefficient = 1, BombThrowRadius = 7, BombAttackRadius = 2,
                           BombExplosionWaitDuration = 1.5f, ProjectileDamageCoefficient = 0.5f;
    static constexpr int BombThrowCount = 1, BombThrowAmount = 8, CircleFireAmount = 6;
    // At its starting speed of 12 a fireball needs 5 s to cover its 60 of distance, a little less
    // as it gains speed. One call looses 8 x 6 = 48 of them.
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 12,
                                       .Acceleration = 0.1f,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 60,
                                       .RemovableBySpinBlade = false};
    // This clip's end is the moment of the throw; the two clips after it only fill the time while
    // the bombs are in the air.
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Stretch("SummonExecutionRepeat", RepeatDuration);
    skill.Play("SummonExecutionEnd");
    // Every pass books its step for the same begin.End, so a higher count would stack more bombs
    // on one moment, not spread them out over the stretched clip.
    for (int i = 0; i < BombThrowCount; ++i)
        skill.After(begin.End, [](Cast& cast) {
            for (int bomb = 0; bomb < BombThrowAmount; ++bomb) {
                const Vec2 around = cast.TargetPos();
                // The draw is made in a disc of radius 1 and then scaled: a draw of (0.6, 0) lands
                // 4.2 to the hero's right. Each bomb has its own draw, so two may land close
                // together.
                const Vec2 landing =
                    around + PointInDisc({0, 0}, 1, DiscSpread::Uniform, cast.Dice()) * BombThrowRadius;
                // The wait given to the bomb and the time of the burst below come from the same
                // constant. They must stay equal, or the fireballs would leave before or after the
                // blast.
                auto& thrown = Throw(cast, Lobbed{.AttackRadius = BombAttackRadius, .Wait = BombExplosionWaitDuration},
                                     cast.Center(), landing, cast.SpecialAttack() * BombDamageCoefficient);
                // The burst comes 1.5 s after the throw, while the stretched clip ends after 1 s,
                // so the skill may well be over by then. The callback therefore works from the
                // stage and the remembered boss it is handed and must not capture the cast.
                RideAtRemembering(cast, thrown, {cast.Now + BombExplosionWaitDuration},
                                  [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                      for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                                          Fire(stage, boss, Fireball, at, direction,
                                               boss.SpecialAttack() * ProjectileDamageCoefficient);
                                  });
            }
        });
}

// At -75, -25, 25 and 75 degrees about the way to the hero's centre.
void EraMix_Boss_HeadMinerReflectionHomingBoomerangAction(BossSkill& skill) {
    static constexpr int SectorFireAmount = 4;
    // The first angle is half the whole spread, 3 gaps x 50 / 2 = 75, to the left of zero. A new
    // count or step needs a new first angle, or the fan leans to one side. With an even count none
    // flies straight along the aim.
    static constexpr float FiringAngle = 50, BeginAngle = -75, ReflectionHomingBoomerangDamageCoefficient = 1;
    static constexpr float ReflectionHomingBoomerangRadius = 0.5f, ReflectionHomingBoomerangSpeed = 9,
                           ReflectionHomingBoomerangRotateSpeed = 720, ReflectionHomingBoomerangAttackPeriod = 0.5f;
    static constexpr int ReflectionHomingBoomerangReflectionCount = 5;
    static constexpr HomingBoomerang Boomerang{.Radius = ReflectionHomingBoomerangRadius,
                                               .Speed = ReflectionHomingBoomerangSpeed,
                                               .RotateSpeed = ReflectionHomingBoomerangRotateSpeed,
                                               .ReflectionCount = ReflectionHomingBoomerangReflectionCount,
                                               .AttackPeriod = ReflectionHomingBoomerangAttackPeriod,
                                               .Body = "Stages/Projectiles/GoldSmallProjectileRadius0_5"};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction :
             Arc((cast.TargetCenter() - from).Normalized(), SectorFireAmount, BeginAngle, FiringAngle))
            Throw(cast, Boomerang, from, direction, cast.SpecialAttack() * ReflectionHomingBoomerangDamageCoefficient);
    });
}

// Aimed at the hero's feet, not the centre.
void EraMix_Boss_HeadMinerSectorReflectionSplitObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 3, .Sector = 80};
    static constexpr float ReflectionObjectDamageCoefficient = 1, SplitedObjectDamageCoefficient = 0.2f;
    // At speed 10 a ball covers about 80 in its 8 s if nothing bursts it sooner. Unlike the bombs'
    // fireballs, its shards have the spin blade flag set.
    static constexpr Splitting GoldBall{.Radius = 1,
                                        .Speed = 10,
                                        .RotateSpeed = 720,
                                        .LifeTime = 8,
                                        .Shards = {.Amount = 8,
                                                   .Radius = 0.5f,
                                                   .Speed = 15,
                                                   .Acceleration = 0.1f,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 45,
                                                   .RemovableBySpinBlade = true,
                                                   .Body = "Stages/Projectiles/GoldSmallProjectileRadius0_5"},
                                        .Body = "Stages/Projectiles/GoldBigProjectile"};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        // The first damage is the ball's, the second that of each shard. Both are worked out at
        // the throw, so a later change in the boss's power doesn't reach the shards; all eight
        // together carry 1.6 times his special power.
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, GoldBall, from, direction, cast.SpecialAttack() * ReflectionObjectDamageCoefficient,
                 cast.SpecialAttack() * SplitedObjectDamageCoefficient);
    });
}

// Every frame of its life a blade stuns whoever is within its radius for 0.2 s and shoves them straight away from
// the boss's centre at 5 a second.
void EraMix_Boss_HeadMinerSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.5f, SpinBladePushPower = 5, SpinBladeMaxRadius = 3;
    static constexpr const char* SpinBladeBodyPath = "Stages/Projectiles/GoldSmallProjectileRadius0_5";
    skill.Stretch("idle", WaitDuration);
    // Halfway through the idle clip, 0.25 s after the skill starts.
    skill.After(skill.Start() + WaitDuration * 0.5f, [](Cast& cast) {
        SpinBladeRing blades = SixCirclingBlades(SpinBladeBodyPath, SpinBladeMaxRadius);
        // Set before the ring is handed over on the next line, since the helper is given only the
        // body and the radius.
        blades.PushPower = SpinBladePushPower;
        CircleSpinBlades(cast, blades);
    });
}

// The row below keeps this object's address, so it has to live as long as the row does. It stays
// out of the row's skill list and is reached only as the opening.
const SkillDefinition SpinBlade{"EraMix_Boss_HeadMinerSpinBladeAction", EraMix_Boss_HeadMinerSpinBladeAction};

}  // namespace

// A const at namespace scope is private to its file unless declared extern, which is what lets
// other files refer to this row.
extern const BossRow EraMixHeadMinerBoss{
    .Name = "EraMix_Boss_HeadMiner",
    .AIType = MonsterAIType::EraMix_Boss_HeadMinerAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMix_Boss_HeadMinerReflectionHomingBoomerangAction",
                EraMix_Boss_HeadMinerReflectionHomingBoomerangAction},
               {"EraMix_Boss_HeadMinerSectorReflectionSplitObjectAction",
                EraMix_Boss_HeadMinerSectorReflectionSplitObjectAction},
               {"EraMix_Boss_HeadMinerBombThrowAction", EraMix_Boss_HeadMinerBombThrowAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
