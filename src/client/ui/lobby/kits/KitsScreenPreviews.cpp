/*
 * Registers sample kit screens under their template paths, with a suffix such as "/Locked" for
 * each further state. Every preview follows the same path: build a made-up player, open a lobby
 * signed in as that player, add and initialize one popup, press a tab or move a slider if the
 * state needs it, then complete the tweens so the picture shows the settled screen. The builders
 * run only when a preview is drawn, so each one starts from fresh data and changes in one do not
 * reach another.
 */
#include "client/ui/lobby/kits/KitsScreenPreviews.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/kits/IdentityPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectRerollLimitPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetPopup.h"
#include "client/ui/lobby/kits/pieces_shop/CharacterPiecePopup.h"
#include "client/ui/lobby/kits/pieces_shop/DisguiseKitPromotionPointPopup.h"
#include "client/ui/lobby/kits/pieces_shop/PiecesShopPopup.h"
#include "client/ui/lobby/kits/pieces_shop/RerollMoonCandyShopPopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// Zavod wears its Tesk kit at grade B, with both open slots filled, a candidate in the C slot and the B slot locked,
// affinity level 3 with the first reward claimed, and one talk had today.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 12;
    data.Gold = 48250;
    data.FreeGem = 320;
    data.StarCandy = 15;
    data.ClearedHighestChapter = 5;
    // Read once, so that the heroes, the talk counts and the moon candy shop all carry the same
    // moment.
    const DateTime now = UIServices::Current().UtcNow();
    for (const HeroType type : {HeroType::Zavod, HeroType::Direraz, HeroType::Alpha}) {
        const Shared::HeroData hero{
            .InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = type, .Level = 10, .CreatedAt = now};
        data.Heroes.Add(hero.InstanceId, hero);
        // The selection is kept as an instance id, which is new in each run, so it has to be taken
        // from the hero just made.
        if (type == HeroType::Zavod)
            data.SelectedHero = hero.InstanceId;
    }
    // Affinity level 3 with the reward of level 1 claimed leaves levels 2 and 3 above the last
    // claimed one, so the preview has rewards still to claim.
    Shared::DisguiseKitData kit{.Id = Shared::DisguiseKitId::Zavod_Tesk,
                                .Grade = Shared::DisguiseGrade::B,
                                .PromotionPoint = 18,
                                .AffinityLevel = 3,
                                .AffinityPoint = 25,
                                .LastClaimedAffinityLevelReward = 1};
    kit.DisguiseEffectSlots.Set(Shared::DisguiseGrade::C,
                                {Shared::DisguiseEffectType::AddAttackPower, Shared::DisguiseEffectTier::Medium});
    kit.DisguiseEffectSlots.Set(Shared::DisguiseGrade::B,
                                {Shared::DisguiseEffectType::MultiplyMaxHp, Shared::DisguiseEffectTier::High});
    // The candidate sits beside the C slot's present effect and does not replace it, which gives
    // the slot popup two effects to set against each other.
    kit.DisguiseEffectCandidates.Set(Shared::DisguiseGrade::C,
                                     {Shared::DisguiseEffectType::AddMaxHp, Shared::DisguiseEffectTier::Low});
    kit.ResetLockedSlots.insert(Shared::DisguiseGrade::B);
    // The grade needs its own empty table first, because the next line reaches into it with At.
    kit.CrownDisguiseEffectAcquireCounts.Set(Shared::DisguiseGrade::C, {});
    kit.CrownDisguiseEffectAcquireCounts.At(Shared::DisguiseGrade::C).Set(Shared::DisguiseEffectTier::Low, 4);
    // The kit is copied in under its own id only once it is complete; later changes to the local
    // would not reach the player.
    data.DisguiseKits.Set(kit.Id, kit);
    data.SelectedDisguiseKits.Set(HeroType::Zavod, kit.Id);
    // Stamped with the present time so that the one talk below belongs to today.
    data.DisguiseAffinityMissionStatusData.UpdatedAt = now;
    data.DisguiseAffinityMissionStatusData.DailyConversationCounts.Set(kit.Id, 1);
    data.MoonCandy = 45;
    data.MoonCandyShopStatusData = {.MaxPurchases = {}, .Purchases = {}, .LastDayChangeRerollAt = now};
    // Tesk has 12 of its 40 bought, so 28 are left, the number the promotion point preview passes
    // to its popup. Pudlo has a maximum of 20 and no purchase entry at all.
    data.MoonCandyShopStatusData.MaxPurchases.Set(Shared::DisguiseKitId::Zavod_Tesk, 40);
    data.MoonCandyShopStatusData.MaxPurchases.Set(Shared::DisguiseKitId::Yoyo_Pudlo, 20);
    data.MoonCandyShopStatusData.Purchases.Set(Shared::DisguiseKitId::Zavod_Tesk, 12);
    return data;
}

