#include "client/ui/lobby/kits/disguise/DisguiseKitButtonGroup.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/UIServices.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

namespace {

constexpr float KitSpacing = 24;
// Between the window's edges and the kits at its ends, where the focused kit grows.
constexpr float EdgeRoom = DisguiseKitButton::Width * (DisguiseKitButton::FocusedScale - 1) / 2;

}  // namespace

DisguiseKitButtonGroup::DisguiseKitButtonGroup() {
    // Room for the focused kit and one either side, whole, so that no kit shows cut at an edge.
    SetSize({3 * DisguiseKitButton::Width + 2 * KitSpacing + 2 * EdgeRoom,
             DisguiseKitButton::Height * DisguiseKitButton::FocusedScale + 16});
    _disguiseKitButtonGroup = &AddChild<Widget>("_disguiseKitButtonGroup");
    _disguiseKitButtonGroup->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = KitSpacing, .Vertical = Align::Center});
    _disguiseKitButtonGroup->SetWidthMode(Sizing::Hug);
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
        // further with every kit focused. A kit at either end stands at that end of the window rather than in its
        // middle, so that the window shows as many kits as it holds: the default kit, focused, left the kits beside
        // it out of sight behind an empty place.
        const float spare = std::max(0.0f, _disguiseKitButtonGroup->Size().X - Size().X + 2 * EdgeRoom) / 2;
        const Vec2 at = _disguiseKitButtonGroup->LocalPosition();
        _disguiseKitButtonGroup->SetLocalPosition({std::clamp(-button->LocalPosition().X, -spare, spare), at.Y});
        return;
    }
}

}  // namespace Vexel
