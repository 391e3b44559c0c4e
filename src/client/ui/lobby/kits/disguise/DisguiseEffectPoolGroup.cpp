/*
 * Lists the effects of one slot and turns their weights into chances. The two-argument Initialize
 * wires the tier toggles and switches on the high one, whose callback runs the three-argument
 * Initialize that does the filling; later toggle clicks take the same path. Each filling returns
 * the ordinary rows to the ResourcePool and takes new ones, while the crown row is a permanent
 * child that is only rewritten.
 */
#include "client/ui/lobby/kits/disguise/DisguiseEffectPoolGroup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

DisguiseEffectPoolGroup::DisguiseEffectPoolGroup() {
    SetSize({960, 610});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Horizontal = Align::Center, .Vertical = Align::Start});
    Widget& header = Theme::AddRow(*this, "_poolHeader");
    header.EditChildLayout()->Vertical = Align::Center;
    _disguiseGradeDisplayer =
        &Place(header.AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"), {.Size = {64, 64}});
    _disguiseEffectPoolText = &AddText(header, "_disguiseEffectPoolText", "", HeadingText().Sized(34).OnOneLine(),
                                       {.Size = {300, 64}, .Input = false});
    auto& toggles = Place(header.AddChild<ToggleGroup>("_tierToggles"), {.Size = {520, 80}});
    toggles.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 8, .Vertical = Align::Center});
    // Takes the label pointer by reference, so one call sets both the toggle member and its
    // caption member.
    const auto addToggle = [&toggles](const std::string& name, Label*& text) -> ThemedToggle& {
        ThemedToggle& toggle = AddToggle(toggles, name, {.Size = {165, 76}});
        text = &toggle.Caption();
        return toggle;
    };
    _lowToggle = &addToggle("_lowToggle", _lowText);
    _mediumToggle = &addToggle("_mediumToggle", _mediumText);
    _highToggle = &addToggle("_highToggle", _highText);
    _crownDisguiseEffectDescriptionText =
        &AddText(*this, "_crownDisguiseEffectDescriptionText", "", CaptionText().Tinted(Theme::Colors::Gold),
                 {.Size = {940, 50}, .Input = false});
    _crownDisguiseEffectDisplayer = &AddChild<DisguiseEffectDisplayer>("_crownDisguiseEffectDisplayer");
    ScrollView& list = Place(AddChild<ScrollView>("_normalList"), {.Size = {960, 290}});
    // Ordinary rows are parented to the scroll content, not to the scroll view, so that they
    // scroll and follow this column layout.
    _normalBackground = &list.Content();
    _normalBackground->SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Horizontal = Align::Center});
}

void DisguiseEffectPoolGroup::Initialize(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade) {
    // Keeps toggle, caption, tier and key together, so that one loop can treat the tiers alike.
    const struct {
        ThemedToggle* Toggle;
        Label* Text;
        Shared::DisguiseEffectTier Tier;
        const char* Key;
    } toggles[] = {{_lowToggle, _lowText, Shared::DisguiseEffectTier::Low, "UI_DISGUISE_TIER_LOW"},
                   {_mediumToggle, _mediumText, Shared::DisguiseEffectTier::Medium, "UI_DISGUISE_TIER_MEDIUM"},
                   {_highToggle, _highText, Shared::DisguiseEffectTier::High, "UI_DISGUISE_TIER_HIGH"}};
    for (const auto& entry : toggles) {
        // The old callback holds the previous kit and grade by value. If it stayed, a click would
        // fill the list for that kit as well.
        entry.Toggle->OnValueChanged.Clear();
        entry.Toggle->OnValueChanged.Add([this, disguiseKitId, slotGrade, tier = entry.Tier](bool isOn) {
            // Switching tiers also reports the toggle that goes off; ignoring it keeps the list
            // from being filled for the tier just left.
            if (isOn)
                Initialize(disguiseKitId, slotGrade, tier);
        });
        // With all toggles off first, switching the high one on below is a real change and reports
        // itself, even if it was on for the last kit.
        entry.Toggle->SetIsOn(false, false);
        entry.Text->SetText(Localize(entry.Key));
    }
    // Fills the list through the callback, so it must come after the loop has attached it.
    _highToggle->SetIsOn(true);
}

void DisguiseEffectPoolGroup::Initialize(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
                                         Shared::DisguiseEffectTier tier) {
    _disguiseGradeDisplayer->Initialize(slotGrade);
    _disguiseEffectPoolText->SetText(Localize("UI_DISGUISE_EFFECT_LIST"));
    _crownDisguiseEffectDescriptionText->SetText(Localize("UI_DISGUISE_EFFECT_CROWN_DESCRIPTION"));
    const Shared::DisguiseEffectPoolStaticData& pool =
        *Shared::StaticDataRepository::Instance().Disguises().FindDisguiseEffectPool(disguiseKitId);
    // Crown and ordinary weights are divided by this same total. As a float it avoids integer
    // division: weight 5 of 200 gives 0.025, shown as 2.5%.
    const auto total = static_cast<float>(pool.GetTotalWeightForSlot(slotGrade));
    const auto& [crownType, crownWeight] = pool.CrownDisguiseEffects.At(slotGrade);
    _crownDisguiseEffectDisplayer->Initialize(static_cast<float>(crownWeight) / total, {crownType, tier});

    ResourcePool& resources = ResourcePool::Instance();
    // The rows go back before the list is cleared, as these pointers are the group's only record
    // of them. Clearing then prevents a second return of the same row.
    for (DisguiseEffectDisplayer* displayer : _normalDisguiseEffectDisplayers)
        resources.PutBackInstance(DisguiseEffectDisplayer::TEMPLATE_PATH, *displayer);
    _normalDisguiseEffectDisplayers.clear();
    const auto& grades = Shared::GameConstants::DISGUISE_GRADES_WITH_EFFECT;
    // Walks the grade list from its end, so the last grade in it comes first on screen.
    for (auto grade = grades.rbegin(); grade != grades.rend(); ++grade) {
        // For a slot of grade B this skips A and keeps B and the grades below it.
        if (*grade > slotGrade)
            continue;
        const auto* entries = pool.DisguiseEffectPools.Find(*grade);
        // A kit may have no ordinary effects for a grade; that grade then adds no rows.
        if (!entries)
            continue;
        for (const auto& [type, weight] : *entries) {
            auto& displayer =
                resources.InstantiateFromResource<DisguiseEffectDisplayer>(DisguiseEffectDisplayer::TEMPLATE_PATH);
            displayer.SetParent(_normalBackground, Keep::Local);
            // Keep::Local carries over the local transform the instance came with, so scale and
            // position are reset by hand.
            displayer.SetLocalScale(1);
            displayer.SetLocalPosition({});
            displayer.Initialize(static_cast<float>(weight) / total, {type, tier});
            _normalDisguiseEffectDisplayers.push_back(&displayer);
        }
    }
}

}  // namespace Vexel
