/*
 * Registers named previews that put a screen of the battle modes into a scene without a real
 * account. Each one starts a preview lobby with a made-up player, opens a page or a popup in it,
 * fills it with fixed sample values and completes the running tweens, so that the settled screen
 * shows. The previews capture nothing and build their own lobby when run, so they do not depend on
 * the order in which they are opened. SamplePlayer supplies the shared progress, and several
 * previews pick chapters or stages that only make sense next to it.
 */
#include "client/ui/lobby/battle_entry/BattleEntryScreenPreviews.h"

#include "client/foundation/Localize.h"
#include "client/ui/lobby/battle/ChapterGuidePopups.h"
#include "client/ui/lobby/battle/TimeAcceleratorPopup.h"
#include "client/ui/lobby/battle_entry/QuickEscapePopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/ui/ScrollView.h"

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/ChapterChallengeGroup.h"
#include "client/ui/lobby/battle_entry/DeployCharactersPopup.h"
#include "client/ui/lobby/battle_entry/DungeonGroup.h"
#include "client/ui/lobby/battle_entry/RaidPopup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"
#include "client/ui/lobby/battle_entry/SurvivalRewardPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

// A player four chapters in, with the first chapter's Hard challenge behind them.
Shared::UserGameData SamplePlayer() {
    // Builds a new player on each call, so a preview may change its copy, as the survival reward
    // one does, without touching the others.
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 9;
    data.Gold = 48250;
    data.FreeGem = 1320;
    data.Stamina = 30;
    // This one reading of the clock is used again for the heroes' creation time and the discs'
    // last refill, so the times in the sample agree with each other.
    data.StaminaLastUsedAt = UIServices::Current().UtcNow();
    // Other previews lean on this progress: the chapter guide opens at chapter 4, and the raid
    // popup reads the value back from the root's player data. Change them together.
    data.ClearedHighestChapter = 4;
    // The quick select preview opens the Hell challenge of this same chapter, which is not
    // recorded as cleared here.
    data.ClearedChapterChallenges.Set(1, Shared::ChapterChallengeType::Hard);
    data.ClearedChapterChallenges.Set(2, Shared::ChapterChallengeType::Hell);
    data.ClearedHighestDungeonNumber = 1;
    // The deploy preview opens defence 2, the one after this.
    data.ClearedHighestDefenceNumber = 1;
    data.HighestDefenceTime = 150;
    data.DefenceRewardStatuses.Set(1, 5);
    // A main hero and three sub heroes.
    for (const auto& [type, hero] : Shared::StaticDataRepository::Instance().Heroes().HeroStaticDatas()) {
        // The level is worked out before the hero is added, so it uses the count of heroes already
        // owned: the first gets level 10, the second 11, the third 12. Each hero gets an instance
        // id of its own, and the selections below refer to that id, not to the hero type.
        const Shared::HeroData owned{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = type,
                                     .Level = 10 + data.Heroes.Count(),
                                     .CreatedAt = data.StaminaLastUsedAt};
        // The hero has to be added before the count is tested, since a count of 1 is what marks
        // the first hero as the main one. The second, third and fourth fill the sub hero list;
        // those after them are owned but not selected.
        data.Heroes.Add(owned.InstanceId, owned);
        if (data.Heroes.Count() == 1)
            data.SelectedHero = owned.InstanceId;
        else if (data.SubHeroTemplates.size() < 3)
            data.SubHeroTemplates.push_back({.SelectedHero = owned.InstanceId, .EquipmentSlots = {}});
    }
    data.HologramDiscData = {
        .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 2, .LastRefilledAt = data.StaminaLastUsedAt};
    return data;
}

ChallengePage& OpenChallengePage(LobbySceneUIRoot& root) {
    // The page is changed first and then fetched. The cast relies on RegisterChallengeEntry, which
    // registers a ChallengePage under this page type.
    root.ChangeToPage(LobbyPageType::ChallengePage);
    return static_cast<ChallengePage&>(*root.PageOf(LobbyPageType::ChallengePage));
}

// The shop of the exchange that runs now, open at full size; null when none runs.
SpaceCoinExchangeShopPopup* OpenSpaceCoinExchangeShop(Scene& scene) {
    LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
    // Looks the schedule up by the current time, so whether this preview shows a filled shop
    // depends on the static data and the day it is opened.
    const auto* schedule =
        Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(
            UIServices::Current().UtcNow());
    // The requester starts out empty. It goes through AddPopupOfKind first and only then to
    // Initialize, and the other popup previews keep the same order.
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<SpaceCoinExchangeShopPopup>(SpaceCoinExchangeShopPopup::Kind, close);
    if (!popup || !schedule)
        return nullptr;
    // The callback is a fixed answer of false, as there is no live state behind the preview to
    // ask.
    popup->Initialize(root, close, *schedule, [] { return false; });
    // Finishes the popup's tweens at once, so that the preview shows the end state and not a frame
    // of the opening animation.
    Tweens::Complete(*popup, true);
    return popup;
}

}  // namespace

