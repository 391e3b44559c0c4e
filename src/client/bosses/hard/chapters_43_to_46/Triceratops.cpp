// The hard triceratops: three rings of sixteen thorns from its horn that turn into spirals, and two charges at the
// hero, the second ending in eight black thorns that hunt it.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"

namespace Vexel {
namespace {

// The rings 0.3 s apart from the hit, each 5 degrees on; the skill lasts at least until the last one.
void EraHard_Boss_TriceratopsCircularFireProjectileAction(BossSkill& skill) {
    // Sixteen thorns over a full circle stand 22.5 degrees apart. Three turns of 5 degrees stay
    // inside that gap, so no ring repeats the lines of an earlier one and the arms of the spiral
    // stay distinct.
    static constexpr int ProjectileFireCount = 3, ProjectileAmount = 16;
    static constexpr float ProjectileFireAngleSpacing = 5, ProjectileFireDelay = 0.3f;
    static constexpr Straight Thorn{.Body = "Stages/Projectiles/fx_thorn_misile", .Radius = 0.3f, .Speed = 7};
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    // The time allowed for the rings is counted from the hit, not from the end of the clip: 0.3 *
    // 3 puts it 0.9 s after the hit.
    const float last = attack.Hit() + ProjectileFireDelay * ProjectileFireCount;
    // End and last are points on the skill's timeline while SetLength wants a duration, hence the
    // subtraction of the start. With a start of 0, a hit at 2 and an end at 2.5, last is 2.9 and
    // so is the length.
    skill.SetLength(std::max(attack.End, last) - skill.Start());
    // The idle clip fills the time between the end of the attack clip and the last ring, 0.4 s in
    // that example. A clip that already runs long enough skips it, so a zero or negative loop is
    // never asked for.
    if (last > attack.End)
        skill.Loop("idle", last - attack.End);
    skill.Times({.First = attack.Hit(), .Count = ProjectileFireCount, .Period = ProjectileFireDelay, .Strict = true},
                [](Cast& cast, int ring) {
                    // The ring starts from straight up rather than from the hero, and an index of
                    // 0, 1 or 2 turns it by 0, 5 or 10 degrees.
                    const Vec2 centre = Vec2{0, 1}.Rotated(ProjectileFireAngleSpacing * static_cast<float>(ring));
                    // The bone is read again for each ring, so a ring starts from where the bone
                    // is then.
                    CreateMultipleProjectile(cast.GetStage(),
                                             {.BodyResourcePath = Thorn.Body,
                                              .SpawnPosition = cast.Bone("power"),
                                              .Setup = SetupOf(cast, Thorn, centre, cast.RangeAttack())},
                                             ProjectileAmount, 360);
                });
}

// Each charge takes its way at its first frame; only the second ends in the thorns.
void EraHard_Boss_TriceratopsDoubleDashFireHomingProjectileAction(BossSkill& skill) {
    static constexpr float DashSpeed = 20, DashDuration = 0.5f, HomingProjectileCreateDistance = 2;
    static constexpr Homing BlackThorn{
        .Body = "Stages/Projectiles/BlackThorn_Radius0_4", .Radius = 0.4f, .Speed = 8, .HomingPower = 2, .LifeTime = 8};
    // Both charges share this record, so a change to speed, duration or clips here applies to the
    // two of them.
    const DashRecord charge{.Speed = DashSpeed,
                            .Duration = DashDuration,
                            .Ready = "attack_ready2",
                            .Move = "attack",
                            .Landing = "attack_randing",
                            .Warning = DashWarning::None,
                            .WarnsAtFirstFrame = true};
    skill.Dash(charge);
    // The second charge is a copy that differs only in its move clip; the first record stays as it
    // was.
    DashRecord second = charge;
    second.Move = "attack2";
    const DashSpan run = skill.Dash(second);
    // Only the second charge's span is kept, since the thorns wait for its end. His centre is read
    // in that later step, so they surround the place he has reached.
    skill.After(run.End, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = 8}))
            Fire(cast, BlackThorn, centre + direction * HomingProjectileCreateDistance, direction,
                 cast.SpecialAttack() * 0.5f);
    });
}

}  // namespace

extern const BossRow HardTriceratopsBoss{.Name = "EraHard_Boss_Triceratops",
                                         .AIType = MonsterAIType::EraHard_Boss_TriceratopsAI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 1,
                                         .Skills = {{"EraHard_Boss_TriceratopsDoubleDashFireHomingProjectileAction",
                                                     EraHard_Boss_TriceratopsDoubleDashFireHomingProjectileAction},
                                                    {"EraHard_Boss_TriceratopsCircularFireProjectileAction",
                                                     EraHard_Boss_TriceratopsCircularFireProjectileAction}}};

}  // namespace Vexel
