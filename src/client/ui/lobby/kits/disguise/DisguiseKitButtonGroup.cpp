#include "client/ui/lobby/kits/disguise/DisguiseKitButtonGroup.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/UIServices.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

DisguiseKitButtonGroup::DisguiseKitButtonGroup() {
    // Room for the focused kit and one either side, whole, so that no kit shows cut at an edge.
    SetSize({3 * DisguiseKitButton::Width + 2 * 24 + 20, DisguiseKitButton::Height * 1.1f + 16});
    _disguiseKitButtonGroup = &AddChild<Widget>("_disguiseKitButtonGroup");
    _disguiseKitButtonGroup->ChildLayout = {.Kind = LayoutKind::Row, .Spacing = 24, .Vertical = Align::Center};
    _disguiseKitButtonGroup->WidthMode = Sizing::Hug;
    ClipsChildren = true;
    _disguiseKitButtonGroup->PinTo(Anchor::Center, {});
}

void DisguiseKitButtonGroup::Initialize(HeroType targetHero, bool isTargetHeroOwned,
                                        Shared::DisguiseKitId focusedDisguiseKitId,
                                        const Shared::DisguiseKitMap& disguiseKits,
                                        const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                                        const DisguiseKitButton::KitAction& disguiseKitButtonAction) {
    ResourcePool& pool = ResourcePool::Instance();
    for (DisguiseKitButton* button : _disguiseKitButtons)
        pool.PutBackInstance(DisguiseKitButton::TEMPLATE_PATH, *button);
    _disguiseKitButtons.clear();
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::DisguiseKitId selected =
        Shared::DisguiseExtension::GetSelectedDisguiseKitId(selectedDisguiseKits, targetHero);
    for (const Shared::DisguiseKitId id : disguises.GetAllDisguiseKitIds(targetHero)) {
        const Shared::DisguiseKitStaticData& kit = disguises.GetDisguiseKit(id);
        const Shared::DisguiseKitData* owned = disguiseKits.Find(id);
        if (!kit.IsDefault && !owned && kit.DisplayForNotOwnedUserUntil < now)
            continue;
        auto& button = pool.InstantiateFromResource<DisguiseKitButton>(DisguiseKitButton::TEMPLATE_PATH);
        button.SetParent(_disguiseKitButtonGroup, Keep::Local);
        button.SetLocalPosition({});
        button.SetLocalScale(1);
        _disguiseKitButtons.push_back(&button);
        const bool isFocused = id == focusedDisguiseKitId;
        const bool isSelected = id == selected;
        if (kit.IsDefault)
            button.InitializeWithDefaultKit(id, isFocused, isSelected, isTargetHeroOwned, disguiseKitButtonAction);
        else if (owned)
            button.InitializeWithOwnedDisguiseKit(*owned, isFocused, isSelected, isTargetHeroOwned,
                                                  disguiseKitButtonAction);
        else
            button.InitializeWithNotOwnedDisguiseKit(id, isFocused, disguiseKitButtonAction);
    }
}

void DisguiseKitButtonGroup::ScrollToFocusedDisguiseKitButton() {
    for (DisguiseKitButton* button : _disguiseKitButtons) {
        if (!button->IsFocused)
            continue;
        _disguiseKitButtonGroup->RebuildLayout();
        // Placed from the row's resting place, not from where the last focus left it, so the row does not drift
        // further with every kit focused.
        const Vec2 at = _disguiseKitButtonGroup->LocalPosition();
        _disguiseKitButtonGroup->SetLocalPosition({-button->LocalPosition().X, at.Y});
        return;
    }
}

}  // namespace Vexel
