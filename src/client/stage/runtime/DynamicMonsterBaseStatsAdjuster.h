// What the hero went through in one stage, gathered for the game server, which may answer with rates for the
// monsters' base hit points and attack power: the extremes of the hero's attack power and hit points, the time it
// spent invincible, and the hits it dealt, took, and was aimed at it before its own defences.
#pragma once

#include <cstdint>
#include <deque>

#include "client/stage/characters/AllianceType.h"

namespace Shared {
struct GetDynamicMonsterBaseStatsRequest;
struct GetDynamicMonsterBaseStatsResponse;
}  // namespace Shared

namespace Vexel {

class PlayerCharacterStatCalculators;

// The running mean and the extremes of a series of hits. A first or lowest of 0 counts as not yet seen.
struct DamageStatistics {
    std::int64_t Count = 0;
    float Average = 0;
    float First = 0;
    float Last = 0;
    float Min = 0;
    float Max = 0;

    void Add(float damage);
};

class DynamicMonsterBaseStatsAdjuster {
public:
    // How many damage-dealing frames in a row the highest mean of frame maxima is taken over.
    static constexpr int FRAME_MAX_DAMAGES_DELAT_COUNT = 10;

    void UpdateAttackPower(float attackPower);
    void UpdateMaxHp(float maxHp);
    void UpdateHp(float hp);
    void UpdateInvincibleTime(bool isPcInvincible, float deltaTime);
    // A hit on the monsters' side was dealt by the player's, and one on the players' side taken. `frame` is the
    // engine's frame count, which groups the hits dealt in one frame.
    void UpdateDamage(float damage, AllianceType hittedCharacterAlliance, std::int64_t frame);
    void UpdateRawDamageTaken(float damage);

    // The report of the stage so far, with the hero's current stats.
    Shared::GetDynamicMonsterBaseStatsRequest GetDynamicMonsterBaseStats(int chapterNumber, int stageNumber,
                                                                         float stageRunningTime,
                                                                         PlayerCharacterStatCalculators& playerStats,
                                                                         float maxHp) const;
    // Keeps the rates that the server's answer names; its other codes are for the caller.
    void ApplyResponse(const Shared::GetDynamicMonsterBaseStatsResponse& response);

    float InvincibleTime() const { return _invincibleTime; }
    const DamageStatistics& DamageDealt() const { return _damageDealt; }
    const DamageStatistics& DamageTaken() const { return _damageTaken; }
    const DamageStatistics& RawDamageTaken() const { return _rawDamageTaken; }
    float MaxAverageOfFrameMaxDamagesDealt() const { return _maxAverageOfFrameMaxDamagesDealt; }
    float MonsterBaseMaxHpRate() const { return _monsterBaseMaxHpRate; }
    float MonsterBaseAttackPowerRate() const { return _monsterBaseAttackPowerRate; }

private:
    void UpdateFrameMaxDamageDealt(float damage, std::int64_t frame);

    float _attackPowerMin = 0;
    float _attackPowerMax = 0;
    float _maxHpMin = 0;
    float _maxHpMax = 0;
    float _hpMin = 0;
    float _hpMax = 0;
    float _invincibleTime = 0;
    DamageStatistics _damageDealt;
    std::deque<float> _frameMaxDamagesDealt;
    float _lastHandledFrameMaxDamageDealt = 0;
    std::int64_t _lastHandledFrameCount = 0;
    float _maxAverageOfFrameMaxDamagesDealt = 0;
    DamageStatistics _damageTaken;
    DamageStatistics _rawDamageTaken;
    // The server's last answer, kept as it came: nothing applies them to the monsters.
    float _monsterBaseMaxHpRate = 0;
    float _monsterBaseAttackPowerRate = 0;
};

}  // namespace Vexel
