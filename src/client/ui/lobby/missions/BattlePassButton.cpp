/*
 * Fills a row of the main page with a button for each running pass whose required account level is
 * reached. A plain button is made first; the component then dresses it with icon, caption and
 * badge and binds it to one pass. Building and rebuilding share one helper, which brings the
 * player's pass records up to the current time before any badge reads them. A rebuild empties the
 * row first and ends by having the locker apply its look again, since the new buttons carry none
 * of the old ones' state.
 */
#include "client/ui/lobby/missions/BattlePassButton.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/MissionBadges.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

BattlePassButton::BattlePassButton(VexelButton& button) : _button(button) {
    _battlePassText = button.ButtonText();
    _iconImage = &AddImage(button, "_iconImage", {.Size = {44, 44}, .Pin = {Anchor::TopLeft, {8, -6}}, .Input = false});
    // The icon and the badge are placed by their pins, so they stay out of the button's child
    // layout, which would otherwise line them up with the caption.
    _iconImage->SetIgnoresLayout(true);
    // The caption keeps to the right of the icon, so that neither line of a name that wraps runs under it.
    button.EditChildLayout()->Padding.Left = 8 + 44 + 4;
    _battlePassButtonRedDotSensor = &button.AddChild<BattlePassButtonRedDotSensor>("_battlePassButtonRedDotSensor");
    _battlePassButtonRedDotSensor->SetIgnoresLayout(true);
    _battlePassButtonRedDotSensor->PinTo(Anchor::TopRight, {-10, -10});
}

void BattlePassButton::Initialize(LobbySceneUIRoot& root, Shared::UserGameData& data, Shared::BattlePassId battlePass) {
    const Shared::BattlePassStaticData* pass =
        Shared::StaticDataRepository::Instance().BattlePasses().FindBattlePass(battlePass);
    // Cleared before the null check, so that a button bound again to an unknown pass does not keep
    // the click of the earlier one.
    _button.onClick().Clear();
    if (!pass)
        return;
    // The clock is read at the click, because the button can still stand after the pass has ended.
    // The handler keeps a reference to the lobby, which has to outlive the button.
    _button.onClick().Add([&root, pass] {
        if (pass->IsInProgress(UIServices::Current().UtcNow()))
            AddBattlePassPopup(root, pass->Id);
    });
    _battlePassButtonRedDotSensor->Initialize(data, battlePass);
    _iconImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(pass->IconImagePath));
    _battlePassText->SetPlainText(pass->Name);
}

namespace {

void AddBattlePassButtons(LobbySceneUIRoot& root, Widget& buttons) {
    Shared::UserGameData& data = root.MutablePlayerData();
    const DateTime now = UIServices::Current().UtcNow();
    Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses, now);
    const auto& passes = Shared::StaticDataRepository::Instance().BattlePasses();
    // Counts the buttons made, not the passes seen, so a skipped pass leaves no gap in the names:
    // `_battlePassButton`, `_battlePassButton1`, `_battlePassButton2`.
    int added = 0;
    for (const Shared::BattlePassId id : passes.FindBattlePassesInProgressOrderedByPriority(now)) {
        if (data.AccountLevel < passes.FindBattlePass(id)->IconRequiredAccountLevel)
            continue;
        VexelButton& button =
            SecondaryButton(buttons, added == 0 ? "_battlePassButton" : Format("_battlePassButton{0}", added));
        ++added;
        button.SetSize({440, SmallButtonHeight});
        button.SetMinSize({});
        button.AddComponent<BattlePassButton>(button).Initialize(root, data, id);
    }
}

}  // namespace

Widget& BuildBattlePassButtons(LobbySceneUIRoot& root, Widget& parent) {
    Widget& buttons = AddRow(parent, "_battlePassButtons");
    AddBattlePassButtons(root, buttons);
    return buttons;
}

void RebuildBattlePassButtons(LobbySceneUIRoot& root, Widget& buttons) {
    buttons.DestroyChildren();
    AddBattlePassButtons(root, buttons);
    root.Locker().ReapplyLook(root, Shared::ContentType::BattlePass);
}

}  // namespace Vexel
