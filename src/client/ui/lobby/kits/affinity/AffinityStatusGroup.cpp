/*
 * Spreads one kit's affinity data over child displayers that the constructor creates once.
 * Initialize fills the hearts, the point gauge and the headings, then hands over to
 * UpdateAffinityMissionStatus and UpdateAffinityEffects, which are public and can also refresh
 * their own part alone. Thresholds, limits and effects come from the shared static data, while
 * levels, points and claims come from the kit passed in. The group stores none of that data, so
 * each change needs a new call.
 */
#include "client/ui/lobby/kits/affinity/AffinityStatusGroup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitGauge.h"
#include "client/ui/lobby/kits/affinity/AffinityEffectDisplayer.h"
#include "client/ui/lobby/kits/affinity/AffinityLevelDisplayer.h"
#include "client/ui/lobby/kits/affinity/AffinityMissionDisplayer.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
namespace Constants = Shared::GameConstants;

AffinityStatusGroup::AffinityStatusGroup() {
    SetSize({1000, 810});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Start});
    _affinityLevelDisplayer = &AddChild<AffinityLevelDisplayer>("_affinityLevelDisplayer", 64.0f);
    _affinityLevelText =
        &AddText(*this, "_affinityLevelText", "", CaptionText().OnOneLine(), {.Size = {900, 44}, .Input = false});
    _affinityPointSlider = &Place(AddChild<Slider>("_affinityPointSlider"), {.Size = {800, 36}, .Input = false});
    StyleKitGauge(*_affinityPointSlider, Theme::Colors::Negative);
    _affinityMissionText = &AddText(*this, "_affinityMissionText", "", HeadingText().Sized(34).Aligned(TextAlign::Left),
                                    {.Size = {960, 56}, .Input = false});
    // UpdateAffinityMissionStatus uses indices 0 and 1 without looking at the size, so at least
    // two rows must exist.
    for (int i = 0; i < 2; ++i)
        _affinityMissionDisplayers.push_back(
            &AddChild<AffinityMissionDisplayer>("_affinityMissionDisplayer" + std::to_string(i)));
    _affinityRewardText = &AddText(*this, "_affinityRewardText", "", HeadingText().Sized(34).Aligned(TextAlign::Left),
                                   {.Size = {960, 56}, .Input = false});
    // This count goes with the 3 that UpdateAffinityEffects checks for; with another number it
    // logs an error and fills nothing.
    for (int i = 0; i < 3; ++i)
        _affinityEffectDisplayers.push_back(
            &AddChild<AffinityEffectDisplayer>("_affinityEffectDisplayer" + std::to_string(i)));
}

void AffinityStatusGroup::Initialize(const Shared::DisguiseKitData& kit,
                                     const Shared::DisguiseAffinityMissionStatusData& missionStatus,
                                     const ReinitializePopup& reinitializePopup) {
    _affinityLevelDisplayer->Initialize(kit.AffinityLevel);
    // A level without a static data row counts as the highest one. With a row, 30 points of the
    // 100 needed give a gauge from 0 to 100 that stands at 30.
    if (const auto* level =
            Shared::StaticDataRepository::Instance().Affinities().FindAffinityLevel(kit.AffinityLevel)) {
        _affinityLevelText->SetText(
            Localize("UI_AFFINITY_POINT_TO_NEXT_LEVEL", kit.AffinityPoint, level->AffinityPointsForNextLevel));
        _affinityPointSlider->SetRange(0, static_cast<float>(level->AffinityPointsForNextLevel));
        _affinityPointSlider->SetValue(static_cast<float>(kit.AffinityPoint));
    } else {
        _affinityLevelText->SetText(Localize("UI_ACHIEVED_HIGHEST_AFFINITY_LEVEL"));
        // There is no next threshold to measure against, so a range of 0 to 1 with value 1 draws a
        // full gauge.
        _affinityPointSlider->SetRange(0, 1);
        _affinityPointSlider->SetValue(1);
    }
    _affinityMissionText->SetText(Localize("UI_DAILY_AFFINITY_MISSIONS_LABEL"));
    _affinityRewardText->SetText(Localize("UI_AFFINITY_EFFECTS_LABEL"));
    UpdateAffinityMissionStatus(kit.Id, missionStatus);
    UpdateAffinityEffects(kit, reinitializePopup);
}

// Reads the counts as they are and does no daily reset; AffinityTab does that before it calls
// Initialize.
void AffinityStatusGroup::UpdateAffinityMissionStatus(Shared::DisguiseKitId kit,
                                                      const Shared::DisguiseAffinityMissionStatusData& status) {
    // The points constant only fills the description. The daily maximum is the target of the
    // count, and reaching it turns on the check of the row.
    _affinityMissionDisplayers[0]->Initialize(
        Localize("UI_AFFINITY_DAILY_COMPANION_MISSION_DESCRIPTION", Constants::AFFINITY_POINTS_ON_DAILY_COMPANION),
        status.GetDailyCompanionCount(kit), Constants::MAX_DAILY_COMPANION_COUNT);
    _affinityMissionDisplayers[1]->Initialize(Localize("UI_AFFINITY_DAILY_CONVERSATION_MISSION_DESCRIPTION",
                                                       Constants::AFFINITY_POINTS_ON_DAILY_CONVERSATION),
                                              status.GetDailyConversationCount(kit),
                                              Constants::MAX_DAILY_CONVERSATION_COUNT);
}

void AffinityStatusGroup::UpdateAffinityEffects(const Shared::DisguiseKitData& kit,
                                                const ReinitializePopup& reinitializePopup) {
    const auto& data = Shared::StaticDataRepository::Instance();
    const auto* effects = data.Affinities().FindAffinityEffects(kit.Id);
    // AffinityTab turns kits without effects away before they get here, so this branch serves
    // callers that use the group directly.
    if (!effects) {
        for (AffinityEffectDisplayer* displayer : _affinityEffectDisplayers)
            displayer->SetActive(false);
        return;
    }
    if (_affinityEffectDisplayers.size() != 3) {
        Log::I().Error(
            Format("_affinityEffectDisplayers.Length must be 3, but {0}. Failed to Update AffinityEffectDisplayers",
                   _affinityEffectDisplayers.size()));
        return;
    }
    // Stops at the shorter of the two: a kit with two effects never reads a third, and effects
    // after the third are not shown.
    for (std::size_t i = 0; i < 3 && i < effects->size(); ++i) {
        const Shared::AffinityEffectStaticData& effect = (*effects)[i];
        // An earlier call for a kit without effects may have hidden the row.
        _affinityEffectDisplayers[i]->SetActive(true);
        // Activation follows the current level and the reward follows the last claim, so they can
        // differ. At level 2 with level 1 claimed, a level 1 effect is active and rewarded, a
        // level 2 effect is active but unclaimed, and a level 3 effect is neither.
        _affinityEffectDisplayers[i]->Initialize(
            {.DisguiseKitId = effect.DisguiseKitId,
             .AffinityLevel = effect.AffinityLevel,
             .Description = data.GradeEffects().MakeGradeEffectDescription(effect),
             .RewardGems = effect.RewardGems,
             .IsActivated = kit.AffinityLevel >= effect.AffinityLevel,
             .IsRewarded = kit.LastClaimedAffinityLevelReward >= effect.AffinityLevel},
            reinitializePopup);
    }
}

}  // namespace Vexel
