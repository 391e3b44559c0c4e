// Illaro: two rings of sixteen stones, a blow that shoves everyone near him away before a ring of slashes, and a run
// that sheds a slash to either side every 0.3 s.
#include <vector>

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                         .Radius = 1.0f,
                         .Speed = 12,
                         .Acceleration = 1,
                         .KnockBack = 0.1f,
                         .AliveDistance = 50,
                         .RemovableBySpinBlade = false};

// The wind-up, hold and throw twice over; each ring leaves at the hit of the wind-up, the second one turned by a whole
// spacing, so that both fly along the same sixteen ways.
void IllaroCircleProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 2, ProjectileAmount = 16;
    static constexpr float AttackToRotationAngle = 22.5f, DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    for (int k = 0; k < AttackCount; ++k) {
        const Span ready = skill.Play("attack03_ready");
        skill.Play("attack03_idle");
        skill.Play("attack03_finish");
        skill.After(ready.Hit(), [k](Cast& cast) {
            const float extra = AttackToRotationAngle * static_cast<float>(k);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = extra}))
                Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

// A circle of 7 round him until the blow; everyone in it then is hit and carried 15 units away from him, and a ring
// of sixteen slashes follows.
void IllaroKnobackAttackAction(BossSkill& skill) {
    // The push carries them at 50 a second for 0.3 s.
    static constexpr float AttackRadius = 7;
    static constexpr float DAMAGE_COEFFICIENT = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 16;
    skill.Play("attack02_ready");
    skill.Play("attack02_ready_idle");
    const Span attack = skill.Play("attack02_finish");
    skill.After(skill.Start(), [&skill, warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), AttackRadius, warnFor);
        skill.Face(cast.TargetCenter() - cast.Center());
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        std::vector<Character*> near;
        cast.GetStage().FindAliveCharactersInArea(ToEnemyAlliance(cast.Owner().Alliance()),
                                                  CircularTargetArea(centre, AttackRadius), near);
        for (Character* character : near) {
            PushAway(cast, *character, centre, character->CenterPos());
            character->Hitted(cast.GetStage(), &cast.Owner(), cast.SpecialAttack() * DAMAGE_COEFFICIENT, false, {},
                              character->Pos(), "");
        }
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// 1.5 s at 20; every 0.3 s of the run, none at its end, a slash to its right that spin blades cannot cut and one to
// its left that they can.
void IllaroDashProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Straight LeftSlash = [] {
        Straight slash = Slash;
        slash.RemovableBySpinBlade = true;
        return slash;
    }();
    skill.Dash({.Speed = 20,
                .Duration = 1.5f,
                .Ready = "attack01_ready",
                .Move = "attack01_dash",
                .Landing = "attack01_finish",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = 0.3f,
                .Shot = [](Cast& cast, Vec2 way) {
                    const float damage = cast.RangeAttack() * DAMAGE_COEFFICIENT;
                    Fire(cast, Slash, cast.Center(), way.Rotated(-90), damage);
                    Fire(cast, LeftSlash, cast.Center(), way.Rotated(90), damage);
                }});
}

}  // namespace

extern const BossRow IllaroBoss{.Name = "Inca_BossIllaro",
                                .AIType = MonsterAIType::IncaIllaroAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"IllaroCircleProjectileAction", IllaroCircleProjectileAction},
                                           {"IllaroKnobackAttackAction", IllaroKnobackAttackAction},
                                           {"IllaroDashProjectileAction", IllaroDashProjectileAction}}};

}  // namespace Vexel
