/*
 * Builds a popup with two rows, each setting a tier's counted crowns for one slot grade against
 * the limit that leads to the next tier up. The constructor creates the widgets with empty texts
 * and stores pointers to them; Initialize then fills them, running SetTierRow once per row.
 * SetTierRow takes its numbers from the static reroll limiter and from the kit passed in, and
 * keeps nothing afterwards. AddRerollLimitPopup ties the steps together: it asks the lobby root
 * for the popup and initializes it only if one comes back.
 */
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

constexpr Shape TierWellShape{.Top = Color::FromHex(0xf4f1ff),
                              .Bottom = Color::FromHex(0xebe7f8),
                              .Radius = 28,
                              .Border = Color{0, 0, 0, 0.5f},
                              .BorderWidth = 3};
// Dark text on the light well; a thin edge keeps the bright green tier word readable there too.
TextStyle OnTierWell(TextStyle style) {
    style.Tint = Theme::Colors::TextOnLight;
    style.Outline = {.Tint = Theme::Colors::Outline, .Width = 0.04f};
    return style;
}

// Adds one to the tier's underlying number, so it relies on the tiers being numbered in rising
// order without gaps. It is called with Low and Medium only; a result outside the three named
// tiers would make GetTierLabel throw.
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
    // The tier words come in the rich-text colours that the kits' white pills are drawn for, so a tier's lines stand
    // on a light well of their own as well; pure blue does not show on the purple panel.
    const auto addRow = [&](const std::string& prefix, Label*& title, Label*& status, Label*& goal,
                            DisguiseEffectDisplayer*& effect) {
        // The height of 0 is only a start, since Sizing::Fit below lets the well grow around its
        // three texts. The width is fixed: 940 less 20 of padding on both sides leaves the 900
        // that the texts use.
        Image& well = AddImage(frame.Panel, prefix + "Well", {.Size = {940, 0}, .Input = false});
        well.SetShape(TierWellShape);
        well.SetHeightMode(Sizing::Fit);
        well.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 4, .Padding = Insets(20, 12, 20, 12)});
        title = &AddText(well, prefix + "TitleText", "", OnTierWell(HeadingText().Sized(36).OnOneLine()),
                         {.Size = {900, 56}, .Input = false});
        status = &AddText(well, prefix + "CurrentStatusText", "", OnTierWell(BodyText().OnOneLine()),
                          {.Size = {900, 52}, .Input = false});
        goal = &AddText(well, prefix + "GoalText", "", OnTierWell(CaptionText()), {.Size = {900, 64}, .Input = false});
        // The displayer is a child of the panel, not of the well, so it stands outside the light
        // background.
        effect = &frame.Panel.AddChild<DisguiseEffectDisplayer>(prefix + "EffectDisplayier");
    };
    // addRow takes the member pointers by reference and sets them, so both rows must be added
    // before Initialize dereferences them.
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

// The names are passed as arguments to the localized texts. Unlike GetTierLabel, an unknown tier
// gives white here instead of an exception.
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
    // The limit depends on both the slot's grade and the tier, so the same tier can have another
    // limit in another slot.
    const std::int64_t limit = Shared::DisguiseEffectRerollLimiter::GetFailureLimit(slotGrade, tier);
    const auto* counts = kit.CrownDisguiseEffectAcquireCounts.Find(slotGrade);
    // A grade with no entry in the kit's counts is shown as 0.
    std::int64_t count = counts ? counts->GetOr(tier) : 0;
    // The cap applies only to a positive limit. With a limit of 10, a stored 12 is shown as 10;
    // with a limit of 0, it stays 12, where an unconditional minimum would turn it into 0.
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
    // Both rows show the same crown effect type, the one the kit's pool holds for this grade; only
    // the tier beside it differs.
    const Shared::DisguiseEffectType crown = pool.CrownDisguiseEffects.At(slotGrade).first;
    // The first row counts Medium crowns towards High, and the second counts Low crowns towards
    // Medium. High gets no row, as there is no named tier above it to reach.
    SetTierRow({*_tier1TitleText, *_tier1CurrentStatusText, *_tier1GoalText, *_tier1EffectDisplayier}, disguiseKitData,
               slotGrade, DisguiseEffectTier::Medium, crown);
    SetTierRow({*_tier2TitleText, *_tier2CurrentStatusText, *_tier2GoalText, *_tier2EffectDisplayier}, disguiseKitData,
               slotGrade, DisguiseEffectTier::Low, crown);
}

void DisguiseEffectRerollLimitPopup::SetTierRow(const TierRow& row, const Shared::DisguiseKitData& kit,
                                                Shared::DisguiseGrade slotGrade, DisguiseEffectTier tier,
                                                Shared::DisguiseEffectType crownEffectType) {
    // The goal text needs the limit itself, while ShownCount looks it up again for its own cap.
    const std::int64_t limit = Shared::DisguiseEffectRerollLimiter::GetFailureLimit(slotGrade, tier);
    const std::int64_t count = ShownCount(kit, slotGrade, tier);
    const DisguiseEffectTier next = Next(tier);
    // The title names the tier to be reached, the status the tier being counted. For Low, the
    // title gets blue with the Medium label and the status gets green with the Low label, then
    // green again for the count.
    row.Title.SetText(Localize("UI_REROLL_LIMIT_POPUP_TIER_TITLE", GetTierColor(next), GetTierLabel(next)));
    row.CurrentStatus.SetText(Localize("UI_REROLL_LIMIT_POPUP_TIER_STATUS", GetTierColor(tier), GetTierLabel(tier),
                                       GetTierColor(tier), count));
    row.Goal.SetText(Localize("UI_REROLL_LIMIT_POPUP_TIER_DESCRIPTION", GetTierColor(tier), limit, GetTierColor(next),
                              GetTierLabel(next)));
    // Previews the reward: the crown effect at the next tier, not at the tier being counted.
    row.Effect.Initialize(slotGrade, {crownEffectType, next}, {});
}

void AddRerollLimitPopup(LobbySceneUIRoot& root, Shared::DisguiseGrade slotGrade,
                         const Shared::DisguiseKitData& disguiseKitData) {
    // The requester goes to AddPopupOfKind first and to Initialize after that, so the popup closes
    // itself through the one that belongs to it. The true below lets a click outside close it as
    // well.
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<DisguiseEffectRerollLimitPopup>(DisguiseEffectRerollLimitPopup::Kind, close))
        popup->Initialize(close, true, disguiseKitData, slotGrade);
}

}  // namespace Vexel
