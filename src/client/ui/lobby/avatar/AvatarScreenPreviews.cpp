#include "client/ui/lobby/avatar/AvatarScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/avatar/CombinationGuidePopup.h"
#include "client/ui/lobby/avatar/CombinePopup.h"
#include "client/ui/lobby/avatar/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/EquipmentSlotGroup.h"
#include "client/ui/lobby/avatar/ResetEquipmentPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// Five chapters in, with every hero, a main hero in grade A wearing a piece in four slots, and three sub heroes.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 12;
    data.Gold = 48250;
    data.HeroElement = 320;
    data.SubHeroElement = 140;
    data.EquipmentElementArmor = 90;
    data.ClearedHighestChapter = 5;
    const DateTime now = UIServices::Current().UtcNow();
    const auto& repository = Shared::StaticDataRepository::Instance();
    for (const auto& [type, hero] : repository.Heroes().HeroStaticDatas()) {
        const Shared::HeroData owned{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = type,
                                     .Grade = data.Heroes.Count() == 0 ? Grade::A : Grade::C,
                                     .PromotionPoint = 12,
                                     .Level = 18 + data.Heroes.Count(),
                                     .CreatedAt = now};
        data.Heroes.Add(owned.InstanceId, owned);
        if (data.Heroes.Count() == 1)
            data.SelectedHero = owned.InstanceId;
        else if (data.SubHeroTemplates.size() < 3)
            data.SubHeroTemplates.push_back({.SelectedHero = owned.InstanceId, .EquipmentSlots = {}});
    }
    const Grade grades[] = {Grade::A1, Grade::B, Grade::S, Grade::C, Grade::D, Grade::A};
    for (const auto& [id, equipment] : repository.Equipments().Equipments()) {
        if (data.Equipments.Count() >= 12)
            break;
        const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                          .EquipmentId = id,
                                          .Grade = grades[data.Equipments.Count() % 6],
                                          .Level = 5 + data.Equipments.Count(),
                                          .CreateAt = now};
        data.Equipments.Add(piece.InstanceId, piece);
        if (!data.EquipmentSlots.Find(equipment.Slot) && data.EquipmentSlots.Count() < 4)
            data.EquipmentSlots.Set(equipment.Slot, piece.InstanceId);
    }
    data.EquipmentMaterialsData.SetAmount(Shared::EquipmentSlot::Armor, Grade::A, 2);
    return data;
}

// The armour the main hero wears.
Shared::EquipmentData WornPiece(const Shared::UserGameData& data) {
    for (const auto& [slot, id] : data.EquipmentSlots)
        return data.Equipments.At(id);
    return data.Equipments.begin()->second;
}

LobbySceneUIRoot& PreviewLobby(Scene& scene) {
    auto& root = scene.CreateNode<LobbySceneUIRoot>(ISceneUIRoot::NodeName);
    root.Initialize(SamplePlayer(), {});
    return root;
}

AvatarPage& OpenAvatarPage(LobbySceneUIRoot& root) {
    root.ChangeToPage(LobbyPageType::AvatarPage);
    return static_cast<AvatarPage&>(*root.PageOf(LobbyPageType::AvatarPage));
}

}  // namespace

namespace {

void RegisterEquipmentPreviews(ScreenPreviews& previews) {
    previews.Register(std::string(AvatarPage::TEMPLATE_PATH) + "/Equipment", [](Scene& scene) {
        AvatarPage& page = OpenAvatarPage(PreviewLobby(scene));
        page._equipmentSlotGroup->EquipmentSlotTouched(Shared::EquipmentSlot::Armor);
        Tweens::Complete(*page._dynamicBottomSizeTracker, true);
        Tweens::Complete(*page._equipmentSlotGroup, true);
    });
    previews.Register(EquipmentCardDetailPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        const Shared::EquipmentData worn = WornPiece(root.PlayerData());
        AddEquipmentCardDetailPopup(root, page,
                                    {.TargetHero = root.PlayerData().SelectedHero,
                                     .Equipment = worn,
                                     .EquipmentOnSlot = worn,
                                     .IsEquipped = true});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(ResetEquipmentPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        AddResetEquipmentPopup(root, page, WornPiece(root.PlayerData()), {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(std::string(ResetEquipmentPopup::TEMPLATE_PATH) + "/Disassemble", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        AddResetEquipmentPopup(root, page, WornPiece(root.PlayerData()), {});
        auto* popup = root.OpenPopupOfKind<ResetEquipmentPopup>(ResetEquipmentPopup::Kind);
        popup->_disassembleEquipmentToggle->SetIsOn(true);
        Tweens::Complete(*popup, true);
    });
    previews.Register(CombinePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        AddCombinePopup(root, page, Shared::EquipmentSlot::Invalid);
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(std::string(CombinePopup::TEMPLATE_PATH) + "/Target", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        AddCombinePopup(root, page, WornPiece(root.PlayerData()), {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(std::string(CombinePopup::TEMPLATE_PATH) + "/Result", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        AddCombinePopup(root, page, Shared::EquipmentSlot::Invalid);
        auto* popup = root.OpenPopupOfKind<CombinePopup>(CombinePopup::Kind);
        popup->_resultPopup->SetActive(true);
        popup->_resultPopup->Initialize(WornPiece(root.PlayerData()), [] {});
        Tweens::Complete(*popup, true);
        Tweens::Complete(*popup->_resultPopup->_whiteBlinkScreen, true);
    });
    previews.Register(CombinationGuidePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        OpenAvatarPage(root);
        AddCombinationGuidePopup(root);
        Tweens::Complete(*root.Popups().back(), true);
    });
}

}  // namespace

void RegisterAvatarScreenPreviews(ScreenPreviews& previews) {
    RegisterEquipmentPreviews(previews);
    previews.Register(AvatarPage::TEMPLATE_PATH, [](Scene& scene) { OpenAvatarPage(PreviewLobby(scene)); });
    previews.Register(std::string(AvatarPage::TEMPLATE_PATH) + "/SubHero", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        page.DisplayCharacter(page.HeroInventory().SubHeroes().front());
    });
    previews.Register(CharacterPortraitDetailPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        page._displayCharacterPortraitDetailButton->onClick().Invoke();
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(ChangeSubCharacterPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        AvatarPage& page = OpenAvatarPage(root);
        const Shared::UserGameData& data = root.PlayerData();
        for (const auto& [id, hero] : data.Heroes)
            if (!page.HeroInventory().IsSelected(id)) {
                page.DisplayCharacter(hero);
                break;
            }
        AddChangeSubCharacterPopup(page, page.HeroInventory().SubHeroes(), [](const Shared::HeroData&) {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(SubCharacterInformationPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene);
        OpenAvatarPage(root);
        AddSubCharacterInformationPopup(root);
        Tweens::Complete(*root.Popups().back(), true);
    });
}

}  // namespace Vexel
