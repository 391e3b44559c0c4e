// The battle golem of the mixed-era chapters: three boomerangs in a fan, each bringing six strikes of lightning down
// round its far point; a charge that calls lightning on both sides of its way; and ten tesla-coil soldiers called in
// about the arena. Every strike bursts into small bolts as its warning ends.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

constexpr const char* BoltBody = "Stages/Projectiles/LightningYellowRadius0_3";

// A strike at the point; at `burstAt`, as its warning ends, `amount` bolts leave where it fell, each turned by its own
// random angle. Both are the golem's while he stands and of his side, known as his, once he has fallen.
template <typename Angle>
void StrikeAndBurst(Stage& stage, const RememberedBoss& golem, Vec2 at, float radius, float indicator, float burstAt,
                    int amount, Angle angle) {
    static constexpr float DAMAGE_RATIO = 1, PROJECTILE_DAMAGE_COEFFICIENT = 0.3f;
    static constexpr Straight Bolt{.Body = BoltBody,
                                   .Radius = 0.3f,
                                   .Speed = 10,
                                   .Acceleration = 0,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = true};
    auto& strike = CreateZeusLightningAreaEffectObject(stage, {.Owner = golem.Alive(),
                                                               .Alliance = golem.Alliance(),
                                                               .MadeBy = golem.Kind(),
                                                               .AttackPosition = at,
                                                               .AttackRadius = radius,
                                                               .Damage = golem.SpecialAttack() * DAMAGE_RATIO,
                                                               .Delay = 0,
                                                               .IndicatorTime = indicator});
    strike.AddOneOffSubAction(burstAt, [golem, at, amount, angle](const AreaEffectSubActionParameters& parameters) {
        if (!parameters.TheStage)
            return;
        Stage& stage = *parameters.TheStage;
        for (int i = 0; i < amount; ++i) {
            const float turn = 360.0f / static_cast<float>(amount) * static_cast<float>(i);
            const Vec2 direction = Vec2{0, 1}.Rotated(angle(stage.GetRandom(), turn));
            Fire(stage, golem, Bolt, at, direction, golem.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        }
    });
}

// The middle throw's aim from his centre to the hero's; none when they are within 1e-5.
Vec2 BoomerangMiddleDirection(const Cast& cast) {
    const Vec2 way = cast.TargetCenter() - cast.Center();
    const float length = way.Magnitude();
    return length <= 1e-5f ? Vec2{} : way / length;
}

// The boomerangs leave on the throw's "hit1", "hit2" and "hit3": 60 degrees clockwise of the aim, along it, and 60
// counter-clockwise. The aim follows the hero for 0.8 s and is then kept, the first throw's moment at the latest.
void EraMix_Boss_BattleGolemBoomerangWithAreaEffectction(BossSkill& skill) {
    static constexpr float BOOMERANG_DAMAGE_COEFFICIENT = 1, BOOMERANG_DURATION = 2, BOOMERANG_SPEED = 15,
                           BOOMERANG_RADIUS = 0.75f, BOOMERANG_ROTATE_SPEED = 720, BOOMERANG_ANGLE_INTERVAL = 60,
                           BOOMERANG_TARGET_TRACKING_DURATION = 0.8f, AREA_EFFECT_INDICATOR_DURATION = 1,
                           AREA_EFFECT_INDICATOR_GENERATION_RADIUS = 8, AREA_EFFECT_INDICATOR_RADIUS = 1;
    static constexpr int AREA_EFFECT_AMOUNT = 6, SUB_PROJECTILE_AMOUNT = 6;
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    auto middle = std::make_shared<Vec2>(BoomerangMiddleDirection(skill.Present()));
    const float firstThrow = attack.Event("hit1");
    skill.After(std::min(skill.Start() + BOOMERANG_TARGET_TRACKING_DURATION, firstThrow),
                [middle](Cast& cast) { *middle = BoomerangMiddleDirection(cast); });
    const std::pair<const char*, float> throws[] = {
        {"hit1", -BOOMERANG_ANGLE_INTERVAL}, {"hit2", 0}, {"hit3", BOOMERANG_ANGLE_INTERVAL}};
    for (const auto& [event, turn] : throws)
        skill.After(attack.Event(event), [middle, turn](Cast& cast) {
            const Vec2 from = cast.Center();
            const Vec2 endPosition = from + middle->Rotated(turn) * (BOOMERANG_SPEED * BOOMERANG_DURATION * 0.5f);
            auto& boomerang =
                CreateBoomerangObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                        .Type = AreaEffectType::BattleGolemBoomerangObject,
                                                        .Duration = BOOMERANG_DURATION,
                                                        .StartPosition = from,
                                                        .EndPosition = endPosition,
                                                        .Damage = cast.RangeAttack() * BOOMERANG_DAMAGE_COEFFICIENT,
                                                        .AttackRadius = BOOMERANG_RADIUS,
                                                        .RotatingSpeed = BOOMERANG_ROTATE_SPEED});
            // Round the far point, wherever the boomerang is by then, and even once the golem has fallen: the
            // boomerang flies on without him.
            const float areaEffectAt = cast.Now + BOOMERANG_DURATION * 0.5f;
            boomerang.AddOneOffSubAction(areaEffectAt, [golem = RememberedBoss(cast), endPosition,
                                                        areaEffectAt](const AreaEffectSubActionParameters& parameters) {
                if (!parameters.TheStage)
                    return;
                Stage& stage = *parameters.TheStage;
                for (int i = 0; i < AREA_EFFECT_AMOUNT; ++i)
                    StrikeAndBurst(
                        stage, golem,
                        endPosition + stage.GetRandom().InsideUnitCircle() * AREA_EFFECT_INDICATOR_GENERATION_RADIUS,
                        AREA_EFFECT_INDICATOR_RADIUS, AREA_EFFECT_INDICATOR_DURATION,
                        areaEffectAt + AREA_EFFECT_INDICATOR_DURATION, SUB_PROJECTILE_AMOUNT,
                        [](Random& dice, float turn) { return turn + static_cast<float>(dice.Range(0, 360)); });
            });
        });
}

