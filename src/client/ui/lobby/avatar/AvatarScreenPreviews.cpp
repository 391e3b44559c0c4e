/*
 * Registers named previews that open the avatar page, or one of its popups, in a lobby signed in
 * with a made-up player. RegisterAvatarScreenPreviews is the way in; what it registers are lambdas
 * that run later, when a preview gets its scene. A lambda builds its own player, signs in, opens
 * the page where the popup needs one and adds the popup. Running tweens are then usually
 * completed, so that the screen stands still in its end state; this has to come last, after
 * whatever starts them. Variants of one screen share its TEMPLATE_PATH and differ by a suffix.
 */
#include "client/ui/lobby/avatar/AvatarScreenPreviews.h"

#include <vector>

#include "client/foundation/ScreenPreviews.h"
#include "client/ui/common/popups/AcquireAnimationDisplay.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/avatar/ConvertExcessPromotionPointPopup.h"
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"
#include "client/ui/lobby/avatar/alchemy/AlchemizeEquipmentPopup.h"
#include "client/ui/lobby/avatar/alchemy/ChangeAlchemyAdditionalEffectParameterPopup.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"
#include "client/ui/lobby/shell/LobbyScreenPreviews.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

namespace {

// The piece goes to the first sub hero with that slot free and fewer than two pieces on; the rest stay in the bag.
void WearOnASubHero(Shared::UserGameData& data, Shared::EquipmentSlot slot, Shared::EquipmentInstanceId piece) {
    // With three sub heroes, the first spare armour goes to the first of them, a second armour
    // finds that slot taken and goes to the next, and so on. At two pieces each, six pieces at
    // most are placed here.
    for (Shared::HeroTemplate& sub : data.SubHeroTemplates)
        if (!sub.EquipmentSlots.Find(slot) && sub.EquipmentSlots.Count() < 2) {
            sub.EquipmentSlots.Set(slot, piece);
            // Stops at the first taker, or the same piece would be worn by several heroes at once.
            return;
        }
}

// Five chapters in, with every hero, a main hero in grade A wearing a piece in four slots, and three sub heroes
// wearing two pieces each.
Shared::UserGameData SamplePlayer() {
    Shared::UserGameData data;
    data.Nickname = "Starfarer#4821";
    data.AccountLevel = 12;
    data.Gold = 48250;
    data.HeroElement = 320;
    data.SubHeroElement = 140;
    data.EquipmentElementArmor = 90;
    data.ClearedHighestChapter = 5;
    // One moment is used for all heroes and pieces, so they share the same creation time.
    const DateTime now = UIServices::Current().UtcNow();
    const auto& repository = Shared::StaticDataRepository::Instance();
    for (const auto& [type, hero] : repository.Heroes().HeroStaticDatas()) {
        // The count is read before this hero is added: the first one gets grade A and level 18,
        // the second grade C and level 19, and so on.
        const Shared::HeroData owned{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                     .HeroType = type,
                                     .Grade = data.Heroes.Count() == 0 ? Grade::A : Grade::C,
                                     .PromotionPoint = 12,
                                     .Level = 18 + data.Heroes.Count(),
                                     .CreatedAt = now};
        data.Heroes.Add(owned.InstanceId, owned);
        // The hero is already in the map, so a count of 1 marks the first, who becomes the main
        // hero. The next three fill the sub hero templates, and any after them are owned but stay
        // outside the team.
        if (data.Heroes.Count() == 1)
            data.SelectedHero = owned.InstanceId;
        else if (data.SubHeroTemplates.size() < 3)
            data.SubHeroTemplates.push_back({.SelectedHero = owned.InstanceId, .EquipmentSlots = {}});
    }
    // Handed out in turn by the number of pieces so far, modulo 6: pieces 0 and 6 are both A1,
    // pieces 1 and 7 both B.
    const Grade grades[] = {Grade::A1, Grade::B, Grade::S, Grade::C, Grade::D, Grade::A};
    for (const auto& [id, equipment] : repository.Equipments().Equipments()) {
        // Twelve pieces are enough for the bag; as the level is 5 plus the count before adding,
        // they run from level 5 to 16.
        if (data.Equipments.Count() >= 12)
            break;
        const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                          .EquipmentId = id,
                                          .Grade = grades[data.Equipments.Count() % 6],
                                          .Level = 5 + data.Equipments.Count(),
                                          .CreateAt = now};
        data.Equipments.Add(piece.InstanceId, piece);
        // The main hero takes the first piece of each new slot until four are filled. A piece for
        // a filled slot, or for a fifth one, is offered to the sub heroes.
        if (!data.EquipmentSlots.Find(equipment.Slot) && data.EquipmentSlots.Count() < 4)
            data.EquipmentSlots.Set(equipment.Slot, piece.InstanceId);
        else
            WearOnASubHero(data, equipment.Slot, piece.InstanceId);
    }
    data.EquipmentMaterialsData.SetAmount(Shared::EquipmentSlot::Armor, Grade::A, 2);
    return data;
}