// The same player with the day's talks had and every affinity reward claimed: nothing left to light a badge but the
// kits not looked at yet, which only the device remembers.
Shared::UserGameData TalkedOutPlayer() {
    Shared::UserGameData data = SamplePlayer();
    // Replaces the sample's single talk with the daily maximum, taken from the game constant so
    // that the preview follows it if it changes.
    data.DisguiseAffinityMissionStatusData.DailyConversationCounts.Set(
        Shared::DisguiseKitId::Zavod_Tesk, Shared::GameConstants::MAX_DAILY_CONVERSATION_COUNT);
    // Equal to the kit's affinity level of 3, so no reached level is left above the last claimed
    // one. Raising the sample's level means raising this too.
    data.DisguiseKits.At(Shared::DisguiseKitId::Zavod_Tesk).LastClaimedAffinityLevelReward = 3;
    return data;
}

// Adds the identity popup for Zavod to the given lobby with one kit in focus, and returns it so
// that the caller can press a tab before completing the tweens.
IdentityPopup& OpenIdentity(LobbySceneUIRoot& root, Shared::DisguiseKitId focused) {
    // The popup is given pointers into the lobby's own data, not into a local copy, so they stay
    // good after this function returns.
    Shared::UserGameData& data = root.MutablePlayerData();
    // The popup takes a plain list of heroes, while the player's data keeps them keyed by instance
    // id.
    std::vector<Shared::HeroData> heroes;
    for (const auto& [id, hero] : data.Heroes)
        heroes.push_back(hero);
    auto& popup = root.AddChild<IdentityPopup>(IdentityPopup::TEMPLATE_PATH);
    popup.Initialize([](bool) {}, false,
                     {.TargetHero = HeroType::Zavod,
                      .IsTargetHeroOwned = true,
                      .FocusedDisguiseKitId = focused,
                      .DisguiseKits = &data.DisguiseKits,
                      .SelectedDisguiseKits = &data.SelectedDisguiseKits,
                      .HiddenDisguiseKits = &data.HiddenDisguiseKits,
                      .OrderedHeroes = heroes,
                      .MissionStatus = &data.DisguiseAffinityMissionStatusData});
    return popup;
}

void RegisterIdentityPreviews(ScreenPreviews& previews) {
    previews.Register(IdentityPopup::TEMPLATE_PATH, [](Scene& scene) {
        Tweens::Complete(OpenIdentity(SignedInPreviewLobby(scene, SamplePlayer()), Shared::DisguiseKitId::Zavod_Tesk),
                         true);
    });
    // The path is made a string first so that the suffix can be joined to it; the result is a key
    // of its own beside the plain path.
    previews.Register(std::string(IdentityPopup::TEMPLATE_PATH) + "/DefaultKit", [](Scene& scene) {
        Tweens::Complete(
            OpenIdentity(SignedInPreviewLobby(scene, SamplePlayer()), Shared::DisguiseKitId::Zavod_Default), true);
    });
    // The sample player's only kit entry is Tesk, so putting Tavick in focus shows a kit the
    // player does not have.
    previews.Register(std::string(IdentityPopup::TEMPLATE_PATH) + "/NotOwnedKit", [](Scene& scene) {
        Tweens::Complete(OpenIdentity(SignedInPreviewLobby(scene, SamplePlayer()), Shared::DisguiseKitId::Zavod_Tavick),
                         true);
    });
    previews.Register(std::string(IdentityPopup::TEMPLATE_PATH) + "/Affinity", [](Scene& scene) {
        IdentityPopup& popup =
            OpenIdentity(SignedInPreviewLobby(scene, SamplePlayer()), Shared::DisguiseKitId::Zavod_Tesk);
        // The tab is switched through its click handler, as a player would do it, and before the
        // tweens are completed so that any the switch starts are finished too.
        popup._affinityTabButton->onClick().Invoke();
        Tweens::Complete(popup, true);
    });
    previews.Register(std::string(IdentityPopup::TEMPLATE_PATH) + "/AffinityNotReleased", [](Scene& scene) {
        IdentityPopup& popup =
            OpenIdentity(SignedInPreviewLobby(scene, SamplePlayer()), Shared::DisguiseKitId::Zavod_Default);
        popup._affinityTabButton->onClick().Invoke();
        Tweens::Complete(popup, true);
    });
    // One loop registers both talk screens, which differ only in the player behind them. The flag
    // is captured by value because the loop is long over when the preview runs.
    for (const bool talkedOut : {false, true})
        previews.Register(std::string(IdentityPopup::TEMPLATE_PATH) + (talkedOut ? "/TalkBadgesCleared" : "/Talk"),
                          [talkedOut](Scene& scene) {
                              IdentityPopup& popup = OpenIdentity(
                                  SignedInPreviewLobby(scene, talkedOut ? TalkedOutPlayer() : SamplePlayer()),
                                  Shared::DisguiseKitId::Zavod_Tesk);
                              popup._talkTabButton->onClick().Invoke();
                              Tweens::Complete(popup, true);
                          });
}

