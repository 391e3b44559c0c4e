/*
 * Folds a stage's readings into running figures as they arrive and copies them, with the hero's
 * current stats, into one request for the server. The Update methods feed it during the stage;
 * GetDynamicMonsterBaseStats reads the figures without changing them, and ApplyResponse stores the
 * rates that come back. Zero doubles as "nothing recorded yet" in the lowest and first values, so
 * no separate flags are kept. Dealt hits also pass through a short queue of per-frame maxima,
 * which yields the best mean over a run of frames.
 */
#include "client/stage/runtime/DynamicMonsterBaseStatsAdjuster.h"

#include <numeric>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/characters/Stats.h"
#include "shared/protocols/ChapterOperations.h"

namespace Vexel {

namespace {

// A lowest value of 0 has not been seen yet.
void UpdateExtremes(float value, float& min, float& max) {
    // The first reading sets both bounds, as both start at 0. Readings of 8, 5 and 12 give a
    // minimum of 8, 5, 5 and a maximum of 8, 8, 12.
    if (value < min || min == 0)
        min = value;
    if (value > max)
        max = value;
}

}  // namespace

void DamageStatistics::Add(float damage) {
    ++Count;
    const auto n = static_cast<float>(Count);
    // Updates the mean without keeping the hits. Count is raised first, so n includes this hit and
    // is at least 1. With a mean of 10 after two hits, a third of 16 gives 16 / 3 + 10 * 2 / 3 =
    // 12.
    Average = damage / n + Average * (n - 1) / n;
    if (First == 0)
        First = damage;
    Last = damage;
    UpdateExtremes(damage, Min, Max);
}

void DynamicMonsterBaseStatsAdjuster::UpdateAttackPower(float attackPower) {
    UpdateExtremes(attackPower, _attackPowerMin, _attackPowerMax);
}

void DynamicMonsterBaseStatsAdjuster::UpdateMaxHp(float maxHp) {
    UpdateExtremes(maxHp, _maxHpMin, _maxHpMax);
}

void DynamicMonsterBaseStatsAdjuster::UpdateHp(float hp) {
    UpdateExtremes(hp, _hpMin, _hpMax);
}

void DynamicMonsterBaseStatsAdjuster::UpdateInvincibleTime(bool isPcInvincible, float deltaTime) {
    if (isPcInvincible)
        _invincibleTime += deltaTime;
}

void DynamicMonsterBaseStatsAdjuster::UpdateDamage(float damage, AllianceType hittedCharacterAlliance,
                                                   std::int64_t frame) {
    switch (hittedCharacterAlliance) {
        case AllianceType::Monsters:
            _damageDealt.Add(damage);
            UpdateFrameMaxDamageDealt(damage, frame);
            return;
        case AllianceType::Players: _damageTaken.Add(damage); return;
    }
    // Both cases return, so this is reached only by a value outside them.
    throw NotImplementedException(Format("AllianceType {0} is NOT implemented.", EnumName(hittedCharacterAlliance)));
}

// The largest hit of each frame with hits is queued when the next such frame begins, so the current frame's is
// still open; a frame whose largest hit was 0 only lets the oldest go.
void DynamicMonsterBaseStatsAdjuster::UpdateFrameMaxDamageDealt(float damage, std::int64_t frame) {
    // The first hit of a new frame closes the one before. With hits of 5 and 9 in frame 7 and 4 in
    // frame 8, the 4 queues the 9, the open maximum goes back to 0, and the 4 then takes its
    // place.
    if (frame != _lastHandledFrameCount) {
        // Room is made before the push, so the queue holds ten entries at most.
        if (_frameMaxDamagesDealt.size() >= FRAME_MAX_DAMAGES_DELAT_COUNT)
            _frameMaxDamagesDealt.pop_front();
        if (_lastHandledFrameMaxDamageDealt > 0) {
            _frameMaxDamagesDealt.push_back(_lastHandledFrameMaxDamageDealt);
            _lastHandledFrameMaxDamageDealt = 0;
        }
        // A shorter queue gives no mean. If the hits are all above 0, the first mean is taken at
        // the first hit of the eleventh frame with hits, when the tenth has been closed.
        if (_frameMaxDamagesDealt.size() == FRAME_MAX_DAMAGES_DELAT_COUNT) {
            const float average = std::accumulate(_frameMaxDamagesDealt.begin(), _frameMaxDamagesDealt.end(), 0.0f) /
                                  FRAME_MAX_DAMAGES_DELAT_COUNT;
            if (average > _maxAverageOfFrameMaxDamagesDealt)
                _maxAverageOfFrameMaxDamagesDealt = average;
        }
        _lastHandledFrameCount = frame;
    }
    if (damage > _lastHandledFrameMaxDamageDealt)
        _lastHandledFrameMaxDamageDealt = damage;
}

void DynamicMonsterBaseStatsAdjuster::UpdateRawDamageTaken(float damage) {
    _rawDamageTaken.Add(damage);
}

Shared::GetDynamicMonsterBaseStatsRequest DynamicMonsterBaseStatsAdjuster::GetDynamicMonsterBaseStats(
    int chapterNumber, int stageNumber, float stageRunningTime, PlayerCharacterStatCalculators& playerStats,
    float maxHp) const {
    Shared::GetDynamicMonsterBaseStatsRequest request;
    request.ChapterNumber = chapterNumber;
    request.StageNumber = stageNumber;
    request.StageRunningTime = stageRunningTime;
    request.InvincibleTime = _invincibleTime;
    request.AttackPower = playerStats.AttackPower.Value();
    request.AttackPowerMin = _attackPowerMin;
    request.AttackPowerMax = _attackPowerMax;
    request.CharacterAttackSpeed = playerStats.CharacterAttackSpeed.Value();
    request.SkillAttackSpeed = playerStats.SkillAttackSpeed.Value();
    request.CriticalChance = playerStats.CriticalChance.Value();
    request.CriticalCoefficient = playerStats.CriticalCoefficient.Value();
    request.MaxHP = maxHp;
    request.MaxHpMin = _maxHpMin;
    request.MaxHpMax = _maxHpMax;
    request.HpMin = _hpMin;
    request.HpMax = _hpMax;
    request.DamageReduction = playerStats.DamageReduction.Value();
    request.ReceivedDamageIncrease = playerStats.ReceivedDamageIncrease.Value();
    request.DodgeRate = playerStats.DodgeRate.Value();
    request.ExpIncreaseRate = playerStats.ExpIncreaseRate.Value();
    request.AdditionalExpRate = playerStats.AdditionalExpRate.Value();
    request.MaxResurrectCount = playerStats.MaxResurrectCount.Value();
    request.ResurrectHpRate = playerStats.ResurrectHpRate.Value();
    request.AverageDamageDealt = _damageDealt.Average;
    request.FirstDamageDealt = _damageDealt.First;
    request.LastDamageDealt = _damageDealt.Last;
    request.MinDamageDealt = _damageDealt.Min;
    request.MaxDamageDealt = _damageDealt.Max;
    request.MaxAverageOfFrameMaxDamagesDealt = _maxAverageOfFrameMaxDamagesDealt;
    request.AverageDamageTaken = _damageTaken.Average;
    request.FirstDamageTaken = _damageTaken.First;
    request.LastDamageTaken = _damageTaken.Last;
    request.MinDamageTaken = _damageTaken.Min;
    request.MaxDamageTaken = _damageTaken.Max;
    request.AverageRawDamageTaken = _rawDamageTaken.Average;
    request.FirstRawDamageTaken = _rawDamageTaken.First;
    request.LastRawDamageTaken = _rawDamageTaken.Last;
    request.MinRawDamageTaken = _rawDamageTaken.Min;
    request.MaxRawDamageTaken = _rawDamageTaken.Max;
    return request;
}

// A rate changes only when the code names it and the response carries a value; otherwise the
// stored one stays. A response with code AdjustMonsterBaseMaxHpRate and both values changes the
// hit point rate alone.
void DynamicMonsterBaseStatsAdjuster::ApplyResponse(const Shared::GetDynamicMonsterBaseStatsResponse& response) {
    using Code = Shared::GetDynamicMonsterBaseStatsResultCode;
    const bool takesMaxHp =
        response.ResultCode == Code::AdjustMonsterBaseMaxHpRate || response.ResultCode == Code::AdjustBothRates;
    const bool takesAttackPower =
        response.ResultCode == Code::AdjustMonsterBaseAttackPowerRate || response.ResultCode == Code::AdjustBothRates;
    if (takesMaxHp && response.MonsterBaseMaxHpRate)
        _monsterBaseMaxHpRate = *response.MonsterBaseMaxHpRate;
    if (takesAttackPower && response.MonsterBaseAttackPowerRate)
        _monsterBaseAttackPowerRate = *response.MonsterBaseAttackPowerRate;
}

}  // namespace Vexel
