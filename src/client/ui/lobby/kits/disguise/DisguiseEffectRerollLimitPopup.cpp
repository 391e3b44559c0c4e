#include "client/ui/lobby/kits/disguise/DisguiseEffectRerollLimitPopup.h"

#include <algorithm>

#include "base/Errors.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::DisguiseEffectTier;

namespace {

DisguiseEffectTier Next(DisguiseEffectTier tier) {
    return static_cast<DisguiseEffectTier>(static_cast<int>(tier) + 1);
}

}  // namespace

DisguiseEffectRerollLimitPopup::DisguiseEffectRerollLimitPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1040);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _descriptionText = &AddText(frame.Panel, "_descriptionText", "", BodyText().Tinted(Theme::Colors::TextDim),
                                {.Size = {940, 110}, .Input = false});
    const auto addRow = [&](const std::string& prefix, Label*& title, Label*& status, Label*& goal,
                            DisguiseEffectDisplayer*& effect) {
        title = &AddText(frame.Panel, prefix + "TitleText", "", HeadingText().Sized(36).OnOneLine(),
                         {.Size = {940, 60}, .Input = false});
        status = &AddText(frame.Panel, prefix + "CurrentStatusText", "", BodyText().OnOneLine(),
                          {.Size = {940, 56}, .Input = false});
        goal = &AddText(frame.Panel, prefix + "GoalText", "", CaptionText(), {.Size = {940, 70}, .Input = false});
        effect = &frame.Panel.AddChild<DisguiseEffectDisplayer>(prefix + "EffectDisplayier");
    };
    addRow("_tier1", _tier1TitleText, _tier1CurrentStatusText, _tier1GoalText, _tier1EffectDisplayier);
    addRow("_tier2", _tier2TitleText, _tier2CurrentStatusText, _tier2GoalText, _tier2EffectDisplayier);
}

std::string DisguiseEffectRerollLimitPopup::GetTierLabel(DisguiseEffectTier tier) {
    switch (tier) {
        case DisguiseEffectTier::Low: return Localize("UI_DISGUISE_TIER_LOW");
        case DisguiseEffectTier::Medium: return Localize("UI_DISGUISE_TIER_MEDIUM");
        case DisguiseEffectTier::High: return Localize("UI_DISGUISE_TIER_HIGH");
        default: throw ArgumentOutOfRangeException("tier");
    }
}

std::string DisguiseEffectRerollLimitPopup::GetTierColor(DisguiseEffectTier tier) {
    switch (tier) {
        case DisguiseEffectTier::Low: return "green";
        case DisguiseEffectTier::Medium: return "blue";
        case DisguiseEffectTier::High: return "red";
        default: return "white";
    }
}

std::int64_t DisguiseEffectRerollLimitPopup::ShownCount(const Shared::DisguiseKitData& kit,
                                                        Shared::DisguiseGrade slotGrade, DisguiseEffectTier tier) {
    const std::int64_t limit = Shared::DisguiseEffectRerollLimiter::GetFailureLimit(slotGrade, tier);
    const auto* counts = kit.CrownDisguiseEffectAcquireCounts.Find(slotGrade);
    std::int64_t count = counts ? counts->GetOr(tier) : 0;
    if (limit > 0)
        count = std::min(count, limit);
    return count;
}

void DisguiseEffectRerollLimitPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                                const Shared::DisguiseKitData& disguiseKitData,
                                                Shared::DisguiseGrade slotGrade) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Localize("UI_REROLL_LIMIT_POPUP_TITLE"));
    _descriptionText->SetText(Localize("UI_REROLL_LIMIT_POPUP_DESCRIPTION"));
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, true);
    const auto& pool = *Shared::StaticDataRepository::Instance().Disguises().FindDisguiseEffectPool(disguiseKitData.Id);
    const Shared::DisguiseEffectType crown = pool.CrownDisguiseEffects.At(slotGrade).first;
    SetTierRow({*_tier1TitleText, *_tier1CurrentStatusText, *_tier1GoalText, *_tier1EffectDisplayier}, disguiseKitData,
               slotGrade, DisguiseEffectTier::Medium, crown);
    SetTierRow({*_tier2TitleText, *_tier2CurrentStatusText, *_tier2GoalText, *_tier2EffectDisplayier}, disguiseKitData,
               slotGrade, DisguiseEffectTier::Low, crown);
}

void DisguiseEffectRerollLimitPopup::SetTierRow(const TierRow& row, const Shared::DisguiseKitData& kit,
                                                Shared::DisguiseGrade slotGrade, DisguiseEffectTier tier,
                                                Shared::DisguiseEffectType crownEffectType) {
    const std::int64_t limit = Shared::DisguiseEffectRerollLimiter::GetFailureLimit(slotGrade, tier);
    const std::int64_t count = ShownCount(kit, slotGrade, tier);
    const DisguiseEffectTier next = Next(tier);
    row.Title.SetText(Localize("UI_REROLL_LIMIT_POPUP_TIER_TITLE", GetTierColor(next), GetTierLabel(next)));
    row.CurrentStatus.SetText(Localize("UI_REROLL_LIMIT_POPUP_TIER_STATUS", GetTierColor(tier), GetTierLabel(tier),
                                       GetTierColor(tier), count));
    row.Goal.SetText(Localize("UI_REROLL_LIMIT_POPUP_TIER_DESCRIPTION", GetTierColor(tier), limit, GetTierColor(next),
                              GetTierLabel(next)));
    row.Effect.Initialize(slotGrade, {crownEffectType, next}, {});
}

void AddRerollLimitPopup(LobbySceneUIRoot& root, Shared::DisguiseGrade slotGrade,
                         const Shared::DisguiseKitData& disguiseKitData) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<DisguiseEffectRerollLimitPopup>(DisguiseEffectRerollLimitPopup::Kind, close))
        popup->Initialize(close, true, disguiseKitData, slotGrade);
}

}  // namespace Vexel
