// Baolin: a slam round himself while sixteen archers stand in a square about him and shoot outwards, a slash of a
// sector at the hero with a fan of bouncing blades on fenced arenas, and ten heavy soldiers rising one after another
// at random points, who all start fighting together.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/three_kingdoms/ChapterNineSkills.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Four archers on each side of a square 10 across round the boss, wherever he stands as they come.
void PlaceArchers(Cast& cast, float damage, const BaolinCircle& circle) {
    static constexpr float ProjectileCountToSide = 4, ProjectileBetweenDistance = 2, Reach = 5,
                           ProjectileMovingSpeed = 12;
    using Direction = ThreekingdomArcherAttackObject::DirectionType;
    const auto archer = [&cast, damage, circle](Vec2 offset, Direction direction) {
        CreateThreekingdomArcher(cast.GetStage(), {.Owner = &cast.Owner(),
                                                   .SpawnPosition = cast.Feet() + offset,
                                                   .ProjectileDamage = damage,
                                                   .ProjectileSpeed = ProjectileMovingSpeed,
                                                   .ProjectileAcceleration = 1,
                                                   .ProjectileAliveDistance = 50,
                                                   .ProjectileAmount = circle.ArrowAmount,
                                                   .ProjectileFireSectorAngle = circle.ArrowFanAngle,
                                                   .Direction = direction});
    };
    const auto offset = [](int j) {
        return ProjectileBetweenDistance * static_cast<float>(j) -
               ProjectileBetweenDistance * (ProjectileCountToSide - 1) / 2;
    };
    for (int j = 0; j < ProjectileCountToSide; ++j) {
        archer({offset(j), Reach}, Direction::Up);
        archer({offset(j), -Reach}, Direction::Down);
    }
    for (int j = 0; j < ProjectileCountToSide; ++j) {
        archer({-Reach, offset(j)}, Direction::Left);
        archer({Reach, offset(j)}, Direction::Right);
    }
}

}  // namespace

// The archers come 1.2 s before the slam, or at once when the wind-up is shorter.
void BaolinCircleAttack(BossSkill& skill, const BaolinCircle& circle) {
    static constexpr float AttackRadius = 8, ArcherSpawnDuration = 1.2f;
    const float slamDamage = skill.Owner().CollisionAttackPower();
    const float arrowDamage = skill.Owner().RangeAttackPower();
    Engine::Node& slamEffect = skill.Hold("Stages/CommonAttackEffect/Fx_Circle_Attack");
    slamEffect.SetLocalScale(AttackRadius / 6);
    skill.Play("PeriodicExecutionBegin_1");
    const Span attack = skill.Play("PeriodicExecutionRepeat_1");
    skill.Play("PeriodicExecutionEnd_1");
    const Cast now = skill.Present();
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Feet(), AttackRadius, attack.Hit() - skill.Start());
    skill.At(attack.Hit(), [slamDamage, &slamEffect](Cast& cast) {
        const CircularTargetArea area(cast.Feet(), AttackRadius);
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = slamDamage, .KnockBackPivot = area.Center});
        slamEffect.SetActive(true);
        slamEffect.SetPosition(cast.Feet());
        auto& rig = slamEffect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "attack", false);
        rig.AddEmptyAnimation(0);
    });
    skill.At(attack.Hit() - ArcherSpawnDuration,
             [arrowDamage, circle](Cast& cast) { PlaceArchers(cast, arrowDamage, circle); });
}