void RegisterSlotPreviews(ScreenPreviews& previews) {
    // Opens the slot popup for Tesk at a given grade. Both callbacks do nothing, as a preview has
    // no screen behind it to tell. The previews below keep their own copy of this helper, since
    // the local is gone once registration returns.
    const auto openSlot = [](Scene& scene, Shared::DisguiseGrade grade) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        auto& popup = root.AddChild<DisguiseEffectSlotResetPopup>(DisguiseEffectSlotResetPopup::TEMPLATE_PATH);
        popup.Initialize([](bool) {}, false, Shared::DisguiseKitId::Zavod_Tesk, root.PlayerData().DisguiseKits, grade,
                         [](Shared::DisguiseKitId) {});
        Tweens::Complete(popup, true);
    };
    // The three grades give three states of the same kit: C is filled with a candidate waiting, B
    // is filled and locked, and A lies above the kit's grade of B and so is not open.
    previews.Register(DisguiseEffectSlotResetPopup::TEMPLATE_PATH,
                      [openSlot](Scene& scene) { openSlot(scene, Shared::DisguiseGrade::C); });
    previews.Register(std::string(DisguiseEffectSlotResetPopup::TEMPLATE_PATH) + "/Locked",
                      [openSlot](Scene& scene) { openSlot(scene, Shared::DisguiseGrade::B); });
    previews.Register(std::string(DisguiseEffectSlotResetPopup::TEMPLATE_PATH) + "/NotOpen",
                      [openSlot](Scene& scene) { openSlot(scene, Shared::DisguiseGrade::A); });
    previews.Register(DisguiseEffectRerollLimitPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        // This popup is opened by the game's own helper, whose result is not used here, so the
        // next step finds it by its kind and leaves the tweens alone if none is open.
        AddRerollLimitPopup(root, Shared::DisguiseGrade::C,
                            root.PlayerData().DisguiseKits.At(Shared::DisguiseKitId::Zavod_Tesk));
        if (auto* popup = root.OpenPopupOfKind<DisguiseEffectRerollLimitPopup>(DisguiseEffectRerollLimitPopup::Kind))
            Tweens::Complete(*popup, true);
    });
}

