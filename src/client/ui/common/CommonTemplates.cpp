/*
 * Tells the resource pool what to build for each shared template path. Most entries pair a class
 * with a path constant of its own, a few groups of cards are left to helpers, and one entry
 * supplies a factory function. Code that later asks the pool for an instance uses the same
 * constant, as DebugInfoScreen does for its text lines.
 */
#include "client/ui/common/CommonTemplates.h"

#include "client/ui/common/cards/CharacterSelectionBar.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/DebugInfoScreen.h"
#include "client/ui/common/SmallComponents.h"
#include "client/ui/common/account/AccountLoginPopup.h"
#include "client/ui/common/account/AccountManagementPopup.h"
#include "client/ui/common/account/AccountSettingsPopups.h"
#include "client/ui/common/cards/PackageResultCards.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/common/popups/StorePurchaseSheet.h"
#include "client/ui/common/story/CartoonPopup.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/framework/UIBlocker.h"

namespace Vexel {

void RegisterCommonTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<UIBlocker>(UIBlocker::TEMPLATE_PATH);
    pool.RegisterTemplate<CommonPopup>(CommonPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ErrorMessagePopup>(ErrorMessagePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<NoticePopup>(NoticePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<StorePurchaseSheet>(StorePurchaseSheet::TEMPLATE_PATH);
    pool.RegisterTemplate<DebugInfoScreen>(DebugInfoScreen::TEMPLATE_PATH);
    pool.RegisterTemplate<DebugInfoText>(DebugInfoText::TEMPLATE_PATH);
    pool.RegisterTemplate<AccountLoginPopup>(AccountLoginPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<AccountManagementPopup>(AccountManagementPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DeleteAccountPopup>(DeleteAccountPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ResetPasswordPopup>(ResetPasswordPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DialogPopup>(DialogPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<BriefPopup>(BriefPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ToastMessageDisplayer>(ToastMessageDisplayer::TEMPLATE_PATH);
    // These three helpers register the templates of their own widget families, so a new card of
    // such a family belongs in its helper and not in this list.
    RegisterRewardItemCardTemplates(pool);
    RegisterPackageResultCardTemplates(pool);
    RegisterCharacterSelectionTemplates(pool);
    pool.RegisterTemplate<RewardDisplayerPopup>(RewardDisplayerPopup::TEMPLATE_PATH);
    // A RigView is not tied to one path as the popup classes are: it is given the path when it is
    // created. Registering the type alone would leave no place for that argument, hence the
    // factory.
    pool.RegisterTemplate(RewardDisplayerPopup::ITEM_PARTICLE_PATH, []() -> Node& {
        return Node::Create<RigView>({}, RewardDisplayerPopup::ITEM_PARTICLE_PATH);
    });
    pool.RegisterTemplate<CartoonPopup>(CartoonPopup::TEMPLATE_PATH);
    // Filed under the cartoon's own path, the value that CartoonPopup::Initialize is given to
    // choose a cartoon. A further cartoon needs an entry of this kind.
    pool.RegisterTemplate<ChapterCartoon1Group>(CartoonPopup::CHAPTER_CARTOON_1);
}

}  // namespace Vexel