// The armour the main hero wears.
Shared::EquipmentData WornPiece(const Shared::UserGameData& data) {
    // The loop returns on its first pass, so the result is the piece in whichever filled slot the
    // map lists first.
    for (const auto& [slot, id] : data.EquipmentSlots)
        return data.Equipments.At(id);
    // Reached only when no slot is filled. The player then needs at least one piece in the bag, as
    // the first one is taken without a check.
    return data.Equipments.begin()->second;
}

// The sample player with an armour of grade SS, alchemised once, and four plain armours to spend on it.
Shared::UserGameData AlchemyPlayer() {
    // Starts from the full sample player, so the five pieces added here come on top of those
    // already in the bag, and none of them is put in a slot.
    Shared::UserGameData data = SamplePlayer();
    const DateTime now = UIServices::Current().UtcNow();
    Shared::EquipmentData armour{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                 .EquipmentId = Shared::EquipmentId::PredatorArmor,
                                 .Grade = Grade::SS,
                                 .Level = 40,
                                 .CreateAt = now};
    // The sample pieces carry no alchemy data, which is how AlchemyTarget tells this one from the
    // rest. A second alchemised piece would make its choice hang on the map's order.
    armour.AlchemyData = Shared::AlchemyData{.Grade = Shared::AlchemyGrade::C};
    // The figure for grade C that the result preview of the change popup starts from.
    armour.AlchemyData->AdditionalEffectParametersByGrade.Set(Shared::AlchemyGrade::C, 120);
    data.Equipments.Add(armour.InstanceId, armour);
    const Grade grades[] = {Grade::S3, Grade::S, Grade::A2, Grade::C};
    for (const Grade grade : grades) {
        const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                          .EquipmentId = Shared::EquipmentId::InvaderArmor,
                                          .Grade = grade,
                                          .Level = 1,
                                          .CreateAt = now};
        data.Equipments.Add(piece.InstanceId, piece);
    }
    return data;
}

// Returns a reference into the lobby's own player data, so a caller that wants to alter the piece
// has to copy it. Needs a lobby signed in with AlchemyPlayer; with the plain sample player it
// throws.
const Shared::EquipmentData& AlchemyTarget(const LobbySceneUIRoot& root) {
    for (const auto& [id, piece] : root.PlayerData().Equipments)
        if (piece.AlchemyData)
            return piece;
    throw std::logic_error("the sample player has no alchemised piece");
}

// The first `count` pieces that the screen offers as materials.
void PickMaterials(AlchemyMaterialPicker& picker, const AvatarPage& page, int count) {
    for (EquipmentCardButton* card : picker.CandidateCards()) {
        // Tested before each card, so a count of 0 picks nothing. If the screen offers fewer
        // bright cards than asked for, the loop ends with those it found.
        if (count == 0)
            return;
        // Copied out of the card, so the value passed to the picker doesn't depend on the card
        // while the picker updates.
        const Shared::EquipmentData piece = *card->EquipmentData();
        // A dark card is passed over without using up the count.
        if (card->IsDark())
            continue;
        picker.UpdateAlchemyMaterialEquipments(piece, page.EquipmentInventory());
        --count;
    }
}

// The page is switched to first and then looked up. The cast relies on the lobby keeping an
// AvatarPage under this page type.
AvatarPage& OpenAvatarPage(LobbySceneUIRoot& root) {
    root.ChangeToPage(LobbyPageType::AvatarPage);
    return static_cast<AvatarPage&>(*root.PageOf(LobbyPageType::AvatarPage));
}

