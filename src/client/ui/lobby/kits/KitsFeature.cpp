#include "client/ui/lobby/kits/KitsFeature.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/kits/DisguiseEffectDisplayer.h"
#include "client/ui/lobby/kits/DisguiseEffectRerollLimitPopup.h"
#include "client/ui/lobby/kits/DisguiseEffectSlotResetPopup.h"
#include "client/ui/lobby/kits/DisguiseKitButton.h"
#include "client/ui/lobby/kits/IdentityPopup.h"
#include "client/ui/lobby/shell/LobbyFeatures.h"

namespace Vexel {

void RegisterKitsFeature(LobbyFeatures& features, ResourcePool& pool) {
    pool.RegisterTemplate<IdentityPopup>(IdentityPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseEffectSlotResetPopup>(DisguiseEffectSlotResetPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseEffectRerollLimitPopup>(DisguiseEffectRerollLimitPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseKitButton>(DisguiseKitButton::TEMPLATE_PATH);
    pool.RegisterTemplate<DisguiseEffectDisplayer>(DisguiseEffectDisplayer::TEMPLATE_PATH);
    // The avatar page's identity button is there only while the kits are open.
    features.RegisterContentLook(Shared::ContentType::Disguise, [](LobbySceneUIRoot& root, bool unlocked) {
        if (auto* page = dynamic_cast<AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage)))
            page->_identityButton->SetActive(unlocked);
    });
}

}  // namespace Vexel
