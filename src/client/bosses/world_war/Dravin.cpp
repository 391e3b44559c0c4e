// Dravin: a plain dash at the hero and three volleys of spiralling blades; his hard twin adds a ring of explosions
// round the hero.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/world_war/WorldWarSkills.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The ring, at the hit of the attack.
void DravinCircleAreaEffectAction(BossSkill& skill) {
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), RingOfBlastsAroundTarget);
}

// He hurts only by running into the hero.
void DravinDashAction(BossSkill& skill) {
    skill.Dash({.Speed = 20, .Duration = 1, .WarnsAtFirstFrame = true});
}

}  // namespace

// At the attack's three hits, six blades leave his centre in pairs from three points 1 unit out, 120° apart, the
// two of a pair spiralling out in opposite senses; each volley starts a sixth of a turn on from the last.
void DravinSpinAreaEffectAction(BossSkill& skill) {
    static constexpr int FireAmount = 6;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr SpiralParameters Blade{.StartRadius = 1,
                                            .RadiusUpSpeed = 3,
                                            .AngleUpSpeed = 45,
                                            .RadiusUpAcceleration = 1,
                                            .AngleUpAcceleration = 1,
                                            .BodyRotatingSpeed = 720};
    const Span attack = SingleExecution(skill);
    const char* hits[] = {"hit1", "hit2", "hit3"};
    for (int volley = 0; volley < 3; ++volley)
        skill.After(attack.Event(hits[volley]), [volley](Cast& cast) {
            for (int i = 0; i < FireAmount; ++i) {
                SpiralParameters spiral = Blade;
                spiral.StartAngle = 60.0f * static_cast<float>(i);
                CreateSpinMoveObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                       .Type = AreaEffectType::DravinSpinObject,
                                                       .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                       .StartPosition = cast.Center(),
                                                       .LifeTime = 10,
                                                       .AttackRadius = 0.9f,
                                                       .Spiral = (i + volley) % 2 == 0 ? spiral : spiral.Mirrored()});
            }
        });
}

extern const BossRow DravinBoss{
    .Name = "WorldWar_Dravin",
    .AIType = MonsterAIType::WorldWar_DravinAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DravinDashAction", DravinDashAction}, {"DravinSpinAreaEffectAction", DravinSpinAreaEffectAction}}};

extern const BossRow DravinHardBoss{.Name = "WorldWar_DravinHard",
                                    .AIType = MonsterAIType::WorldWar_DravinHardAI,
                                    .Family = BossFamily::StaticList,
                                    .Skills = {{"DravinDashAction", DravinDashAction},
                                               {"DravinSpinAreaEffectAction", DravinSpinAreaEffectAction},
                                               {"DravinCircleAreaEffectAction", DravinCircleAreaEffectAction}}};

}  // namespace Vexel