// The name given to Register identifies the preview. Popups use their TEMPLATE_PATH, while the
// page, its groups and the extra variants spell out a name of their own. The lambdas run only when
// a preview is opened, so registering builds no widgets.
void RegisterBattleEntryScreenPreviews(ScreenPreviews& previews) {
    previews.Register("Lobbys/UIs/ChallengePages/ChallengePage",
                      [](Scene& scene) { OpenChallengePage(PreviewLobby(scene, SamplePlayer())); });
    previews.Register("Lobbys/UIs/ChapterChallengePages/ChapterChallengeGroup", [](Scene& scene) {
        ChallengePage& page = OpenChallengePage(PreviewLobby(scene, SamplePlayer()));
        page.ScrollToChapterChallengeGroup(false);
        // SlideTo moves the strip _challengeGroups through a tween even when asked for no
        // animation, only with a duration of 0. The tween belongs to the strip, so the strip is
        // what gets completed here, not the page.
        Tweens::Complete(*page._challengeGroups, true);
    });
    previews.Register("Lobbys/UIs/DungeonGroups/DungeonGroup", [](Scene& scene) {
        ChallengePage& page = OpenChallengePage(PreviewLobby(scene, SamplePlayer()));
        page.ScrollToDungeonGroup(false);
        Tweens::Complete(*page._challengeGroups, true);
    });
    previews.Register("Lobbys/UIs/SpaceDefenceGroups/SpaceDefenceGroup", [](Scene& scene) {
        ChallengePage& page = OpenChallengePage(PreviewLobby(scene, SamplePlayer()));
        // For this group the end of the slide matters beyond the position: SlideTo calls the
        // group's OnSelected from the slide's completion.
        page.ScrollToSpaceDefenceGroup(false);
        Tweens::Complete(*page._challengeGroups, true);
    });
    previews.Register(InsufficientItemPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        root.AddInsufficientItemPopup(InsufficientItemType::Gold, 1250);
        // The call above is not used for a return value, so the popup just added is taken from the
        // end of the root's popup list.
        Tweens::Complete(*root.Popups().back(), true);
    });
    // The suffix gives the second preview of the same template a name of its own, so that gold and
    // stamina can be shown side by side.
    previews.Register(std::string(InsufficientItemPopup::TEMPLATE_PATH) + "/Stamina", [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        root.AddInsufficientItemPopup(InsufficientItemType::Stamina, 3);
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(TimeAcceleratorPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<TimeAcceleratorPopup>(TimeAcceleratorPopup::Kind, close)) {
            // Chapter 2 lies within the four chapters the sample player has cleared, which is the
            // case this popup is for.
            popup->Initialize(root, close, false, 2);
            // Has to follow Initialize, which sets the stored multiplier and would overwrite this
            // one. The value is still clamped, so a maximum of 1 would show 1 here and not 2.
            popup->SetMainChapterRewardMultiplier(2);
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(GrowthGuidePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        const std::vector<GrowthGuideData> tips = {{.Icon = ResourcePool::Instance().LoadResource<Sprite>(
                                                        "Lobbys/UIs/GrowthGuidePopups/EquipmentInstallationIcon.png"),
                                                    .Guide = Localize("UI_POPUP_UPGRADE_TIPS_EQUIPMENT")},
                                                   {.Icon = ResourcePool::Instance().LoadResource<Sprite>(
                                                        "Lobbys/UIs/GrowthGuidePopups/EvolutionResearchIcon.png"),
                                                    .Guide = Localize("UI_POPUP_UPGRADE_TIPS_EVOLUTION")}};
        if (auto* popup = root.AddPopupOfKind<GrowthGuidePopup>(GrowthGuidePopup::Kind, close)) {
            popup->Initialize(close, {}, tips);
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(ChapterGuidePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<ChapterGuidePopup>(ChapterGuidePopup::Kind, close)) {
            // The first argument is a callback that ignores its chapter, as the preview has
            // nowhere to go. The 4 matches the sample player's highest cleared chapter.
            popup->Initialize([](int) {}, 4, close, true);
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(QuickEscapePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<QuickEscapePopup>(QuickEscapePopup::Kind, close)) {
            popup->Initialize(root, close, true, 3);
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(DeployCharactersPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<DeployCharactersPopup>(DeployCharactersPopup::Kind, close)) {
            popup->Initialize(root, close, *Shared::StaticDataRepository::Instance().Defences().FindDefence(2), false);
            popup->WithdrawOrDeployCharacter(1);
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(SelectSpecialDefenceAssignmentPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        using Id = Shared::SpecialDefenceAssignmentId;
        // Static, so that the status outlives this lambda, which returns while the popup is still
        // on screen. The values are assigned in a separate statement because a static initializer
        // runs only once, and a second opening would otherwise start from whatever the first one
        // left.
        static Shared::SpecialDefenceAssignmentStatusData status;
        status = {.RemainingRerollChancesForFree = 0,
                  .RemainingRerollChancesByGem = 7,
                  .Candidates = {Id::AcquireHearts, Id::AcquireExpMagnets}};
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<SelectSpecialDefenceAssignmentPopup>(
                SelectSpecialDefenceAssignmentPopup::Kind, close)) {
            // Takes the chosen assignment and drops it, so picking one has no effect beyond the
            // popup.
            popup->Initialize(root, close, status, [](Id) {});
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(SpaceCoinExchangeShopPopup::TEMPLATE_PATH,
                      [](Scene& scene) { OpenSpaceCoinExchangeShop(scene); });
    previews.Register("Lobbys/UIs/SpaceCoinExchangeShops/SpaceCoinExchangeShopPopup/Packages", [](Scene& scene) {
        // Null when no exchange is running, and then there is nothing to scroll.
        if (SpaceCoinExchangeShopPopup* popup = OpenSpaceCoinExchangeShop(scene)) {
            // Scrolling to the end depends on how tall the content is, so the layout is rebuilt
            // before the scroll and not left for a later frame.
            popup->RebuildLayout();
            popup->FindComponentInChildren<ScrollView>()->ScrollToEnd();
        }
    });
    // The first hell challenge takes Direraz, whom the sample player does not lead with.
    previews.Register(ChapterChallengeCharacterQuickSelectPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        const auto* challenge = Shared::StaticDataRepository::Instance().Chapters().FindChapterChallenge(
            1, Shared::ChapterChallengeType::Hell);
        BasePopup::CloseRequester close;
        // The condition declares the popup and then tests both pointers, since Initialize needs
        // the challenge row as well as the popup.
        if (auto* popup = root.AddPopupOfKind<ChapterChallengeCharacterQuickSelectPopup>(
                ChapterChallengeCharacterQuickSelectPopup::Kind, close);
            popup && challenge) {
            popup->Initialize(root, *challenge, close, true);
            Tweens::Complete(*popup, true);
        }
    });
    // The space defence's last period ended with temporary coins left: they became permanent coins and gold.
    previews.Register(ConvertTemporarySpaceCoinPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        BasePopup::CloseRequester close;
        if (auto* popup =
                root.AddPopupOfKind<ConvertTemporarySpaceCoinPopup>(ConvertTemporarySpaceCoinPopup::Kind, close)) {
            popup->Initialize(root, close, 1250, 125, 62500);
            Tweens::Complete(*popup, true);
        }
    });
    // Chapter 1 and the first of chapter 2 taken: the one before shows gold, the one after gems and a supply box.
    previews.Register(SurvivalRewardPopup::TEMPLATE_PATH, [](Scene& scene) {
        using Shared::ConquestRewardId;
        Shared::UserGameData player = SamplePlayer();
        // Set before the lobby is created, because the lobby is started with this player and the
        // popup is given only the root to read from.
        player.AcquiredConquestRewardIds = {ConquestRewardId::_1_1, ConquestRewardId::_1_2, ConquestRewardId::_1_3,
                                            ConquestRewardId::_2_1};
        LobbySceneUIRoot& root = PreviewLobby(scene, player);
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<SurvivalRewardPopup>(SurvivalRewardPopup::Kind, close)) {
            popup->Initialize(root, close);
            Tweens::Complete(*popup, true);
        }
    });
    previews.Register(HologramDiscShopPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        Shared::HologramDiscData discs{
            .HologramDiscs = 0, .LeftDailyGemPurchaseCount = 2, .LastRefilledAt = UIServices::Current().UtcNow()};
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<HologramDiscShopPopup>(HologramDiscShopPopup::Kind, close)) {
            popup->Initialize(root, close, discs);
            Tweens::Complete(*popup, true);
        }
    });
    // Both standard entries used: the next one costs gems.
    previews.Register(RaidPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        Shared::RaidStatusData status{.UpdatedAt = UIServices::Current().UtcNow(), .LeftChances = 0};
        // Straight on the root: the registry would first ask the content locker, which knows no account here.
        auto& popup = root.AddChild<RaidPopup>(RaidPopup::TEMPLATE_PATH);
        // Added without the registry, the popup has no close requester of its own, so an empty one
        // is passed. The chapter comes from the root's player data, which is 4 for the sample
        // player.
        popup.Initialize(root, {}, root.PlayerData().ClearedHighestChapter, status);
        // Picks the reward after Initialize, so that the preview shows the popup with gold
        // selected.
        popup.SelectReward(Shared::RaidRewardType::Gold);
        Tweens::Complete(popup, true);
    });
    previews.Register(ChapterChallengeDetailPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = PreviewLobby(scene, SamplePlayer());
        // Chapter 6 is past the four chapters the sample player has cleared, so the popup is shown
        // for a challenge that is still ahead.
        const auto* challenge = Shared::StaticDataRepository::Instance().Chapters().FindChapterChallenge(
            6, Shared::ChapterChallengeType::Hell);
        BasePopup::CloseRequester close;
        if (auto* popup = root.AddPopupOfKind<ChapterChallengeDetailPopup>(ChapterChallengeDetailPopup::Kind, close)) {
            popup->Initialize(root, *challenge, close);
            Tweens::Complete(*popup, true);
        }
    });
}

}  // namespace Vexel
