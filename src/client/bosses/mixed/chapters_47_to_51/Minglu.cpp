// Minglu of the mixed-era chapters fights from the middle of the same formation as his older self, never walking: a
// cross of fire-pillar lanes through the hero's row and column, rings of fire orbs spiralling out by turns left and
// right, his two rings of bouncing blades, and ten shield-bearers on a band near the arena's edge.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/three_kingdoms/MingluFormation.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The lanes are fixed from where the hero stands as the skill starts; each pair of pillars along them rises 0.2 s
// behind the one before.
void EraMixMingluFirePillarAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2, AreaEffectDelay = 0.2f, IndicatorDuration = 0,
                           BURNDAMAGE_COEFFICIENT = 0.5f, BurnDuration = 2;
    skill.Play("attack01_ready");
    const Span fire = skill.Play("attack01_fire");
    auto lanes = std::make_shared<CrossLanes>();
    skill.After(skill.Start(), [lanes, warning = fire.Hit() - skill.Start()](Cast& cast) {
        *lanes = CrossThroughTarget(cast, AreaEffectRadius);
        WarnOfCross(cast, *lanes, AreaEffectRadius, warning);
    });
    skill.After(fire.Hit(), [lanes](Cast& cast) {
        ForEachCrossPair(cast, *lanes, AreaEffectRadius, [&cast](Vec2 at, int step) {
            CreateFirePillarAreaEffectObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .Position = at,
                                              .Delay = AreaEffectDelay * static_cast<float>(step),
                                              .IndicatorDuration = IndicatorDuration,
                                              .Radius = AreaEffectRadius,
                                              .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .BurnDamage = cast.SpecialAttack() * BURNDAMAGE_COEFFICIENT,
                                              .BurnDuration = BurnDuration});
        });
    });
}

// Four rings a second apart from the fire clip's hit, the end included, each spiralling the other way from the last,
// the first to the left; a ring that falls after the closing idle is never thrown.
void EraMixMingluSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float FireCount = 3, FireDleay = 1, EndAnimationDuration = 2, DAMAGE_COEFFICIENT = 1;
    static constexpr SpiralRing Orbs{.Body = "Stages/Projectiles/Fire_Radius0_5",
                                     .Count = 12,
                                     .AttackRadius = 0.5f,
                                     .LifeTime = 15,
                                     .Spiral = {.StartRadius = 1,
                                                .RadiusUpSpeed = 3,
                                                .AngleUpSpeed = 45,
                                                .RadiusUpAcceleration = 1,
                                                .AngleUpAcceleration = 1,
                                                .BodyRotatingSpeed = 720,
                                                .MaxRadius = 9999,
                                                .MaxRadiusUpSpeed = 9999,
                                                .MaxAngleUpSpeed = 9999}};
    skill.Play("attack01_ready");
    const Span fire = skill.Play("attack01_fire");
    skill.Loop("idle", EndAnimationDuration);
    skill.Every(
        {.First = fire.Hit(), .Duration = FireCount * FireDleay, .Period = FireDleay, .IfLate = LateStep::Dropped},
        [](Cast& cast, int fireCount) {
            FireSpiralRing(cast, Orbs, cast.Center(), fireCount % 2 == 1, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// Ten points within 5 inside the circle of half the arena's shorter side, each a random distance and then a random
// way; the soldiers come at the cast's hit with no appearing time.
void EraMixMingluSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 10;
    static const SummonRecord Shield{.Type = CharacterType::EraMix_MingluSummonShield,
                                     .HpWeight = 3822,
                                     .AttackPowerWeight = 345,
                                     .AppearTime = 0,
                                     .Strategy = MonsterAIType::MultipleRangeAttackOnDieAI,
                                     .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    skill.Play("attack03_ready");
    const Span cast = skill.Play("attack03_statart");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float m = std::min(arena.Width, arena.Height) / 2;
    std::vector<Vec2> points;
    for (int i = 0; i < SummonAmount; ++i) {
        const float distance = now.Dice().Range(m - 5, m);
        points.push_back(arena.Center() + now.Dice().InsideUnitCircle().Normalized() * distance);
    }
    SummonAt(skill, cast.Hit(), Shield, std::move(points));
}

// The formation is called in at the boss's first idle frame, once in its life, kept in place every fighting frame,
// and killed with the boss however it dies.
class FormationHook final : public BossHook {
public:
    void IdleFrame(Stage& stage, Monster& owner) override {
        if (_summoned)
            return;
        _summoned = true;
        _formation.Summon(stage, owner);
    }
    void CombatFrame(Stage& stage, Monster&) override { _formation.SendHome(stage); }
    void OnDead(Stage& stage, Monster&) override { _formation.Disband(stage); }

private:
    bool _summoned = false;
    MingluFormation _formation;
};

}  // namespace

extern const BossRow EraMixMingluBoss{
    .Name = "EraMix_Minglu",
    .AIType = MonsterAIType::EraMix_Boss_MingluAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMixMingluSpinMoveObjectAction", EraMixMingluSpinMoveObjectAction},
               {"EraMixMingluFirePillarAction", EraMixMingluFirePillarAction},
               {"DoMingluReflectionMultiProjectileAction", MingluReflectionMultiProjectileAction},
               {"EraMixMingluSummonAction", EraMixMingluSummonAction}},
    .Mover = BossMover::Stand,
    .Hook = []() -> std::unique_ptr<BossHook> { return std::make_unique<FormationHook>(); },
    .Ready = [](Stage& stage, Monster& owner) { MingluFormation().Summon(stage, owner); }};

}  // namespace Vexel
