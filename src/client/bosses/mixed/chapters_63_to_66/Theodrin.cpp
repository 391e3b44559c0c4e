// Theodrin of the mixed-era chapters and his hard self. Theodrin: three fire pillars on the hero half a second apart
// while flames play over him, two short charges that each send a great slash on to split into six, sixteen sand zones
// about the arena, and twelve Greek archers. The hard one keeps the pillars and the charges, and adds a great
// fireball that bounces about for 12 s spraying rings, a ring of eight weaving slashes, and six fire blades that
// circle him from his first idle moment.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/GreatFireball.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The flames laid over him through the three "attack03" clips, facing his way, the finish queued after the hold;
// taken as the skill begins and given back however it ends.
void Flames(BossSkill& skill, float hold) {
    Engine::Node& flames =
        skill.HoldOnBoss("Stages/Characters/SkeletalSkeletons/Crusades/Crusades_Theodrin/Crusades_Theodrin_eff");
    flames.SetActive(true);
    auto& rig = flames.GetComponent<Engine::Rig>();
    rig.SetAnimation(0, "attack03_ready_eff", false);
    rig.AddAnimation(0, "attack03_ready_idle_eff", true, 0);
    rig.AddAnimation(0, "attack03_finish_eff", false, hold);
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(skill.Owner().AnimationController()).Body().ScaleX;
    skill.Guard([&rig] { rig.SetEmptyAnimation(0); });
}

// Each pillar strikes where the hero stands as it is raised, warned for a second, and burns for 2 s. The skill
// lasts the wind-up, the three half seconds and the finish, however long the held clip is.
void EraMixTheodrinCircleAreaEffectAction(BossSkill& skill) {
    static constexpr int FireAmount = 3;
    static constexpr float FireDelay = 0.5f, IndicatorDuration = 1, FireAttackRadius = 2.5f, BurnDuration = 2,
                           DAMAGE_COEFFICIENT = 1, BURNDAMAGE_COEFFICIENT = 0.2f;
    const Span begin = skill.Play("attack03_ready");
    skill.Loop("attack03_ready_idle", FireDelay * FireAmount);
    skill.Play("attack03_finish");
    Flames(skill, FireDelay * FireAmount);
    skill.Times({.First = begin.End, .Count = FireAmount, .Period = FireDelay, .Strict = true}, [](Cast& cast, int) {
        CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                           .Position = cast.TargetPos(),
                                                           .Delay = 0,
                                                           .IndicatorDuration = IndicatorDuration,
                                                           .Radius = FireAttackRadius,
                                                           .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                           .BurnDamage = cast.SpecialAttack() * BURNDAMAGE_COEFFICIENT,
                                                           .BurnDuration = BurnDuration});
    });
}

// As each charge stops, a great slash flies on the way it went, and after 20 units (or at the arena's edge) splits
// into six.
void EraMixTheodrinMultiDashSplitObjectAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 17, DashDuration = 0.3f, SPLITOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Slash{.Radius = 2.5f,
                                     .Speed = 10,
                                     .Bounces = false,
                                     .AliveDistance = 20,
                                     .Shards = {.Amount = 6,
                                                .Radius = 1,
                                                .Speed = 15,
                                                .Acceleration = 1,
                                                .KnockBack = 0.1f,
                                                .AliveDistance = 100,
                                                .RemovableBySpinBlade = true,
                                                .Body = "Stages/Projectiles/BlackSlash_Radius1"},
                                     .Body = "Stages/Projectiles/BlackSlash_Radius2_5"};
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
        skill.After(run.End, [way = run.Direction](Cast& cast) {
            Fire(cast, Slash, cast.Center(), *way, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
        });
    }
}

// Sixteen zones at once on spread-out points of the arena, hurting four times a second for 7 s after a second's
// warning, slowing nobody.
void EraMixTheodrinRandomMultiAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 16;
    static constexpr float AreaEffectRadius = 2;
    static constexpr SandBurst Sand{
        .SandIndicatorDuration = 1, .SandAttackPeriod = 0.25f, .SandLifeTime = 7, .SandObjectRadius = AreaEffectRadius};
    skill.Play("attack01_ready");
    skill.Play("attack01_ready_idle");
    skill.Play("attack01_finish");
    std::vector<Vec2> dropPositions = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.After(skill.Start(), [dropPositions = std::move(dropPositions)](Cast& cast) {
        for (const Vec2 at : dropPositions)
            SandField(cast, Sand, at);
    });
}

