// The hard Kadirun of the mixed-era chapters: two seconds of black slashes thrown at random inside a wide fan at the
// hero, rings of fire that spiral out from him clockwise, and ten crossbow soldiers called in about the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Every slash aims anew at where the hero is, so the fan follows him.
void EraMix_Boss_KadirunHardSectorRandomProjectileAction(BossSkill& skill) {
    // Interval times count, 0.02 * 100 = 2 s, sets both the length of the dash loop and the span
    // of the firing, so the two stay in step when either number changes. The damage ratio applies
    // to each slash, not to the volley.
    static constexpr float SectorAngle = 150, FireInterval = 0.02f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int FireCount = 100;
    // Static storage keeps this record alive for the callbacks, which use it without a capture
    // long after the function has returned.
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 10,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    const Span ready = skill.Play("attack01_ready");
    skill.Loop("attack01_dash", FireInterval * FireCount);
    skill.Play("attack01_finish");
    // First is the end of the ready clip, which is where the loop begins, so no slash leaves
    // during the wind-up.
    skill.Every({.First = ready.End, .Duration = FireInterval * FireCount, .Period = FireInterval},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    // Half the sector goes to Jitter because the spread is taken to either side of
                    // the aim: 150 / 2 = 75, so with the hero at 0 degrees a slash may leave
                    // anywhere from -75 to 75.
                    Fire(cast, Slash, from, Jitter(cast.AimFrom(from), SectorAngle / 2, cast.Dice()),
                         cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

void EraMix_Boss_KadirunHardSpinMoveObjectAction(BossSkill& skill) {
    // Rings start 0, 0.85, 1.7 and 2.55 s into the loop, whose length is 0.85 * 4 = 3.4 s. Each
    // has eight flames, so these four make 32.
    static constexpr float FireInterval = 0.85f, DAMAGE_COEFFICIENT = 1;
    static constexpr int FireCount = 4;
    // It is the lifetime that ends a ring, not MaxRadius: widening at no more than 9 a second for
    // 15 s from a radius of 1, a flame gets at most 1 + 9 * 15 = 136 out, far short of 9999.
    static constexpr SpiralRing Flames{.Body = "Stages/Projectiles/Fire_Radius1",
                                       .Count = 8,
                                       .AttackRadius = 1,
                                       .LifeTime = 15,
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 60,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 360,
                                                  .MaxRadius = 9999,
                                                  .MaxRadiusUpSpeed = 9,
                                                  .MaxAngleUpSpeed = 90}};
    const Span ready = skill.Play("attack02_start");
    skill.Loop("attack02_idle", FireInterval * FireCount);
    skill.Play("attack02_finish");
    // Mirrored: the rings turn clockwise as they widen.
    skill.Every({.First = ready.End, .Duration = FireInterval * FireCount, .Period = FireInterval},
                [](Cast& cast, int) {
                    // The centre is taken as each ring is fired, so later rings spread from
                    // wherever he is by then.
                    FireSpiralRing(cast, Flames, cast.Center(), true, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                });
}

// The soldiers' circles show from the first frame until they come as the close begins, arriving for its length.
void EraMix_Boss_KadirunHardSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 10;
    // Shared by the marking and the summoning callbacks, so both work from the same record.
    static const SummonRecord Soldier{.Type = CharacterType::EraMix_CrossbowGun,
                                      .HpWeight = 690,
                                      .AttackPowerWeight = 427.5f,
                                      .Strategy = MonsterAIType::ForwardAreaAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span ready = skill.Play("attack03_ready");
    skill.Loop("attack03_ready_idle", SummonTime);
    const Span end = skill.Play("attack03_finish");
    const Cast now = skill.Present();
    // One draw serves both callbacks, each holding its own copy; the circles and the soldiers must
    // use the same points in the same order.
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonAmount, now.Dice());
    // The warning has to end as the close begins. A ready clip of 0.4 s and the wait of 1 s give
    // 1.4 s, which is also end.Start; a clip added between them would have to be added to warnFor
    // too.
    skill.After(skill.Start(), [points, warnFor = ready.Length() + SummonTime](Cast& cast) {
        MarkSummons(cast, Soldier, points, warnFor);
    });
    // Arrival takes the length of the closing clip, so a longer or shorter clip changes it without
    // a number to edit here.
    skill.After(end.Start, [points, arrival = end.Length()](Cast& cast) { Summon(cast, Soldier, points, arrival); });
}

}  // namespace

// Extern gives the constant external linkage, which a namespace-scope const lacks by default. The
// skill names are plain strings paired by hand with their functions, so renaming a function leaves
// its string as it was.
extern const BossRow EraMixKadirunHardBoss{
    .Name = "EraMix_Boss_KadirunHard",
    .AIType = MonsterAIType::EraMix_Boss_KadirunHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {
        {"EraMix_Boss_KadirunHardSectorRandomProjectileAction", EraMix_Boss_KadirunHardSectorRandomProjectileAction},
        {"EraMix_Boss_KadirunHardSpinMoveObjectAction", EraMix_Boss_KadirunHardSpinMoveObjectAction},
        {"EraMix_Boss_KadirunHardSummonAction", EraMix_Boss_KadirunHardSummonAction}}};

}  // namespace Vexel
