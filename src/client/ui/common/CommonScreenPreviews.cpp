/*
 * Registers a drawing function for a range of shared popups, filed under the popup's template
 * path, and one for the intro scene. For a popup, Register wraps the function so that a drawing
 * first makes a lobby root, then lets the function fill it, then completes the popups' tweens. The
 * functions reach their popup through one of the root's own Add calls, or through
 * CreateAndAddPopup followed by Initialize. The story popups are also pushed forward by hand to a
 * later point of their sequence. The intro builds its own root and so bypasses Register.
 */
#include "client/ui/common/CommonScreenPreviews.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/services/StoreService.h"
#include "client/ui/common/account/AccountLoginPopup.h"
#include "client/ui/common/account/AccountManagementPopup.h"
#include "client/ui/common/account/AccountSettingsPopups.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/common/popups/StorePurchaseSheet.h"
#include "client/ui/common/story/CartoonPopup.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/common/story/IntroGroup.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"

namespace Vexel {

namespace {

// Adds no behaviour, so a preview runs the base root's own popup code.
class PreviewSceneUIRoot final : public BaseSceneUIRoot {};

BaseSceneUIRoot& PreviewRoot(Scene& scene) {
    // The root takes the shared root name, the one that the intro preview below passes to
    // FindRoot.
    auto& root = scene.CreateNode<PreviewSceneUIRoot>(ISceneUIRoot::NodeName);
    root.InitializeBase(SceneType::Lobby);
    return root;
}

// A preview is drawn a frame after it is built, so the popups stand at full size at once.
void Settle(BaseSceneUIRoot& root) {
    // Reaches just the popups that the root holds at this moment, so it has to run after the
    // preview has added its own.
    for (BasePopup* popup : root.Popups())
        Tweens::Complete(*popup, true);
}

// The registered lambda takes ownership of `show`, because it is called after this function has
// returned. The order inside it matters: the popup needs a root to be added to, and Settle needs
// the popup.
void Register(ScreenPreviews& previews, const char* name, std::function<void(BaseSceneUIRoot&)> show) {
    previews.Register(name, [show = std::move(show)](Scene& scene) {
        BaseSceneUIRoot& root = PreviewRoot(scene);
        show(root);
        Settle(root);
    });
}

}  // namespace

void RegisterCommonScreenPreviews(ScreenPreviews& previews) {
    Register(previews, CommonPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        root.AddOKCancelPopup(Localize("UI_DELETE_ACCOUNT_POPUP_TITLE"), Localize("UI_DELETE_ACCOUNT_POPUP_MESSAGE"),
                              Localize("UI_OK"), nullptr, Localize("UI_CANCEL"), nullptr);
    });
    // A currency's name and use, in a bubble over the icon that was held down.
    Register(previews, BriefPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        // The bubble is placed against a target widget, so an empty one is put 160 to the left of
        // the canvas middle and 240 below it.
        Widget& icon = root.AddChild<Widget>("BriefPopupTarget");
        // With both anchors on one point the widget keeps the size set below and does not stretch
        // with the root.
        icon.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        icon.SetSize({96, 96});
        icon.SetAnchoredPosition({-160, -240});
        // Name and description come from the static data, so a change to the gem's entry shows in
        // the drawing too.
        const auto* texts =
            Shared::StaticDataRepository::Instance().BriefPopupData().FindBriefPopupStaticData(ItemType::Gem);
        root.AddBriefPopup(icon, texts->itemName, texts->itemDescription);
    });
    Register(previews, ErrorMessagePopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        root.AddErrorMessagePopup({.Title = Localize("UI_INVALID_REQUEST") + "SE",
                                   .Message = Localize("UI_ERROR_INTERNAL_ERROR"),
                                   .OkButtonText = Localize("UI_OK"),
                                   .ProtocolName = "ReadUserGameData",
                                   .AppVersion = "0.1.0",
                                   .AccountId = 1048576});
    });
    // The stand-in store asking before it sells a real-money product.
    Register(previews, StorePurchaseSheet::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        // Title and price are looked up with the same product id and have to stay a pair when the
        // sample product is changed. The answer given to the sheet is ignored.
        const StoreService& store = StoreService::Instance();
        root.AddStorePurchaseSheet(store.TitleOf("vexel.gem_500"), store.GetLocalizedPriceString("vexel.gem_500"),
                                   [](bool) {});
    });
    Register(previews, NoticePopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        root.AddNoticePopup({.Id = 1,
                             .Title = "Maintenance",
                             .Description = "The servers are being updated. We will be back at 10:00 UTC."},
                            nullptr);
    });
    Register(previews, CartoonPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        auto& popup = root.CreateAndAddPopup<CartoonPopup>(CartoonPopup::TEMPLATE_PATH, true, false);
        // Initialize receives the path of the cartoon to show, and the group is fetched after it.
        popup.Initialize(CartoonPopup::CHAPTER_CARTOON_1, nullptr, [](bool) {});
        CartoonGroup& group = *popup.Group();
        // One tick of logic and two skips carry the cartoon past its start. Settle would not do
        // this, as it completes tweens and does not call the group.
        group.UpdateLogic();
        group.SkipSequence();
        group.SkipSequence();
    });
    Register(previews, AccountLoginPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        auto& popup = root.CreateAndAddPopup<AccountLoginPopup>(AccountLoginPopup::TEMPLATE_PATH, true);
        popup.Initialize(
            {{{1, "Asia", "https://asia.vexel-game.test/", 1}, {2, "Europe", "https://eu.vexel-game.test/", 1}}},
            [](bool) {});
    });
    Register(previews, DialogPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        auto& popup = root.CreateAndAddPopup<DialogPopup>(DialogPopup::TEMPLATE_PATH, true);
        popup.Initialize(1, DialogPopup::StageBottomMargin, true, nullptr, [](bool) {});
        // Settle comes after this function, too late for the taps below, so the opening tweens are
        // completed here first.
        Tweens::Complete(popup, true);
        // Plays three frames by hand, an update and then a tap on the next button in each, so the
        // drawing shows a point further into dialog 1 than its opening.
        for (int tap = 0; tap < 3; ++tap) {
            popup.Update();
            popup.OnClickNextButton();
        }
    });
    Register(previews, RewardDisplayerPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        auto& popup = root.CreateAndAddPopup<RewardDisplayerPopup>(RewardDisplayerPopup::TEMPLATE_PATH, true, false);
        // Seven rewards made through four different factory functions, so that plain amounts,
        // equipment, material and a character stand side by side in one drawing.
        popup.Initialize(
            {RewardItemData::Create(RewardItemType::Gold, 12500), RewardItemData::Create(RewardItemType::Gem, 300),
             RewardItemData::Create(RewardItemType::Stamina, 20),
             RewardItemData::CreateForEquipment(EquipmentId::TimeRulerArmor, Grade::S, 1),
             RewardItemData::CreateForEquipmentMaterial(EquipmentSlot::Ring, Grade::A, 2),
             RewardItemData::CreateForCharacter(HeroType::Zavod, Grade::B, 1),
             RewardItemData::Create(RewardItemType::ResurrectionCoin, 3)},
            [](bool) {});
    });
    Register(previews, AccountManagementPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        root.CreateAndAddPopup<AccountManagementPopup>(AccountManagementPopup::TEMPLATE_PATH, true)
            .Initialize(nullptr, [](bool) {});
    });
    Register(previews, DeleteAccountPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        root.CreateAndAddPopup<DeleteAccountPopup>(DeleteAccountPopup::TEMPLATE_PATH, true).Initialize([](bool) {});
    });
    Register(previews, ResetPasswordPopup::TEMPLATE_PATH, [](BaseSceneUIRoot& root) {
        root.CreateAndAddPopup<ResetPasswordPopup>(ResetPasswordPopup::TEMPLATE_PATH, true).Initialize([](bool) {});
    });
    // Registered directly, because BuildIntroSceneUI makes the scene's root itself and PreviewRoot
    // would add a lobby root beside it.
    previews.Register("Scenes/Intro", [](Scene& scene) {
        BuildIntroSceneUI(scene);
        // The unchecked cast relies on BuildIntroSceneUI having put an IntroSceneUIRoot under the
        // shared name, so the build has to come first.
        auto& root = static_cast<IntroSceneUIRoot&>(*scene.FindRoot(ISceneUIRoot::NodeName));
        root.Initialize({});
        // Settle does not run for this preview, so these two skips alone move the sequence on from
        // its start.
        root.Group().SkipSequence();
        root.Group().SkipSequence();
    });
}

}  // namespace Vexel
