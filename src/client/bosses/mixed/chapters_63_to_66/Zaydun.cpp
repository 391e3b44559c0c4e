// Zaydun of the mixed-era chapters: three waves of ten sand zones about him,
// a boomerang that raises ten zones about its far point, seven quick volleys of seven arrows along one aim, and two
// elite ballistas beside him. He stands where he is between skills.
#include <memory>
#include <optional>

#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/Log.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr SandBurst Sand{
    .SandIndicatorDuration = 1, .SandAttackPeriod = 0.5f, .SandLifeTime = 7, .SandObjectRadius = 2};

// Zones at uniform points of the disc about the centre, which is read anew for each; nothing keeps them in the arena.
template <typename Centre>
void SandAbout(Cast& cast, Centre centre, float distance) {
    static constexpr int AreaEffectAmount = 10;
    for (int i = 0; i < AreaEffectAmount; ++i)
        SandField(cast, Sand, centre() + cast.Dice().InsideUnitCircle() * distance);
}

// A wave as the wind-up ends and every half second after, three in all, within 16 of him.
void EraMixZaydunMultiRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AttackCount = 3;
    static constexpr float AttackDelay = 0.5f, CreateAreaEffectDistance = 16;
    const Span ready = skill.Play("attack01_05_ready");
    skill.Loop("attack01_05_ready_idle", AttackDelay * AttackCount);
    skill.Play("attack01_05_finish");
    skill.Times({.First = ready.End, .Count = AttackCount, .Period = AttackDelay, .Strict = true}, [](Cast& cast, int) {
        SandAbout(
            cast, [&cast] { return cast.Center(); }, CreateAreaEffectDistance);
    });
}

// The boomerang turns 15 units out, at the hero's feet as thrown; half its flight later ten zones rise within 10 of
// where it is. Its place is kept as it flies, so the zones rise about its last place even if it is gone by then, and
// never about whatever its pool has made of it since. They come only while the skill runs: when less than a second of
// the attack and finish is left after the throw, none rise.
void EraMixZaydunBoomerangAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BoomerangDuration = 2, BoomerangSpeed = 15, BoomerangRadius = 2,
                           BoomerangRotateSpeed = 720, CreateDistance = 10;
    skill.Play("attack02_ready");
    skill.Play("attack02_ready_idle");
    const Span attack = skill.Play("attack02");
    skill.Play("attack02_finish");
    auto boomerangAt = std::make_shared<std::optional<Vec2>>();
    skill.After(attack.Hit(), [boomerangAt](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& boomerang = CreateBoomerangObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Type = AreaEffectType::EraMixZaydunBoomerangObject,
                              .Duration = BoomerangDuration,
                              .StartPosition = from,
                              .EndPosition = from + cast.AimFrom(from) * (BoomerangSpeed * BoomerangDuration * 0.5f),
                              .Damage = cast.RangeAttack() * DAMAGE_COEFFICIENT,
                              .AttackRadius = BoomerangRadius,
                              .RotatingSpeed = BoomerangRotateSpeed});
        *boomerangAt = boomerang.Position();
        RideDuring(cast, boomerang, cast.Now, BoomerangDuration, [boomerangAt](Cast&, Vec2 at) { *boomerangAt = at; });
    });
    skill.After(
        attack.Hit() + BoomerangDuration * 0.5f,
        [boomerangAt](Cast& cast) {
            if (!*boomerangAt) {
                Log::I().Error("패턴이 잘못되었습니다. 확인이 필요합니다.");
                return;
            }
            SandAbout(
                cast, [boomerangAt] { return **boomerangAt; }, CreateDistance);
        },
        LateStep::Dropped);
}

// Seven volleys 0.05 s apart from the attack's hit, all along the first volley's aim but each from where he stands.
// The skill ends with the attack clip, so a hit late in a short clip leaves the last volleys still to come, and they
// are lost.
void EraMixZaydunSectorMultiProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 7;
    static constexpr float DAMAGE_COEFFICIENT = 1, FireDelay = 0.05f;
    static constexpr FanShape Fan{.Count = 7, .Sector = 120};
    static constexpr Straight Arrow{.Body = "Stages/Projectiles/ArrowRadius0_3",
                                    .Radius = 0.3f,
                                    .Speed = 10,
                                    .Acceleration = 20,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack03_ready");
    skill.Play("attack03_ready_idle");
    const float hit = skill.MeasureHit("attack03");
    const Span attack = skill.Loop("attack03", skill.Measure("attack03"));
    auto fireDirection = std::make_shared<Vec2>();
    skill.Times({.First = attack.Start + hit,
                 .Count = FireCount,
                 .Period = FireDelay,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [fireDirection](Cast& cast, int) {
                    if (fireDirection->SqrMagnitude() < 1e-10f)
                        *fireDirection = cast.AimFromCenter();
                    for (const Vec2 direction : CentredFan(*fireDirection, Fan))
                        Fire(cast, Arrow, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                });
}

// A ballista 5 to his left and one 5 to his right, or above or below him where a side lies beyond the arena.
void EraMixZaydunSummonAction(BossSkill& skill) {
    static constexpr float SummonAnimationDuration = 0.5f;
    static const SummonRecord Ballista = [] {
        SummonRecord ballista =
            BesideRecord(CharacterType::EraMix_EliteBallista, 3444, 312.5f, "Stages/ETCEffects/SummonSmokeChapter4");
        ballista.Strategy = MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI;
        return ballista;
    }();
    SummonBeside(skill, Ballista, Ballista, SummonAnimationDuration,
                 {.Ready = "attack02_ready", .Repeat = "attack02", .End = "attack02_finish"});
}

}  // namespace

extern const BossRow EraMixZaydunBoss{
    .Name = "EraMix_Zaydun",
    .AIType = MonsterAIType::EraMix_ZaydunAI,
    .Family = BossFamily::StaticList,
    .FirstWait = 1,
    .CoolTime = 2,
    .Skills = {{"EraMixZaydunMultiRandomAreaEffectAction", EraMixZaydunMultiRandomAreaEffectAction},
               {"EraMixZaydunBoomerangAreaEffectAction", EraMixZaydunBoomerangAreaEffectAction},
               {"EraMixZaydunSectorMultiProjectileAction", EraMixZaydunSectorMultiProjectileAction},
               {"EraMixZaydunSummonAction", EraMixZaydunSummonAction}},
    .Mover = BossMover::Stand};

// The hard Zaydun of the dungeon's vault: all but the ballistas, and a short rest.
extern const BossRow DungeonZaydunHardBoss{
    .Name = "Dungeon_Boss_ZaydunHard",
    .AIType = MonsterAIType::Dungeon_Boss_ZaydunHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.5f,
    .Skills = {EraMixZaydunBoss.Skills[0], EraMixZaydunBoss.Skills[1], EraMixZaydunBoss.Skills[2]},
    .Mover = BossMover::Stand};

}  // namespace Vexel
