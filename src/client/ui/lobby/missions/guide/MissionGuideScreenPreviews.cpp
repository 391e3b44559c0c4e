#include "client/ui/lobby/missions/guide/MissionGuideScreenPreviews.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "client/ui/lobby/missions/guide/MissionGuide.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

namespace {

using Shared::AchievementId;
using Shared::NormalMissionId;

// A player fresh from the tutorial with one hero, the tutorial's supply boxes and a few plain pieces to wear, the
// guide's missions claimed up to `next`, which the panel then shows.
Shared::UserGameData SamplePlayer(NormalMissionId next) {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 2;
    data.Gold = 1200;
    data.ClearedHighestChapter = 0;
    const DateTime now = UIServices::Current().UtcNow();
    const Shared::HeroData hero{
        .InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = HeroType::Zavod, .Level = 1, .CreatedAt = now};
    data.Heroes.Add(hero.InstanceId, hero);
    data.SelectedHero = hero.InstanceId;
    for (const Shared::EquipmentId id : {Shared::EquipmentId::InvaderArmor, Shared::EquipmentId::PredatorArmor}) {
        const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                          .EquipmentId = id,
                                          .Grade = Grade::C,
                                          .Level = 1,
                                          .CreateAt = now};
        data.Equipments.Add(piece.InstanceId, piece);
    }
    data.PackageBoxKeys.Set(Shared::PackageBoxKey::NormalSupplyBox, 5);
    data.Achievement.LifetimeAchievements.Set(AchievementId::ClearMainChapter, 1);
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    for (int order = 0; missions.FindMissionToGuide(order) != next; ++order)
        data.MissionStatusData.CompletedLifetimeMissions.insert(*missions.FindMissionToGuide(order));
    return data;
}

// The lobby scene advances its root in every frame; a preview has no lobby scene, so this stands in for it, after the
// features' own updates have laid the main page out.
class PreviewLobbyTicker final : public Widget {
public:
    explicit PreviewLobbyTicker(LobbySceneUIRoot& root) : _root(root) { ReceivesInput = false; }
    void LateUpdate() override {
        _root.RebuildLayout();
        _root.UpdateLogic();
    }

private:
    LobbySceneUIRoot& _root;
};

LobbySceneUIRoot& TickingPreviewLobby(Scene& scene, const Shared::UserGameData& data) {
    LobbySceneUIRoot& root = PreviewLobby(scene, data);
    root.AddChild<PreviewLobbyTicker>("_previewLobbyTicker", root);
    return root;
}

MissionGuide& GuideOf(LobbySceneUIRoot& root) {
    return *root.FindOverlay<MissionGuide>();
}

// Lets the guide choose its step and place its pointer, with the panel's slide and every popup's swell done.
void Settle(LobbySceneUIRoot& root) {
    for (int pass = 0; pass < 2; ++pass) {
        root.RebuildLayout();
        root.UpdateLogic();
        Tweens::Complete(GuideOf(root), true);
        for (BasePopup* popup : root.Popups())
            Tweens::Complete(*popup, true);
    }
}

void StartGuide(LobbySceneUIRoot& root) {
    GuideOf(root)._panelButton->onClick().Invoke();
    Settle(root);
}

}  // namespace

void RegisterMissionGuideScreenPreviews(ScreenPreviews& previews) {
    // The first mission led: the shop's button raised above the dimmed lobby.
    previews.Register(MissionGuide::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_ConsumeSupplyBox_Level1));
        StartGuide(root);
    });
    // In the shop the supply box's button is raised in its place.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/SupplyBox", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_ConsumeSupplyBox_Level1));
        StartGuide(root);
        root.ChangeToPage(LobbyPageType::ShopPage);
        Settle(root);
    });
    // The chapters' mission: the pointer on the chapter's start button.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/Chapter", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_ClearMainChapter_Level1));
        StartGuide(root);
    });
    // After the automatic popups a new player hears the talk, then the panel is raised above the dimmed lobby.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/Tutorial", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_ConsumeSupplyBox_Level1));
        GuideOf(root).StartTutorialIfNeeded();
        Settle(root);
        for (BasePopup* popup : root.Popups())
            if (auto* dialog = dynamic_cast<DialogPopup*>(popup))
                dialog->OnClickSkipButton();
        Settle(root);
    });
    // The target reached: the claim button with its badge, and the border aglow.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/Finished", [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer(NormalMissionId::Lifetime_ConsumeSupplyBox_Level1);
        data.Achievement.LifetimeAchievements.Set(AchievementId::ConsumeSupplyBox, 5);
        data.PackageBoxKeys.Set(Shared::PackageBoxKey::NormalSupplyBox, 0);
        LobbySceneUIRoot& root = TickingPreviewLobby(scene, data);
        Settle(root);
    });
    // Wearing armour, on the avatar page: the main hero's card opens the slots.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/EquipArmor", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
        StartGuide(root);
        root.ChangeToPage(LobbyPageType::AvatarPage);
        Settle(root);
    });
    // Armour worn on the avatar page: the panel comes out there with its claim, low on the left edge.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/EquipArmorReached", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
        StartGuide(root);
        root.ChangeToPage(LobbyPageType::AvatarPage);
        Settle(root);
        const auto& missions = Shared::StaticDataRepository::Instance().Missions();
        const Shared::NormalMissionStaticData& armour =
            *missions.FindNormalMission(NormalMissionId::Lifetime_EquipArmor_OnlyOnce);
        root.MutablePlayerData().Achievement.LifetimeAchievements.Set(armour.TargetAchievement, armour.TargetAmount);
        root.UpdateLogic();
        // Its minute out is left running: only the slide is played to its end.
        MissionGuide& guide = GuideOf(root);
        guide.ShowMissionGuide(true);
        Tweens::Complete(guide, false);
    });
    // The armour's slot shows its pieces: the pointer on the best one.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/EquipArmorCard", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_EquipArmor_OnlyOnce));
        StartGuide(root);
        root.ChangeToPage(LobbyPageType::AvatarPage);
        auto& page = static_cast<AvatarPage&>(*root.PageOf(LobbyPageType::AvatarPage));
        page._equipmentSlotGroup->EquipmentSlotTouched(Shared::EquipmentSlot::Armor);
        Tweens::Complete(*page._dynamicBottomSizeTracker, true);
        Tweens::Complete(*page._equipmentSlotGroup, true);
        Settle(root);
    });
    // The harvest's first step: its button on the main page.
    previews.Register(std::string(MissionGuide::TEMPLATE_PATH) + "/Harvest", [](Scene& scene) {
        LobbySceneUIRoot& root =
            TickingPreviewLobby(scene, SamplePlayer(NormalMissionId::Lifetime_AcquireHarvestReward_Level1));
        StartGuide(root);
    });
}

}  // namespace Vexel
