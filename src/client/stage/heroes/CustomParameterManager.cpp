/*
 * Keeps one float per parameter in a flat array, indexed by the number behind its name.
 * Construction and clearing both fill the array with starting values; after that, single slots are
 * read, added to, subtracted from or overwritten. The type is checked before a slot is touched,
 * and one out of range is logged and leaves the array as it was.
 */
#include "client/stage/heroes/CustomParameterManager.h"

#include "base/Format.h"
#include "client/foundation/Log.h"

namespace Vexel {

namespace {

// Ratios and multipliers start at 1, stack counts at -1; everything else at 0.
constexpr struct {
    CustomParameterType Type;
    // ZiduvFlame_BurnDamagePercent starts at 0.2 and HpAbsolbingTenticle_AttackPeriod at -1,
    // outside the general pattern.
    float Value;
} Defaults[] = {
    {CustomParameterType::HpAbsolbingTenticle_AttackPeriod, -1},
    {CustomParameterType::DoubleTheJackpot_MultiplyJackpotPercent, 1},
    {CustomParameterType::ZavodSweepAttackRangeRatio, 1},
    {CustomParameterType::BattleYoyoAttackRangeRatio, 1},
    {CustomParameterType::AlphaHomingMissileAttackPeriodRatio, 1},
    {CustomParameterType::BubbleGumMoveSpeedChangeRatio, 1},
    {CustomParameterType::BubbleGumDurationRatio, 1},
    {CustomParameterType::BubbleGumDamageRatio, 1},
    {CustomParameterType::ZiduvFlame_BurnDamagePercent, 0.2f},
    {CustomParameterType::WaterElementBonusMultiplier, 1},
    {CustomParameterType::WindElementBonusMultiplier, 1},
    {CustomParameterType::EarthElementBonusMultiplier, 1},
    {CustomParameterType::FireElementBonusMultiplier, 1},
    {CustomParameterType::CreateMeteorIgnitionWaveStackCount, -1},
    {CustomParameterType::DoubleAttackIgnitionWaveStackCount, -1},
    {CustomParameterType::MultipleCircleFireStickySlimeStackCount, -1},
    {CustomParameterType::StickySlimeSlowedMoveSpeedRate, 1},
    {CustomParameterType::DrumStickStackableStunMaxStack, -1},
    {CustomParameterType::ShockWaveAmpAmount, 1},
};

// Does no range check: a negative number would turn into a huge unsigned index, so the methods
// that take a type from a caller test IsKnown first.
std::size_t IndexOf(CustomParameterType type) {
    return static_cast<std::size_t>(ToNumber(type));
}

void LogNotFound(CustomParameterType type) {
    Log::I().Error(Format("파라미터 타입 [{0}]을 찾을 수 없습니다. 잘못된 타입입니다.", type));
}

}  // namespace

void CustomParameterManager::InitializeCustomParameterSetting() {
    // Zeroing comes first; run after the loop, it would wipe the starting values just written.
    _customParameters.fill(0);
    for (const auto& entry : Defaults)
        _customParameters[IndexOf(entry.Type)] = entry.Value;
}

bool CustomParameterManager::IsKnown(CustomParameterType type) {
    return ToNumber(type) >= 0 && ToNumber(type) < CustomParameterTypeCount;
}

float CustomParameterManager::GetParameterValue(CustomParameterType type) const {
    if (!IsKnown(type)) {
        LogNotFound(type);
        return 0;
    }
    return _customParameters[IndexOf(type)];
}

bool CustomParameterManager::IncreaseParameterValue(CustomParameterType type, float increaseAmount) {
    // The sign is tested before the type, so a call wrong in both ways logs only the amount. Zero
    // passes and returns true for a known type.
    if (increaseAmount < 0) {
        Log::I().Error(
            Format("{0} 타입의 증가량 {1}의 값은 음이 아니어야 합니다. 무시하고 진행합니다.", type, increaseAmount));
        return false;
    }
    if (!IsKnown(type)) {
        LogNotFound(type);
        return false;
    }
    _customParameters[IndexOf(type)] += increaseAmount;
    return true;
}

bool CustomParameterManager::DecreaseParameterValue(CustomParameterType type, float decreaseAmount) {
    if (decreaseAmount < 0) {
        Log::I().Error(
            Format("{0} 타입의 감소량 {1}의 값은 음이 아니어야 합니다. 무시하고 진행합니다.", type, decreaseAmount));
        return false;
    }
    if (!IsKnown(type)) {
        LogNotFound(type);
        return false;
    }
    _customParameters[IndexOf(type)] -= decreaseAmount;
    return true;
}

bool CustomParameterManager::ChangeParameterValue(CustomParameterType type, float newValue) {
    if (!IsKnown(type)) {
        LogNotFound(type);
        return false;
    }
    _customParameters[IndexOf(type)] = newValue;
    return true;
}

}  // namespace Vexel
