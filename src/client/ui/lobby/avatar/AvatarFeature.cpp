/*
 * Connects the avatar page to the lobby. Popup templates go to the resource pool; the page's
 * factory, automatic popup checks, navigation badge, lock display and jump action go to the
 * lobby's features. The callbacks receive the lobby when they are called, so nothing registered
 * here holds on to one. The badge asks its cheaper rules afresh on each call and keeps only the
 * result of the combining scan, in a component on the lobby root.
 */
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/CharacterCardRedDotSensor.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/lobby/avatar/AvatarAutoPopups.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/avatar/ConvertExcessPromotionPointPopup.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/avatar/alchemy/AlchemizeEquipmentPopup.h"
#include "client/ui/lobby/avatar/alchemy/ChangeAlchemyAdditionalEffectParameterPopup.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

namespace {

// The combining scan walks every piece, so the navigation badge asks it again at most every 3 s. Each lobby keeps its
// own, so that a new lobby scans at once what was combined just before it.
class CombineCache final : public Component {
public:
    static constexpr float Period = 3;
    // Zero means that no scan has been made yet, which lets the first call through whatever the
    // clock says.
    float CheckedAt = 0;
    RedDotStatus Status = RedDotStatus::None;
};

// The first status other than None wins, in the order equipment, heroes, combining. Without player
// data, or while the avatar content is locked, the badge stays off and no rule is asked.
RedDotStatus CheckAvatarNavigation(LobbySceneUIRoot& root) {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || !root.Locker().IsUnlocked(Shared::ContentType::Avatar))
        return RedDotStatus::None;
    for (const auto& [id, piece] : data->Equipments)
        if (const RedDotStatus status = EquipmentCardRedDotSensor::CheckEquipment(*data, piece);
            status != RedDotStatus::None)
            return status;
    for (const auto& [id, hero] : data->Heroes)
        if (const RedDotStatus status = CharacterCardRedDotSensor::Check(hero, data); status != RedDotStatus::None)
            return status;
    // The cache is added on first need and belongs to the lobby root, so it goes away together
    // with that lobby.
    auto* cache = root.FindComponent<CombineCache>();
    if (!cache)
        cache = &root.AddComponent<CombineCache>();
    const float now = GameTime::Now();
    // After a scan at 10.0 s, a call at 12.9 s gets the stored status and one at 13.0 s scans
    // again. The badge may therefore lag behind a combination by up to 3 s.
    if (cache->CheckedAt != 0 && now - cache->CheckedAt < CombineCache::Period)
        return cache->Status;
    cache->CheckedAt = now;
    cache->Status = CombiningButtonRedDotSensor::Check(Shared::EquipmentSlot::Invalid,
                                                       data->CreateUserInventory().EquipmentsGroup());
    return cache->Status;
}

}  // namespace

// Each popup type is registered under its own template path.
void RegisterAvatarFeature(LobbyFeatures& features, ResourcePool& pool) {
    RegisterCharacterPopupTemplates(pool);
    RegisterEquipmentCardTemplates(pool);
    pool.RegisterTemplate<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ResetEquipmentPopup>(ResetEquipmentPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<CombinePopup>(CombinePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<CombinationGuidePopup>(CombinationGuidePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<AlchemizeEquipmentPopup>(AlchemizeEquipmentPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ChangeAlchemyAdditionalEffectParameterPopup>(
        ChangeAlchemyAdditionalEffectParameterPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisplayCharacterPopup>(DisplayCharacterPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ConvertExcessPromotionPointPopup>(ConvertExcessPromotionPointPopup::TEMPLATE_PATH);
    RegisterCharacterAutoPopups(features);
    // The page becomes a child of the given parent and is initialised before the lobby gets the
    // reference to it.
    features.RegisterPage(LobbyPageType::AvatarPage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<AvatarPage>("_avatarPage");
        page.Initialize(root);
        return page;
    });
    features.RegisterNavigationBadge(LobbyPageType::AvatarPage, &CheckAvatarNavigation);
    // The bar may have no button for the page, in which case the lock display is left alone.
    features.RegisterContentLook(
        Shared::ContentType::Avatar,
        [](LobbySceneUIRoot& root, bool unlocked) {
            if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::AvatarPage))
                ShowNavigationLock(*button, !unlocked);
        },
        {.Picture = "Lobbys/UIs/NavigationBar/Clothes_Icon", .Target = [](LobbySceneUIRoot& root) -> Widget* {
             return root.NavigationBar().IconTargetOf(LobbyPageType::AvatarPage);
         }});
    // Runs the navigation button's click listeners, so a jump takes the same way as a tap, but
    // without the press sound and the test for an interactable button.
    features.RegisterGoToContent(GoToContentType::Avatar, [](LobbySceneUIRoot& root) {
        if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::AvatarPage))
            button->onClick().Invoke();
    });
}

}  // namespace Vexel
