// The snake druid: four bouncing shots aimed anew each time, six along one line, and a fan of four. It never walks.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr Reflecting Snake{.Type = AreaEffectType::EgyptSnakeDruidReflectionObject,
                           .Radius = 0.25f,
                           .Speed = 10,
                           .LifeTime = 12,
                           .KnockBack = 0.1f};
constexpr const char* Mouth = "s_mouth_r2";
constexpr float SizeUpDuration = 0.75f;

void Launch(const Cast& cast, Vec2 from, Vec2 direction, float damage) {
    GrowIn(Fire(cast, Snake, from, direction, damage).GetNode(), SizeUpDuration);
}

// The chant with shots every period through its loop; the moments of the shots, one a frame at most.
BossSkill::Repeat Volley(BossSkill& skill, int count, float period) {
    const Span begin = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", period * static_cast<float>(count));
    skill.Play("PeriodicExecutionEnd");
    return {.First = begin.End, .Count = count, .Period = period, .OnePerFrame = true};
}

void SnakeDruidProjectileSlowlyFireAction(BossSkill& skill) {
    const float damage = skill.Owner().RangeAttackPower();
    skill.Times(Volley(skill, 4, 0.5f), [damage](Cast& cast, int) {
        const Vec2 mouth = cast.Bone(Mouth);
        Launch(cast, mouth, cast.AimFrom(mouth), damage);
    });
}

// The first shot fixes where and along which line all six leave; while the hero stands on the mouth there is no line
// yet, and each shot looks for one again.
void SnakeDruidProjectileFastFireAction(BossSkill& skill) {
    const float damage = skill.Owner().RangeAttackPower();
    struct Line {
        Vec2 From;
        Vec2 Direction;
    };
    auto line = std::make_shared<Line>();
    skill.Times(Volley(skill, 6, 0.15f), [damage, line](Cast& cast, int) {
        if (line->From == Vec2{})
            line->From = cast.Bone(Mouth);
        if (line->Direction == Vec2{})
            line->Direction = cast.AimFrom(line->From);
        Launch(cast, line->From, line->Direction, damage);
    });
}

// Four over 45 degrees, one more on the clockwise side.
void SnakeDruidProjectileMultiplyFireAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 4, .Sector = 45};
    const float damage = skill.Owner().RangeAttackPower();
    const Span begin = skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.At(begin.End, [damage](Cast& cast) {
        const Vec2 mouth = cast.Bone(Mouth);
        for (const Vec2 direction : FloorFan((cast.TargetPos() - mouth).Normalized(), Fan))
            Launch(cast, mouth, direction, damage);
    });
}

}  // namespace

extern const BossRow SnakeDruidBoss{.Name = "SnakeDruid",
                                    .AIType = MonsterAIType::EgyptSnakeDruidProjectileAI,
                                    .Skills = {{"SlowProjectileSkill", SnakeDruidProjectileSlowlyFireAction},
                                               {"FastProjectileSkill", SnakeDruidProjectileFastFireAction},
                                               {"MultiplyProjectileSkill", SnakeDruidProjectileMultiplyFireAction}},
                                    .Mover = BossMover::Stand};

}  // namespace Vexel