// The sector is fixed as he winds up; the blades over 60 degrees, one more on the clockwise side for an even count.
void BaolinSectorAttack(BossSkill& skill, const BaolinSector& sector) {
    static constexpr float AttackAngle = 60, ProjectileSizeUpDuration = 0.25f;
    const FanShape fan{.Count = sector.Blades, .Sector = AttackAngle};
    const Reflecting blade{.Type = AreaEffectType::BaolinReflectionProjectileObject,
                           .Radius = 0.8f,
                           .Speed = sector.BladeSpeed,
                           .LifeTime = sector.BladeLifeTime};
    const float slashDamage = skill.Owner().CollisionAttackPower();
    const float bladeDamage = skill.Owner().RangeAttackPower();
    skill.Play("PeriodicExecutionBegin_2");
    const Span attack = skill.Play("PeriodicExecutionRepeat_2");
    skill.Play("PeriodicExecutionEnd_2");
    const Cast now = skill.Present();
    const Vec2 toTarget = now.TargetPos() - now.Feet();
    const CircularSectorTargetArea area(now.Feet(), toTarget.Magnitude() > 1e-5f ? toTarget.Normalized() : Vec2{},
                                        sector.Range, AttackAngle);
    now.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(
        area, attack.Hit() - skill.Start());
    skill.At(attack.Hit(), [area, slashDamage, bladeDamage, fan, blade](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = slashDamage, .KnockBackPivot = area.Center()});
        const float size = area.Radius() * 0.25f;
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            "Stages/AttackActionEffects/Baolin_Slash", area.Center() + area.Direction() * (area.Radius() * 0.5f),
            {area.Direction().X < 0 ? -size : size, size}, &cast.Owner().GetNode());
        // The blades need walls to bounce off: the open walkable area lets them fly on.
        if (!cast.GetStage().FenceRect())
            return;
        for (const Vec2 direction : FloorFan(area.Direction(), fan))
            GrowIn(Fire(cast, blade, cast.Center(), direction, bladeDamage).GetNode(), ProjectileSizeUpDuration);
    });
}

namespace {

void BaolinCircleAttackAction(BossSkill& skill) {
    BaolinCircleAttack(skill, {});
}

void BaolinSectorAttackAction(BossSkill& skill) {
    BaolinSectorAttack(skill, {});
}

// Ten soldiers 0.12 s apart from the end of the wind-up, each announced by a circle 0.2 s before; all of them wake as
// the summoning's time and the end clip have passed from the start, and any not yet risen by then never comes. Counted
// from the wind-up's end instead, none is lost however long the wind-up is.
void SummonRisingOneByOne(BossSkill& skill, const SummonRecord& summon, bool wakesAfterWindUp = false) {
    static constexpr int SummonTotalAmount = 10;
    static constexpr float SummonTime = 1.2f;
    const Span begin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", SummonTime);
    const Span end = skill.Play("SummonExecutionEnd");
    ShowSummoningOnBoss(skill);
    const Cast now = skill.Present();
    const std::vector<Vec2> points = PointsInRect(now.Arena(), SummonTotalAmount, now.Dice());
    SummonOneByOne(
        skill,
        {.First = begin.End, .Count = SummonTotalAmount, .Period = SummonTime / SummonTotalAmount, .Strict = true},
        summon, OnPoints(points), (wakesAfterWindUp ? begin.End : skill.Start()) + SummonTime + end.Length());
}

void BaolinSummonAction(BossSkill& skill) {
    static constexpr float SummonHPWeight = 610, SummonAttackPowerWeight = 130;
    static const SummonRecord Soldier =
        CircleSummoned(CharacterType::Threekingdoms_YellowHeavySoldier, SummonHPWeight, SummonAttackPowerWeight);
    SummonRisingOneByOne(skill, Soldier);
}

// The dungeon's call: ten relic keepers, weighted as Baolin is, all of whom come whatever the wind-up's length.
void Dungeon_Boss_BaolinSummonAction(BossSkill& skill) {
    const Monster& boss = skill.Owner();
    SummonRisingOneByOne(
        skill, CircleSummoned(CharacterType::Dungeon_Melee, boss.InitialHPWeight, boss.InitialAttackPowerWeight), true);
}

}  // namespace

extern const BossRow BaolinBoss{.Name = "Baolin",
                                .AIType = MonsterAIType::ThreeKingdomBaolinAI,
                                .Skills = {{"CircleAreaEffectSkill", BaolinCircleAttackAction},
                                           {"SectorAreaEffectSkill", BaolinSectorAttackAction},
                                           {"SummonSkill", BaolinSummonAction}}};

// Baolin of the dungeon calls relic keepers in place of his soldiers, a second between his skills.
extern const BossRow DungeonBaolinBoss{
    .Name = "Dungeon_Boss_Baolin",
    .AIType = MonsterAIType::Dungeon_Boss_BaolinAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"DoBaolinCircleAreaEffectAttackAction", BaolinCircleAttackAction},
               {"DoBaolinSectorAreaEffectAttackAction", BaolinSectorAttackAction},
               {"Dungeon_Boss_BaolinSummonAction", Dungeon_Boss_BaolinSummonAction}}};

}  // namespace Vexel