// The page as it stands a second after a switch of heroes: the slot columns have come back with the new hero's gear,
// the floaters have risen, faded and gone back to their pool, and the level panel has counted up to the new figures.
void ShowHeroSwitchAtItsEnd(AvatarPage& page) {
    Tweens::Complete(*page._equipmentSlotGroup, true);
    // Gathered into a list first: completing a floater sends it back to its pool, which would
    // change the children while they are being walked.
    std::vector<Node*> floaters;
    for (const Widget* start : {page._attackPowerChangeAnimationStartPoint, page._maxHPChangeAnimationStartPoint})
        for (const auto& floater : start->Children())
            floaters.push_back(floater.get());
    for (Node* floater : floaters)
        Tweens::Complete(*floater, true);
    Tweens::Complete(*page._characterLevelInfoGroup->_attackPowerText, true);
    Tweens::Complete(*page._characterLevelInfoGroup->_maxHPText, true);
}

}  // namespace

namespace {

void RegisterEquipmentPreviews(ScreenPreviews& previews) {
    previews.Register(std::string(AvatarPage::TEMPLATE_PATH) + "/Equipment", [](Scene& scene) {
        AvatarPage& page = OpenAvatarPage(SignedInPreviewLobby(scene, SamplePlayer()));
        // Calls the handler of the slot group directly, with the armour slot whether or not the
        // sample hero wears anything there. The two completions after it finish the movement of
        // the bottom area and the slot columns.
        page._equipmentSlotGroup->EquipmentSlotTouched(Shared::EquipmentSlot::Armor);
        Tweens::Complete(*page._dynamicBottomSizeTracker, true);
        Tweens::Complete(*page._equipmentSlotGroup, true);
    });
    // The panel beside the first slot the main hero fills, opened by a tap on it.
    previews.Register(EquipmentSidePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        // WornPiece gives the piece without its slot, so the slot is looked up by the piece's id
        // in the static data.
        const Shared::EquipmentSlot slot =
            Shared::StaticDataRepository::Instance().Equipments().Get(WornPiece(root.PlayerData()).EquipmentId).Slot;
        // The slot cards are filled once the columns have come in, and the panel's first put-away is over.
        Tweens::Complete(*page._equipmentSlotGroup, true);
        Widget& panel = *page._equipmentSidePopup->_backgroundRectTransform;
        Tweens::Complete(panel, true);
        page._equipmentSlotGroup->EquipmentSlotTouched(slot);
        Tweens::Complete(*page._dynamicBottomSizeTracker, true);
        // The same panel is completed a second time: the first call ended its put-away, this one
        // ends the opening that the tap started.
        Tweens::Complete(panel, true);
    });
    previews.Register(EquipmentCardDetailPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        const Shared::EquipmentData worn = WornPiece(root.PlayerData());
        // The shown piece and the piece on the slot are the same one, as for a player who opens
        // the card of something already worn by the main hero.
        AddEquipmentCardDetailPopup(root, page,
                                    {.TargetHero = root.PlayerData().SelectedHero,
                                     .Equipment = worn,
                                     .EquipmentOnSlot = worn,
                                     .IsEquipped = true});
        // The popup added last is at the back of the list.
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(ResetEquipmentPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        AddResetEquipmentPopup(root, page, WornPiece(root.PlayerData()), {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(std::string(ResetEquipmentPopup::TEMPLATE_PATH) + "/Disassemble", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        AddResetEquipmentPopup(root, page, WornPiece(root.PlayerData()), {});
        // Fetched by its own type, as the toggle can't be reached through the plain popup list.
        auto* popup = root.OpenPopupOfKind<ResetEquipmentPopup>(ResetEquipmentPopup::Kind);
        // Set before the completion below, so that whatever the switch sets moving is finished
        // too.
        popup->_disassembleEquipmentToggle->SetIsOn(true);
        Tweens::Complete(*popup, true);
    });
    previews.Register(CombinePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        // With Invalid instead of a real slot, the popup opens without being tied to one kind of
        // gear.
        AddCombinePopup(root, page, Shared::EquipmentSlot::Invalid);
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(std::string(CombinePopup::TEMPLATE_PATH) + "/Target", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        // This overload takes a piece, so the popup opens with the worn piece already given as its
        // target.
        AddCombinePopup(root, page, WornPiece(root.PlayerData()), {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(std::string(CombinePopup::TEMPLATE_PATH) + "/Result", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        AddCombinePopup(root, page, Shared::EquipmentSlot::Invalid);
        auto* popup = root.OpenPopupOfKind<CombinePopup>(CombinePopup::Kind);
        // No combination is requested: the result part inside the popup is switched on by hand and
        // given the worn piece, with a callback that does nothing.
        popup->_resultPopup->SetActive(true);
        popup->_resultPopup->Initialize(WornPiece(root.PlayerData()), [] {});
        Tweens::Complete(*popup, true);
        // The flash has a tween of its own, apart from the popup's, so it needs its own completion
        // to be out of the way of the result.
        Tweens::Complete(*popup->_resultPopup->_whiteBlinkScreen, true);
    });
    previews.Register(CombinationGuidePopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        // The guide needs only the lobby; the page is opened to stand behind it.
        OpenAvatarPage(root);
        AddCombinationGuidePopup(root);
        Tweens::Complete(*root.Popups().back(), true);
    });
}

// The reveal as it stands once its clip has played and the buttons have come.
void ShowRevealAtItsEnd(LobbySceneUIRoot& root) {
    auto* popup = root.OpenPopupOfKind<DisplayCharacterPopup>(DisplayCharacterPopup::Kind);
    AcquireAnimationDisplay& display = *popup->_characterDisplayer;
    // Laid out as after the first frame in a window, so that the gauge finds its place on the screen.
    display.RebuildLayout();
    // The clip is moved on by 2.5 seconds in one step instead of being waited for, and the updates
    // after it let the display react to the new time.
    display._effectSkeletal->GetRig().Advance(2.5f);
    display.Update();
    display.Update();
    // Not every reveal has a promotion sequence running, so it is completed only when there is
    // one.
    if (display.PromotionSequence().IsActive())
        Tweens::Complete(display, true);
}

// The second entry in the map's order. The player must own at least two heroes, as the step past
// the first isn't checked.
const Shared::HeroData& SecondHero(const Shared::UserGameData& data) {
    return std::next(data.Heroes.begin())->second;
}

void RegisterAlchemyPreviews(ScreenPreviews& previews) {
    previews.Register(std::string(EquipmentCardDetailPopup::TEMPLATE_PATH) + "/Alchemy", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, AlchemyPlayer());
        AvatarPage& page = OpenAvatarPage(root);
        // The alchemised armour lies in the bag, so it is shown as not equipped and no piece on
        // the slot is given.
        AddEquipmentCardDetailPopup(
            root, page,
            {.TargetHero = root.PlayerData().SelectedHero, .Equipment = AlchemyTarget(root), .IsEquipped = false});
        auto* popup = root.OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind);
        // Switches the card to its alchemy effects before the tweens are completed, so the picture
        // shows that part settled.
        popup->ShowAlchemyEffectGroup(true);
        Tweens::Complete(*popup, true);
    });
    const std::string alchemize = AlchemizeEquipmentPopup::TEMPLATE_PATH;
    // Shared by the plain, success and failure previews: opens the page and the popup and puts in
    // two materials. The popup returned still belongs to the lobby, so the reference is good only
    // while it stays open.
    const auto openAlchemize = [](LobbySceneUIRoot& root) -> AlchemizeEquipmentPopup& {
        AvatarPage& page = OpenAvatarPage(root);
        AddAlchemizeEquipmentPopup(root, page, AlchemyTarget(root), {});
        auto* popup = root.OpenPopupOfKind<AlchemizeEquipmentPopup>(AlchemizeEquipmentPopup::Kind);
        PickMaterials(popup->Materials(), page, 2);
        Tweens::Complete(*popup, true);
        return *popup;
    };
    // The helper is captured by value, since this lambda runs after RegisterAlchemyPreviews has
    // returned and its locals are gone.
    previews.Register(alchemize,
                      [openAlchemize](Scene& scene) { openAlchemize(SignedInPreviewLobby(scene, AlchemyPlayer())); });
    // Registers two previews in one go. `succeeded` is captured by value, so each keeps its own
    // outcome after the loop has moved on.
    for (const bool succeeded : {true, false})
        previews.Register(alchemize + (succeeded ? "/Success" : "/Failure"), [openAlchemize, succeeded](Scene& scene) {
            LobbySceneUIRoot& root = SignedInPreviewLobby(scene, AlchemyPlayer());
            AlchemizeEquipmentPopup& popup = openAlchemize(root);
            // A copy, so that the change below touches the result only and the player's own piece
            // stays at grade C.
            Shared::EquipmentData piece = AlchemyTarget(root);
            // On success the copy rises to grade B and gets 260 for it beside the 120 it has for
            // C. On failure the piece is shown as it was.
            if (succeeded) {
                piece.AlchemyData->Grade = Shared::AlchemyGrade::B;
                piece.AlchemyData->AdditionalEffectParametersByGrade.Set(Shared::AlchemyGrade::B, 260);
            }
            popup._alchemizeEquipmentResultPopup->SetActive(true);
            // The outcome goes in as a flag together with the piece, so the two have to agree: a
            // raised piece with true, an unchanged one with false.
            popup._alchemizeEquipmentResultPopup->Initialize([] {}, piece, succeeded);
            Tweens::Complete(*popup._alchemizeEquipmentResultPopup->_whiteBlinkScreen, true);
        });
    const std::string change = ChangeAlchemyAdditionalEffectParameterPopup::TEMPLATE_PATH;
    // The same kind of helper for the change popup. It names grade C because that is the one grade
    // for which the sample armour has an effect figure.
    const auto openChange = [](LobbySceneUIRoot& root) -> ChangeAlchemyAdditionalEffectParameterPopup& {
        AvatarPage& page = OpenAvatarPage(root);
        AddChangeAlchemyAdditionalEffectParameterPopup(root, page, Shared::AlchemyGrade::C, AlchemyTarget(root), {});
        auto* popup = root.OpenPopupOfKind<ChangeAlchemyAdditionalEffectParameterPopup>(
            ChangeAlchemyAdditionalEffectParameterPopup::Kind);
        // Two materials go in before the tweens are completed, as in the alchemy popup above.
        PickMaterials(popup->Materials(), page, 2);
        Tweens::Complete(*popup, true);
        return *popup;
    };
    previews.Register(change, [openChange](Scene& scene) { openChange(SignedInPreviewLobby(scene, AlchemyPlayer())); });
    previews.Register(change + "/Result", [openChange](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, AlchemyPlayer());
        ChangeAlchemyAdditionalEffectParameterPopup& popup = openChange(root);
        // A reference will do here, unlike in the alchemy result, as the piece is only read.
        const Shared::EquipmentData& piece = AlchemyTarget(root);
        auto& result = *popup._changeAlchemyAdditionalEffectParameterResultPopup;
        result.SetActive(true);
        // The 120 matches the figure AlchemyPlayer stores for grade C, so the result agrees with
        // the popup behind it. If one is changed, the other should follow.
        result.Initialize([] {}, piece, Shared::AlchemyAdditionalEffectType::MaxHp, Shared::AlchemyGrade::C, 120, 185);
        Tweens::Complete(*result._whiteBlinkScreen, true);
    });
}

// These popups are opened straight on the lobby, without going to the avatar page first. The first
// four end in ShowRevealAtItsEnd, while the two conversions handle their own sequence.
void RegisterRevealPreviews(ScreenPreviews& previews) {
    const std::string path = DisplayCharacterPopup::TEMPLATE_PATH;
    previews.Register(path, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AddNewCharacterPopup(root, SecondHero(root.PlayerData()));
        ShowRevealAtItsEnd(root);
    });
    previews.Register(path + "/Promoted", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AddPromotedCharacterPopup(root, SecondHero(root.PlayerData()), 10);
        ShowRevealAtItsEnd(root);
    });
    previews.Register(path + "/NewKit", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        // The kit is made up on the spot and handed to the popup; it isn't added to the player's
        // data.
        const Shared::DisguiseKitData kit{.Id = Shared::DisguiseKitId::Zavod_Tesk, .Grade = Shared::DisguiseGrade::C};
        AddNewDisguiseKitPopup(root, kit, root.PlayerData().Heroes.begin()->second);
        ShowRevealAtItsEnd(root);
    });
    previews.Register(path + "/PromotedKit", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        const Shared::DisguiseKitData kit{
            .Id = Shared::DisguiseKitId::Zavod_Tesk, .Grade = Shared::DisguiseGrade::B, .PromotionPoint = 30};
        // The points passed last are the same 30 that the kit holds.
        AddPromotedDisguiseKitPopup(root, kit, root.PlayerData().Heroes.begin()->second, 30);
        ShowRevealAtItsEnd(root);
    });
    const std::string convert = ConvertExcessPromotionPointPopup::TEMPLATE_PATH;
    previews.Register(convert, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AddConvertExcessCharacterPromotionPointPopup(root, root.PlayerData().Heroes.begin()->second.HeroType, 35, 350);
        auto* popup = root.OpenPopupOfKind<ConvertExcessPromotionPointPopup>(ConvertExcessPromotionPointPopup::Kind);
        // Half way through the count.
        popup->Sequence().Goto(2.6f);
    });
    previews.Register(convert + "/DisguiseKit", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AddConvertExcessDisguiseKitPromotionPointPopup(root, Shared::DisguiseKitId::Zavod_Tesk, 120, 60);
        auto* popup = root.OpenPopupOfKind<ConvertExcessPromotionPointPopup>(ConvertExcessPromotionPointPopup::Kind);
        // Unlike the preview above, which stops in mid-count, this one is taken to the end.
        Tweens::Complete(*popup, true);
    });
}

}  // namespace

