// The hard assault leader: a charge that drops five sand patches about him halfway, six patches spread over the
// stage on cells that share no edge, and three fans of red slashes, each aimed anew.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// Settings for one sand patch, shared by both patch skills. Each of them names only its Radius, so
// the warning of 1 s, the attack period of 0.25 s and the life of 5 s come from here, and changing
// one of these defaults changes both skills. Radius defaults to 0, so a new user of the struct has
// to set it.
struct SandPatch {
    float Radius = 0;
    float IndicatorDuration = 1;
    float AttackPeriod = 0.25f;
    float LifeTime = 5;
};
// Damage is worked out from the cast handed in, at the moment the patch is laid, not when the
// skill is queued.
void LaySand(Cast& cast, const SandPatch& patch, Vec2 at) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                 .IndicatorDuration = patch.IndicatorDuration,
                                                 .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                 .AttackPeriod = patch.AttackPeriod,
                                                 .LifeTime = patch.LifeTime,
                                                 .ObjectRadius = patch.Radius,
                                                 .Position = at});
}

// Half a second into the run, each patch within 10 of his middle, overlapping or outside the arena as they fall.
void AssaultLeaderHardDashAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 5;
    static constexpr float AreaEffectCreateDistance = 10, AreaEffectCreateAt = 0.5f;
    static constexpr float DashDuration = 1, DashSpeed = 15;
    static constexpr SandPatch Patch{.Radius = 2};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    // The time counts from the start of the run, not of the skill, so the wind-up's length does
    // not shift it. At 15 units a second, 0.5 s puts the drop about 7.5 units into the charge. His
    // middle is read inside the callback, so the patches fall around where he is by then.
    skill.After(run.Start + AreaEffectCreateAt, [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i)
            LaySand(cast, Patch,
                    PointInDisc(cast.Center(), AreaEffectCreateDistance, DiscSpread::Uniform, cast.Dice()));
    });
}

// The grid covers the middle 90 % of the stage's own area, not the fence, in cells twice the patch's radius.
void AssaultLeaderHardRandomAreaEffectsAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 6;
    static constexpr SandPatch Patch{.Radius = 2.5f};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const auto& data = cast.GetStage().StaticData();
        // The grid is centred on the origin: a stage 20 wide and 40 high gives one of 18 by 36,
        // leaving 1 unit free at each side and 2 at top and bottom.
        const Rect grid = Rect::FromCenter({}, Vec2{data.Width, data.Height} * 0.9f);
        // A patch of radius 2.5 is 5 across, exactly the cell size passed here. Change the radius
        // and the cells follow.
        for (const Vec2 at : ScatteredOnGrid(grid, AreaEffectAmount, Patch.Radius, 2 * Patch.Radius, cast.Dice()))
            LaySand(cast, Patch, at);
    });
}

void AssaultLeaderHardSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int FireCount = 3;
    static constexpr FanShape Fan{.Count = 3, .Sector = 75};
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 18,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 54,
                                    .RemovableBySpinBlade = false};
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.LoopTimes("AreaAttack", FireCount);
    skill.Play("AreaAttackEnd");
    // The callback runs once for each of the three loops, so nine slashes leave in all. The hit's
    // number is ignored because the fans differ only in aim. Damage comes from the range attack
    // here, while the sand patches use the special attack.
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Slash, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

// A const at namespace scope is private to its file by default; extern gives the row external
// linkage so that other files can refer to it, while the skill functions stay in the unnamed
// namespace.
extern const BossRow AssaultLeaderHardBoss{
    .Name = "AssaultLeaderHard",
    .AIType = MonsterAIType::EarthGuardian_AssaultLeaderHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"AssaultLeaderHardDashAreaEffectAction", AssaultLeaderHardDashAreaEffectAction},
               {"AssaultLeaderHardRandomAreaEffectsAction", AssaultLeaderHardRandomAreaEffectsAction},
               {"AssaultLeaderHardSectorProjectileAction", AssaultLeaderHardSectorProjectileAction}}};

}  // namespace Vexel
