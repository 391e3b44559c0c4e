#include "client/foundation/ResourcePool.h"
#include "client/ui/common/EquipmentCardButton.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"

namespace Vexel {

void RegisterAvatarFeature(LobbyFeatures& features, ResourcePool& pool) {
    RegisterCharacterPopupTemplates(pool);
    RegisterEquipmentCardTemplates(pool);
    features.RegisterPage(LobbyPageType::AvatarPage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<AvatarPage>("_avatarPage");
        page.Initialize(root);
        return page;
    });
    features.RegisterGoToContent(GoToContentType::Avatar, [](LobbySceneUIRoot& root) {
        if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::AvatarPage))
            button->onClick().Invoke();
    });
}

}  // namespace Vexel
