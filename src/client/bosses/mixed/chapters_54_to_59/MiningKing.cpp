// The Mining King of the mixed-era chapters: three warned charges, eight stones that land in rings of thorns, a fan
// of homing gold balls, two fans of spinning gold balls that bounce about the arena, and his old homing gold.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/mixed/SecondSeriesSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

// Builds three boss rows, each pairing skill names with functions that lay a skill out in time.
// Such a function plays its clips in order, takes back spans, and hangs callbacks on the hits in
// them; a callback gets a Cast and reads position, aim and attack power only when it runs. Other
// skills are handed on by name to the row declared here. The hard dungeon row takes its skill list
// from the mixed-era row, so the two fight alike and differ in their rest.
extern const BossRow MiningKingBoss;

namespace {

// Each charge is warned of in its first frame and takes its way at its first move, about 12 units at the hero.
void EraMix_Boss_MiningKingMultiDashAction(BossSkill& skill) {
    static constexpr float DashCount = 3, DashSpeed = 24, DashDuration = 0.5f;
    // The count is a float, so the index is cast to compare: 0, 1 and 2 are below 3, which gives
    // three dashes. A fractional count would round up, 2.5 also giving three.
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

void EraMix_Boss_MiningKingMultipleRandomStoneDropAction(BossSkill& skill) {
    static constexpr int StoneCount = 8;
    static constexpr float IndicatorTime = 5;
    // The damage ratios are set apart, so a thorn carries a fifth of the ratio of the rock itself,
    // 0.2 against 1.
    static constexpr ThornRock Stone{.DropTime = 1,
                                     .Radius = 2,
                                     .DamageRatio = 1,
                                     .Thorns = 6,
                                     .Thorn = StoneThorn("Stages/Projectiles/BlackThorn_Radius0_4", 0.4f),
                                     .ThornDamageRatio = 0.2f};
    skill.Play("SummonExecutionBegin");
    const Span attack = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    // The capture is evaluated while the skill is laid out, not at the hit, so the landing spots
    // are already settled when the clips start and do not follow later movement. The callback owns
    // the list, which must outlive this function; the static constants need no capture.
    skill.After(attack.Hit(), [positions = DropPositions(skill.Present(), StoneCount, Stone.Radius)](Cast& cast) {
        for (const Vec2 at : positions)
            DropThornRock(cast, at, IndicatorTime, Stone);
    });
}

// The prepare clips once each, then the attack the times and the close.
Span ThrowGold(BossSkill& skill, int times) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.LoopTimes("SingleExecutionAction", times);
    skill.Play("SingleExecutionEnd");
    // The attack span is returned, not the close, because callers time their shots by its hits. A
    // caller may ask only for hits 0 to times - 1.
    return attack;
}

void EraMix_Boss_MiningKingSectorHomingObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 7, .Sector = 120};
    static constexpr float HomingProjectileDamageRatio = 1;
    static constexpr Homing Gold{.Body = "Stages/Projectiles/GoldSmallProjectileRadius0_5",
                                 .Radius = 0.5f,
                                 .Speed = 12,
                                 .HomingPower = 2,
                                 .LifeTime = 10,
                                 .HitChances = 1,
                                 .FacesItsWay = true};
    const Span attack = ThrowGold(skill, 1);
    skill.After(attack.Hit(), [](Cast& cast) {
        // The centre is read once, so the aim and all seven balls share one origin. Both are taken
        // at the hit, so the fan points to where the hero is then.
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, Gold, from, direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

void EraMix_Boss_MiningKingSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 7, .Sector = 180};
    static constexpr float ReflectionObjectDamageRatio = 1;
    static constexpr Reflecting Gold{.Radius = 0.5f,
                                     .Speed = 9,
                                     .LifeTime = 10,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720,
                                     .Body = "Stages/Projectiles/GoldSmallProjectileRadius0_5"};
    // The two repeats must match the loop below, which asks for hits 0 and 1.
    const Span attack = ThrowGold(skill, 2);
    for (int pass = 0; pass < 2; ++pass)
        skill.After(attack.Hit(pass), [](Cast& cast) {
            // Each pass reads centre and aim afresh, so the second fan can point another way than
            // the first.
            const Vec2 from = cast.Center();
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Gold, from, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
        });
}

void MiningKingHomingObjectAction(BossSkill& skill) {
    // The name is a plain string, so the compiler cannot catch a mismatch with the row it is
    // borrowed from.
    RunBorrowedSkill(skill, MiningKingBoss, "MiningKingHomingObjectAction");
}

void MiningKingMultiDashAction(BossSkill& skill) {
    RunBorrowedSkill(skill, MiningKingBoss, "MiningKingMultiDashAction");
}

void MiningKingMultiReflectionObjectAction(BossSkill& skill) {
    // Only the plain dungeon row lists this skill; the mixed-era rows use the two-fan throw above.
    RunBorrowedSkill(skill, MiningKingBoss, "MiningKingMultiReflectionObjectAction");
}

}  // namespace

// A const at namespace scope is private to its source file unless marked extern, hence the keyword
// on a definition. This row must stay above the hard dungeon row, which reads its Skills during
// initialisation, in order of definition; any change to this list changes that boss too.
extern const BossRow EraMixMiningKingBoss{
    .Name = "EraMix_Boss_MiningKing",
    .AIType = MonsterAIType::EraMix_Boss_MiningKingAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"EraMix_Boss_MiningKingMultiDashAction", EraMix_Boss_MiningKingMultiDashAction},
        {"EraMix_Boss_MiningKingSectorReflectionObjectAction", EraMix_Boss_MiningKingSectorReflectionObjectAction},
        {"EraMix_Boss_MiningKingSectorHomingObjectAction", EraMix_Boss_MiningKingSectorHomingObjectAction},
        {"MiningKingHomingObjectAction", MiningKingHomingObjectAction},
        {"EraMix_Boss_MiningKingMultipleRandomStoneDropAction", EraMix_Boss_MiningKingMultipleRandomStoneDropAction}}};

// The Mining King of the dungeon keeps his western skills but the summon, and rests less.
extern const BossRow DungeonMiningKingBoss{
    .Name = "Dungeon_Boss_MiningKing",
    .AIType = MonsterAIType::Dungeon_Boss_MiningKingAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"MiningKingMultiDashAction", MiningKingMultiDashAction},
               {"MiningKingMultiReflectionObjectAction", MiningKingMultiReflectionObjectAction},
               {"MiningKingHomingObjectAction", MiningKingHomingObjectAction}}};

// The hard Mining King of the dungeon fights with the mixed-era skills and rests less still.
extern const BossRow DungeonMiningKingHardBoss{.Name = "Dungeon_Boss_MiningKingHard",
                                               .AIType = MonsterAIType::Dungeon_Boss_MiningKingHardAI,
                                               .Family = BossFamily::StaticList,
                                               .CoolTime = 1,
                                               .Skills = EraMixMiningKingBoss.Skills};

}  // namespace Vexel