// Every 0.3 s of the charge, its end included, a strike 2 to the left and one 2 to the right of his centre, each
// bursting into eight bolts.
void EraMix_Boss_BattleGolemDashSideAreaEffectWithCircleProjectileAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 1.2f, DASH_SPEED = 17, AREA_EFFECT_CREATE_INTERVAL = 0.3f,
                           AREA_EFFECT_CREATE_DISTANCE = 2, AREA_EFFECT_RADIUS = 2, INDICATOR_DURATION = 1;
    static constexpr int PROJECTILE_AMOUNT = 8;
    skill.Dash({.Speed = DASH_SPEED,
                .Duration = DASH_DURATION,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = AREA_EFFECT_CREATE_INTERVAL,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    const Vec2 centre = cast.Center();
                    const RememberedBoss golem(cast);
                    for (const Vec2 side : Sides(direction))
                        StrikeAndBurst(cast.GetStage(), golem, centre + side * AREA_EFFECT_CREATE_DISTANCE,
                                       AREA_EFFECT_RADIUS, INDICATOR_DURATION, cast.Now + INDICATOR_DURATION,
                                       PROJECTILE_AMOUNT,
                                       [](Random& dice, float turn) { return dice.Range(0.0f, 360.0f) + turn; });
                }});
}

// Ten soldiers at points drawn over the whole arena, warned of from the start and called in as the skill ends, each
// with a circle and a puff of smoke of its size; they carry the golem's own weights.
void EraMix_Boss_BattleGolemSummonAction(BossSkill& skill) {
    static constexpr int SUMMON_AMOUNT = 10;
    static constexpr float SUMMON_TIME = 1;
    static const SummonRecord Soldier{.Type = CharacterType::EraMix_TeslaCoilSoldier,
                                      .InheritWeights = true,
                                      .AppearTime = SUMMON_TIME,
                                      .Strategy = MonsterAIType::ShieldMeleeAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Span summon = skill.Play("PrepareSingleExecutionBegin");
    skill.Wait(SUMMON_TIME);
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SUMMON_AMOUNT, now.Dice());
    skill.After(skill.Start(), [points, warnFor = summon.Length() + SUMMON_TIME](Cast& cast) {
        MarkSummons(cast, Soldier, points, warnFor);
    });
    skill.After(summon.End + SUMMON_TIME, [points](Cast& cast) {
        const float size = 1.5f * cast.GetStage().Data().Monsters().Get(Soldier.Type).ColliderRadius;
        for (const Vec2 point : points)
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/SkillEffects/SummonChapter4Circle",
                                                                          point, {size, size});
        SummonRecord soldier = Soldier;
        soldier.SmokeScale = size;
        Summon(cast, soldier, points);
    });
}

}  // namespace

extern const BossRow EraMixBattleGolemBoss{
    .Name = "EraMix_Boss_BattleGolem",
    .AIType = MonsterAIType::EraMix_Boss_BattleGolemAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_BattleGolemSummonAction", EraMix_Boss_BattleGolemSummonAction},
        {"EraMix_Boss_BattleGolemDashSideAreaEffectWithCircleProjectileAction",
         EraMix_Boss_BattleGolemDashSideAreaEffectWithCircleProjectileAction},
        {"EraMix_Boss_BattleGolemBoomerangWithAreaEffectction", EraMix_Boss_BattleGolemBoomerangWithAreaEffectction}}};

}  // namespace Vexel