// Called with the registry that keeps the previews. Nothing is opened here; the groups of popups
// are registered first, then the page itself and the popups about heroes.
void RegisterAvatarScreenPreviews(ScreenPreviews& previews) {
    RegisterEquipmentPreviews(previews);
    RegisterRevealPreviews(previews);
    RegisterAlchemyPreviews(previews);
    previews.Register(AvatarPage::TEMPLATE_PATH,
                      [](Scene& scene) { OpenAvatarPage(SignedInPreviewLobby(scene, SamplePlayer())); });
    // Without gold the main hero's level-up badge and its card's are out; the heroes not looked at yet keep theirs.
    previews.Register(std::string(AvatarPage::TEMPLATE_PATH) + "/BadgesCleared", [](Scene& scene) {
        // The gold is taken away before signing in, so the page is built from the changed player
        // from the start.
        Shared::UserGameData data = SamplePlayer();
        data.Gold = 0;
        OpenAvatarPage(SignedInPreviewLobby(scene, data));
    });
    previews.Register(std::string(AvatarPage::TEMPLATE_PATH) + "/SubHero", [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        // Needs at least one sub hero, as the first is taken unchecked; SamplePlayer gives up to
        // three.
        page.DisplayCharacter(page.HeroInventory().SubHeroes().front());
        ShowHeroSwitchAtItsEnd(page);
    });
    previews.Register(CharacterPortraitDetailPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        // Invokes the button's click instead of adding the popup, so the preview goes through the
        // page's own handler.
        page._displayCharacterPortraitDetailButton->onClick().Invoke();
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(ChangeSubCharacterPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        AvatarPage& page = OpenAvatarPage(root);
        const Shared::UserGameData& data = root.PlayerData();
        // Shows the first owned hero outside the team, the kind of hero that can be put in a sub
        // hero's place. Should all heroes be in the team, the page keeps the one it had.
        for (const auto& [id, hero] : data.Heroes)
            if (!page.HeroInventory().IsSelected(id)) {
                page.DisplayCharacter(hero);
                break;
            }
        // The switch is settled before the popup opens, so no floaters or half-counted figures are
        // left behind it.
        ShowHeroSwitchAtItsEnd(page);
        // The choice callback does nothing: the preview shows the list and makes no change of
        // heroes.
        AddChangeSubCharacterPopup(page, page.HeroInventory().SubHeroes(), [](const Shared::HeroData&) {});
        Tweens::Complete(*root.Popups().back(), true);
    });
    previews.Register(SubCharacterInformationPopup::TEMPLATE_PATH, [](Scene& scene) {
        LobbySceneUIRoot& root = SignedInPreviewLobby(scene, SamplePlayer());
        OpenAvatarPage(root);
        AddSubCharacterInformationPopup(root);
        Tweens::Complete(*root.Popups().back(), true);
    });
}

}  // namespace Vexel