void RegisterPiecesShopPreviews(ScreenPreviews& previews) {
    // The return type is spelled out because a lambda would otherwise return the popup by value,
    // and the callers need the one that stands in the lobby.
    const auto openShop = [](Scene& scene) -> PiecesShopPopup& {
        auto& popup =
            SignedInPreviewLobby(scene, SamplePlayer()).AddChild<PiecesShopPopup>(PiecesShopPopup::TEMPLATE_PATH);
        popup.Initialize([](bool) {}, true);
        return popup;
    };
    previews.Register(PiecesShopPopup::TEMPLATE_PATH,
                      [openShop](Scene& scene) { Tweens::Complete(openShop(scene), true); });
    // A player far enough on for the star-candy subscription, with eight heroes at the top grade: the equipment boxes
    // are for sale, today's advanced boxes are all bought.
    previews.Register(std::string(PiecesShopPopup::TEMPLATE_PATH) + "/EquipmentBoxes", [](Scene& scene) {
        Shared::UserGameData data = SamplePlayer();
        data.ClearedHighestChapter = 12;
        data.StarCandy = 260;
        const DateTime now = UIServices::Current().UtcNow();
        // Five more heroes on top of the sample's three make the eight this screen needs.
        for (const HeroType type :
             {HeroType::Zodovevo, HeroType::Yoyo, HeroType::Dice, HeroType::Gum, HeroType::Doduz}) {
            const Shared::HeroData hero{
                .InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = type, .Level = 10, .CreatedAt = now};
            data.Heroes.Add(hero.InstanceId, hero);
        }
        // The reference matters: it writes the grade into the player's own heroes, where a copy
        // would be lost. It comes after the five are added so that all eight get it.
        for (auto& [id, hero] : data.Heroes)
            hero.Grade = Shared::GameConstants::IMPLEMENTED_MAX_GRADE;
        // Stamped now so that the box counts below are today's.
        data.PiecesShopStatusData.UpdatedAt = now;
        data.PiecesShopStatusData.PurchasedEquipmentBoxes.Set(Shared::PiecesShopEquipmentBoxType::Advanced, 3);
        data.PiecesShopStatusData.PurchasedEquipmentBoxes.Set(Shared::PiecesShopEquipmentBoxType::Rare, 1);
        // The lobby is made only after all the changes, as it is handed the finished player.
        auto& popup = SignedInPreviewLobby(scene, data).AddChild<PiecesShopPopup>(PiecesShopPopup::TEMPLATE_PATH);
        popup.Initialize([](bool) {}, true);
        Tweens::Complete(popup, true);
    });
    previews.Register(std::string(PiecesShopPopup::TEMPLATE_PATH) + "/MoonCandy", [openShop](Scene& scene) {
        PiecesShopPopup& popup = openShop(scene);
        // The shop opens on its usual tab first; the click then moves it to the moon candy one.
        popup._moonCandyShopButton->onClick().Invoke();
        Tweens::Complete(popup, true);
    });
    previews.Register(CharacterPiecePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        // The selected id is set while the sample's heroes are made, so this lookup finds Zavod.
        const Shared::HeroData& zavod = root.PlayerData().Heroes.At(root.PlayerData().SelectedHero);
        auto& popup = root.AddChild<CharacterPiecePopup>(CharacterPiecePopup::TEMPLATE_PATH);
        popup.Initialize([](bool) {}, true, zavod, 6, {});
        // The slider is set by hand so that the screen shows an amount of 4 already picked.
        popup._slider->SetValue(4);
        Tweens::Complete(popup, true);
    });
    previews.Register(DisguiseKitPromotionPointPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        auto& popup = root.AddChild<DisguiseKitPromotionPointPopup>(DisguiseKitPromotionPointPopup::TEMPLATE_PATH);
        // The 28 is what the sample's moon candy shop leaves for Tesk, 40 less 12; keep it in step
        // when the sample changes.
        popup.Initialize([](bool) {}, true, root.PlayerData().DisguiseKits.At(Shared::DisguiseKitId::Zavod_Tesk), 28,
                         {});
        popup._slider->SetValue(3);
        Tweens::Complete(popup, true);
    });
    previews.Register(RerollMoonCandyShopPopup::TEMPLATE_PATH, [](Scene& scene) {
        auto& popup = SignedInPreviewLobby(scene, SamplePlayer())
                          .AddChild<RerollMoonCandyShopPopup>(RerollMoonCandyShopPopup::TEMPLATE_PATH);
        // The last argument is an empty action, so pressing the button in the preview rerolls
        // nothing.
        popup.Initialize([](bool) {}, true, Localize("UI_MOON_CANDY_SHOP_REROLL_TITLE"),
                         Localize("UI_MOON_CANDY_SHOP_REROLL_DESCRIPTION"), 2, 300, [] {});
        Tweens::Complete(popup, true);
    });
}

}  // namespace

// The one entry point; the order of the three groups does not matter, since each registers names
// of its own.
void RegisterKitsScreenPreviews(ScreenPreviews& previews) {
    RegisterIdentityPreviews(previews);
    RegisterSlotPreviews(previews);
    RegisterPiecesShopPreviews(previews);
}

}  // namespace Vexel