// Twelve archers at points drawn over the whole arena, warned of from the start; they appear for as long as the
// finish lasts.
void EraMixTheodrinSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 12;
    static constexpr float SummonTime = 1;
    static const SummonRecord Archer{.Type = CharacterType::EraMix_GreekArcher,
                                     .HpWeight = 2444,
                                     .AttackPowerWeight = 320,
                                     .Strategy = MonsterAIType::ShieldMultipleHorizontalRangeAttackAI,
                                     .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span ready = skill.Play("attack01_ready");
    skill.Loop("attack01_ready_idle", SummonTime);
    const Span end = skill.Play("attack01_finish");
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Archer, points, warnFor);
    });
    skill.After(ready.End + SummonTime,
                [points, appear = end.Length()](Cast& cast) { Summon(cast, Archer, points, appear); });
}

// The fireball leaves at the middle of the throw; its rings come from a second after it, eleven in all.
void EraMix_Boss_TheodrinHardCircleFireProjectileReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectSpeed = 6, ReflectionObjectLifeTime = 12, FireInterval = 1;
    skill.Play("attack02_ready");
    skill.Play("attack02_ready_idle");
    const Span attack = skill.Play("attack02");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        ThrowGreatFireball(cast, {.Speed = ReflectionObjectSpeed,
                                  .LifeTime = ReflectionObjectLifeTime,
                                  .FirstRing = FireInterval,
                                  .RingPeriod = FireInterval});
    });
}

// The flamed clips of the hard one's own skills: the hold counts at its full length in the skill's, but the finish
// cuts in after half a second, when the attack comes.
constexpr float WaitDuration = 0.5f;

// The moment of the attack. With the spin blades the hold loops and the finish plays once; with the slashes the hold
// plays once, resting on its last frame when it is short, and the finish loops to the skill's end.
float FlamedClips(BossSkill& skill, bool finishLoops) {
    const Span ready = skill.Play("attack03_ready");
    const float hold = skill.Measure("attack03_ready_idle"), finish = skill.Measure("attack03_finish");
    if (finishLoops) {
        skill.PlayFor("attack03_ready_idle", WaitDuration);
        skill.Loop("attack03_finish", hold - WaitDuration + finish);
    } else {
        skill.Loop("attack03_ready_idle", WaitDuration);
        skill.Play("attack03_finish");
    }
    skill.SetLength(ready.Length() + hold + finish);
    Flames(skill, WaitDuration);
    return ready.End + WaitDuration;
}

void EraMix_Boss_TheodrinHardSpinBladeAction(BossSkill& skill) {
    skill.After(FlamedClips(skill, false), [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/Fire_Radius0_5", 3.5f));
    });
}

// Eight slashes from his centre along the ring, weaving as they go.
void EraMix_Boss_TheodrinHardWaveProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float WaveProjectileDamageRatio = 1;
    static constexpr Wave Slash{.Flight = {.Body = "Stages/Projectiles/RedSlashObject_Radius1",
                                           .Radius = 1,
                                           .Speed = 12,
                                           .Acceleration = 1,
                                           .KnockBack = 0.1f,
                                           .AliveDistance = 20,
                                           .RemovableBySpinBlade = false},
                                .Frequency = 6,
                                .Amplitude = 1};
    skill.After(FlamedClips(skill, true), [](Cast& cast) {
        Fire(cast, {.Bullet = Slash, .Shape = {.Count = CircleFireAmount}}, cast.Center(),
             cast.RangeAttack() * WaveProjectileDamageRatio);
    });
}

const SkillDefinition HardSpinBlade{"EraMix_Boss_TheodrinHardSpinBladeAction", EraMix_Boss_TheodrinHardSpinBladeAction};

}  // namespace

extern const BossRow EraMixTheodrinBoss{
    .Name = "EraMix_Theodrin",
    .AIType = MonsterAIType::EraMix_TheodrinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMixTheodrinMultiDashSplitObjectAction", EraMixTheodrinMultiDashSplitObjectAction},
               {"EraMixTheodrinCircleAreaEffectAction", EraMixTheodrinCircleAreaEffectAction},
               {"EraMixTheodrinRandomMultiAreaEffectAction", EraMixTheodrinRandomMultiAreaEffectAction},
               {"EraMixTheodrinSummonAction", EraMixTheodrinSummonAction}}};

extern const BossRow EraMixTheodrinHardBoss{
    .Name = "EraMix_Boss_TheodrinHard",
    .AIType = MonsterAIType::EraMix_Boss_TheodrinHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_Boss_TheodrinHardWaveProjectileAction", EraMix_Boss_TheodrinHardWaveProjectileAction},
               {"EraMix_Boss_TheodrinHardCircleFireProjectileReflectionObjectAction",
                EraMix_Boss_TheodrinHardCircleFireProjectileReflectionObjectAction},
               {"EraMixTheodrinMultiDashSplitObjectAction", EraMixTheodrinMultiDashSplitObjectAction},
               {"EraMixTheodrinCircleAreaEffectAction", EraMixTheodrinCircleAreaEffectAction}},
    .Opening = &HardSpinBlade};

}  // namespace Vexel
