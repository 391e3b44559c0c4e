/*
 * Takes the player from a mission to the part of the lobby where its progress is made. The content
 * picks a case in one switch, which closes the popup the request came from and then invokes the
 * click of the lobby's own buttons, so a jump runs the same handlers as a tap. Some cases go on to
 * scroll the page reached or to pick a view on it. Content without a case leaves the popup open
 * and logs a warning.
 */
#include "client/ui/lobby/missions/MissionGoNow.h"

#include "client/foundation/Log.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/missions/BattlePassPopup.h"
#include "client/ui/lobby/missions/MissionCenterPopup.h"
#include "client/ui/lobby/shop/ShopPage.h"

namespace Vexel {

namespace {

using Shared::MetaGameContent;

// Null is let through, so a failed lookup or cast in the callers ends in no press, without a log
// line.
void Press(VexelButton* button) {
    if (button)
        button->onClick().Invoke();
}

void PressPage(LobbySceneUIRoot& root, LobbyPageType page) {
    Press(root.NavigationBar().ButtonOf(page));
}

// `name` has to match a VexelButton below the main page; with any other name the cast gives null
// and nothing opens, though the popup has already been closed.
void PressMainPageButton(LobbySceneUIRoot& root, const char* name) {
    Press(dynamic_cast<VexelButton*>(root.MainPage().FindDescendant(name)));
}

// GemGroup has no case of its own and arrives through the default. A further shop group added to
// GoNowForContent but not here would scroll to the gems.
ShopPageGroup ShopGroupOf(MetaGameContent content) {
    switch (content) {
        case MetaGameContent::LevelPackageGroup: return ShopPageGroup::LevelUpPackage;
        case MetaGameContent::DailyShopGroup: return ShopPageGroup::DailyShop;
        case MetaGameContent::LegendarySupplyBoxGroup: return ShopPageGroup::LegendarySupplyBox;
        case MetaGameContent::SupplyBoxGroup: return ShopPageGroup::SupplyBox;
        default: return ShopPageGroup::Gem;
    }
}

void OpenShopGroup(LobbySceneUIRoot& root, ShopPageGroup group) {
    PressPage(root, LobbyPageType::ShopPage);
    if (auto* page = dynamic_cast<ShopPage*>(root.PageOf(LobbyPageType::ShopPage)))
        page->ScrollTo(group);
}

// Null when the page is not an AvatarPage, so callers test the result before using it.
AvatarPage* OpenAvatarPage(LobbySceneUIRoot& root) {
    PressPage(root, LobbyPageType::AvatarPage);
    return dynamic_cast<AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage));
}

}  // namespace

void GoNowForContent(LobbySceneUIRoot& root, const char* closing, MetaGameContent content,
                     Shared::AchievementId achievement) {
    // Compares the text, not the pointer, so `closing` must not be null. Any path other than the
    // mission centre's counts as the battle pass.
    const bool fromMissionCentre = std::string_view(closing) == MissionCenterPopup::TEMPLATE_PATH;
    // The target is the popup already open, so it stays. From the mission centre, BattlePassPopup
    // passes this test and MissionCenterPopup returns here.
    if (content == (fromMissionCentre ? MetaGameContent::MissionCenterPopup : MetaGameContent::BattlePassPopup))
        return;
    // Called inside each handled case rather than once before the switch, so that content with no
    // shortcut does not cost the player the open popup.
    auto close = [&root, closing, fromMissionCentre] {
        if (fromMissionCentre)
            root.ClosePopupOfKind(closing, true);
        else
            CloseBattlePassPopup(root, true);
    };
    switch (content) {
        case MetaGameContent::ShopPage:
            close();
            PressPage(root, LobbyPageType::ShopPage);
            return;
        case MetaGameContent::LevelPackageGroup:
        case MetaGameContent::DailyShopGroup:
        case MetaGameContent::LegendarySupplyBoxGroup:
        case MetaGameContent::SupplyBoxGroup:
        case MetaGameContent::GemGroup:
            close();
            OpenShopGroup(root, ShopGroupOf(content));
            return;
        case MetaGameContent::AvatarPage:
            close();
            PressPage(root, LobbyPageType::AvatarPage);
            return;
        // Closing is all it takes: no navigation button is pressed.
        case MetaGameContent::MainLobbyPage: close(); return;
        case MetaGameContent::ChallengePage:
            close();
            PressPage(root, LobbyPageType::ChallengePage);
            return;
        case MetaGameContent::EvolutionPage:
            close();
            PressPage(root, LobbyPageType::EvolutionPage);
            return;
        case MetaGameContent::HeroInventory:
            close();
            if (AvatarPage* page = OpenAvatarPage(root))
                page->DisplayCharacter();
            return;
        case MetaGameContent::EquipmentInventory:
        case MetaGameContent::CombinePopup:
            close();
            if (AvatarPage* page = OpenAvatarPage(root)) {
                // Both contents show the equipment first; CombinePopup then also presses the
                // page's combine button.
                page->DisplayEquipment(Shared::EquipmentSlot::Invalid, false);
                if (content == MetaGameContent::CombinePopup)
                    Press(dynamic_cast<VexelButton*>(page->FindDescendant("_combineButton")));
            }
            return;
        case MetaGameContent::RaidPopup:
            close();
            PressMainPageButton(root, "_raidButton");
            return;
        case MetaGameContent::HarvestPopup:
            close();
            PressMainPageButton(root, "_harvestButton");
            return;
        case MetaGameContent::PiecesShopPopup:
            close();
            PressMainPageButton(root, "_piecesShopButton");
            return;
        case MetaGameContent::ConquestRewardPoup:
            close();
            PressMainPageButton(root, "_conquestRewardButton");
            return;
        case MetaGameContent::BattlePassPopup:
            close();
            PressMainPageButton(root, "_battlePassButton");
            return;
        case MetaGameContent::MissionCenterPopup:
            close();
            PressMainPageButton(root, "_missionCenterButton");
            return;
        // Served from the mission centre alone. From the battle pass it breaks out before close()
        // and ends at the warning.
        case MetaGameContent::SpaceDefenceGroup:
            if (!fromMissionCentre)
                break;
            close();
            PressPage(root, LobbyPageType::ChallengePage);
            if (auto* page = dynamic_cast<ChallengePage*>(root.PageOf(LobbyPageType::ChallengePage)))
                page->ScrollToSpaceDefenceGroup(false);
            return;
        default: break;
    }
    // Reached with the popup still open; `achievement` is used only to name the mission's goal in
    // this message.
    Log::I().Warn(Format("대상 업적 {0}의 바로가기가 구현되지 않았습니다.", EnumName(achievement)));
}

}  // namespace Vexel
