/*
 * Shows one guide picture for each of three grades, with two of them locked until the player owns
 * a good enough piece. Initialize derives the locks from the best grade owned, binds the toggles
 * and switches the first one on. From then on each toggle that goes on calls Show, which either
 * changes the picture or puts the selection back and explains the lock. The lock icons' active
 * flags are the lock state itself, so they must be set before a toggle is switched on.
 */
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/ui/common/popups/TitledPopupPanel.h"

namespace Vexel {

using namespace ScreenKit;

CombinationGuidePopup::CombinationGuidePopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText");
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    auto& group = frame.Panel.AddChild<ToggleGroup>("_toggles");
    group.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing});
    // A null lock means the toggle gets no lock icon, which Show treats as always open.
    const auto toggle = [&group](const char* name, Label** lock) {
        ThemedToggle& made = AddToggle(group, name, {.Size = {260, SmallButtonHeight}});
        if (lock)
            *lock = &AddText(made, std::string(name) + "LockIcon", "🔒", CaptionText().OnOneLine(),
                             {.Size = {44, 44}, .Pin = {Anchor::TopRight, {-6, -6}}, .Input = false});
        return &made;
    };
    _epicToggle = toggle("_epicToggle", nullptr);
    _legendaryToggle = toggle("_legendaryToggle", &_legendaryLockIcon);
    _uniqueToggle = toggle("_uniqueToggle", &_uniqueLockIcon);
    _combinationGuideImage = &AddImage(frame.Panel, "_combinationGuideImage", {.Size = {840, 620}, .Input = false});
}

void CombinationGuidePopup::Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester,
                                       bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    CloseOnClick(*_closeButton, true);
    _titleText->SetText(Localize("UI_PROMOTION_GUIDE"));
    _epicToggle->Caption().SetText(GradeExtension::ToDisplayText(Grade::A));
    _legendaryToggle->Caption().SetText(GradeExtension::ToDisplayText(Grade::S));
    _uniqueToggle->Caption().SetText(GradeExtension::ToDisplayText(Grade::SS));
    // Starts from D, so a player without equipment has both locks closed. With A as the best
    // grade, A < A is false and opens the legendary page, while A < S is true and keeps the unique
    // one locked.
    Grade highest = Grade::D;
    for (const auto& [id, piece] : root.PlayerData().Equipments)
        highest = std::max(highest, piece.Grade);
    _legendaryLockIcon->SetActive(highest < Grade::A);
    _uniqueLockIcon->SetActive(highest < Grade::S);
    const auto bind = [this](ThemedToggle& toggle, const char* picture, const Label* lock, Grade openCondition) {
        // Removes the handler of an earlier Initialize, which would otherwise run alongside the
        // new one.
        toggle.OnValueChanged.Clear();
        toggle.OnValueChanged.Add([this, &toggle, picture, lock, openCondition](bool isOn) {
            // When the selection moves, the toggle going off is ignored and the one going on picks
            // the picture.
            if (isOn)
                Show(toggle, picture, lock, openCondition);
        });
        // All toggles start off, so that switching the epic one on below is a real change and
        // loads its picture.
        toggle.SetIsOn(false, false);
    };
    bind(*_epicToggle, COMBINATION_GUIDE_EPIC_PATH, nullptr, Grade::D);
    bind(*_legendaryToggle, COMBINATION_GUIDE_LEGENDARY_PATH, _legendaryLockIcon, Grade::A);
    bind(*_uniqueToggle, COMBINATION_GUIDE_UNIQUE_PATH, _uniqueLockIcon, Grade::S);
    // The epic page has no lock, so this also gives _currentToggle a value before a locked toggle
    // can be tapped.
    _epicToggle->SetIsOn(true);
}

void CombinationGuidePopup::Show(ThemedToggle& toggle, const char* picture, const Label* lockIcon,
                                 Grade openCondition) {
    if (lockIcon && lockIcon->IsActive()) {
        DisplayGuideLockedToastMessage(openCondition);
        // The tapped toggle is already on at this point, so the selection goes back to the page
        // whose picture is still showing.
        if (_currentToggle)
            _currentToggle->SetIsOn(true, false);
        return;
    }
    _combinationGuideImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(picture));
    _currentToggle = &toggle;
}

// Names the grade that opens the page, not the page's own: the legendary guide asks for A and the
// unique one for S.
void CombinationGuidePopup::DisplayGuideLockedToastMessage(Grade openConditionGrade) {
    _root->DisplayContentLockedToastMessage(
        Localize("UI_PROMOTION_GUIDE_LOCKED_DESCRIPTION", GradeExtension::ToDisplayText(openConditionGrade)),
        LockedToastY);
}

// If the root returns no popup, nothing happens. The true argument lets a tap outside close the
// guide.
void AddCombinationGuidePopup(LobbySceneUIRoot& root) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<CombinationGuidePopup>(CombinationGuidePopup::Kind, close))
        popup->Initialize(root, close, true);
}

}  // namespace Vexel
