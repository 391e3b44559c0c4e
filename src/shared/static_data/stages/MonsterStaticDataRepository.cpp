/*
 * Turns the monster table into a map keyed by monster type and rejects rows whose parameters don't
 * suit their AI type. The constructor sends each row through ReadMonster, which fills the struct,
 * looks up the localised name and runs CheckAIParameters before returning, so a monster is checked
 * before it enters the map. A bad parameter goes to FailValidation, while a missing name is merely
 * collected for one warning after the loop. Once built, the map is read through Get, Find and
 * Monsters.
 */
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.Monsters.h"

namespace Shared {
namespace {

// Zero is rejected along with negative values, so a cell left at 0 is caught. Fractions are fine:
// 0.5 passes.
void RequirePositiveParam1(const MonsterStaticData& monster) {
    if (monster.Param1 <= 0)
        FailValidation("{0}의 AI 타입이 {1}인데 Param1 값이 {2}입니다. 수정해주세요.", monster.MonsterType,
                       monster.AIType, monster.Param1);
}

// The caller decides validity because the rule for Param2 differs between AI types; this function
// just reports the result with the offending value.
void RequireParam2(const MonsterStaticData& monster, bool isValid) {
    if (!isValid)
        FailValidation("{0}의 AI 타입이 {1}인데 Param2 값이 {2}입니다. 수정해주세요.", monster.MonsterType,
                       monster.AIType, monster.Param2);
}

void RequireSummonedType(const MonsterStaticData& monster) {
    if (monster.SpawnMonsterType == CharacterType::None)
        FailValidation("{0}의 AI 타입이 {1}인데 소환할 몬스터 타입이 {2}입니다. 수정해주세요.", monster.MonsterType,
                       monster.AIType, monster.SpawnMonsterType);
}

// AI types that reach the default case pass with whatever parameters they have, so a new type that
// depends on Param1, Param2 or a summoned monster needs its own case. Param3 is not checked for
// any type. As an example, DashAttackAI with Param1 2 and Param2 0 passes the first check and
// fails the second.
void CheckAIParameters(const MonsterStaticData& monster) {
    switch (monster.AIType) {
        case MonsterAIType::DashAttackAI:
        case MonsterAIType::MultipleVerticalRangeAttackAI:
        case MonsterAIType::MultipleVerticalEliteRangeAttackAI:
        case MonsterAIType::ForwardAreaAttackAI:
        case MonsterAIType::ForwardAreaAttackEliteAI:
            RequirePositiveParam1(monster);
            RequireParam2(monster, monster.Param2 > 0);
            break;
        // Param2 is left unchecked for summoners, so 0 is accepted there.
        case MonsterAIType::SummonerAI:
        case MonsterAIType::EliteSummonAI:
            RequireSummonedType(monster);
            RequirePositiveParam1(monster);
            break;
        case MonsterAIType::MultipleHorizontalRangeAttackAI:
        case MonsterAIType::MultipleHorizontalEliteRangeAttackAI:
            RequirePositiveParam1(monster);
            // Negative values are allowed here, unlike in the first group: -3 passes and 0 fails.
            RequireParam2(monster, monster.Param2 != 0);
            break;
        case MonsterAIType::IncubatorAI: RequireSummonedType(monster); break;
        default: break;
    }
}

MonsterStaticData ReadMonster(const GameDataTable::Monsters& row, const StaticDataSource& source) {
    const HitBoxCells hitBox = ReadHitBoxCells(row.index, row.hitBoxOffset, row.hitBoxSize);
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field has to take the same position in both places.
    MonsterStaticData monster{
        .MonsterType = row.monsterType,
        .AIType = row.aiType,
        .SkeletonDataPath = row.skeletonDataPath,
        .ColliderRadius = row.colliderRadius,
        .MaxHP = row.maxHp,
        .CollisionAttackPower = row.collisionAttackPower,
        .CollisionAttackSpeed = row.collisionAttackSpeed,
        .MoveSpeed = row.moveSpeed,
        .Mass = row.mass,
        .Drag = row.drag,
        .KnockBackResistance = row.knockBackResist,
        .SpecialAttack1DamageRate = row.specialAttack1DamageRate,
        .SpecialAttack1AttackSpeed = row.specialAttack1AttackSpeed,
        .SpecialAttack1EffectiveRange = row.specialAttack1EffectiveRange,
        .SpecialAttack1ResourcePath = row.specialAttack1ResourcePath,
        .HitBoxSize = hitBox.Size,
        .HitBoxOffset = hitBox.Offset,
        .BodyPixelYOffset = row.bodyPixelOffsetY,
        .ShadowSize = row.shadowSize,
        .MonsterName = source.Text(EnumName(row.monsterType)),
        .SpawnMonsterType = row.spawnMonsterType,
        .Param1 = row.param1,
        .Param2 = row.param2,
        .Param3 = row.param3,
    };
    CheckAIParameters(monster);
    return monster;
}

}  // namespace

MonsterStaticDataRepository::MonsterStaticDataRepository(const StaticDataSource& source) {
    // Gathers the types without a name, one to a line, so that a single warning can list them
    // together.
    std::string nameless;
    for (const auto& row : source.Rows<GameDataTable::Monsters>()) {
        _monsters.Add(row.monsterType, ReadMonster(row, source));
        // Reads the monster back from the map, so it must come after Add. An empty name does not
        // stop the load.
        if (Get(row.monsterType).MonsterName.empty())
            nameless += Format("{0}\n", row.monsterType);
    }
    if (!nameless.empty())
        source.Logger.Warn("다음 몬스터들의 이름이 Localization Table에 없습니다. 확인하고 추가해주세요.\n" + nameless);
}

// Returning a reference leaves no way to signal absence, so use Find when the type may not be in
// the table.
const MonsterStaticData& MonsterStaticDataRepository::Get(CharacterType monsterType) const {
    return _monsters.At(monsterType);
}

const MonsterStaticData* MonsterStaticDataRepository::Find(CharacterType monsterType) const {
    return _monsters.Find(monsterType);
}

}  // namespace Shared
