/*
 * Shows the reveal of a new or promoted hero or disguise kit, followed by two buttons: one goes to
 * the avatar page with the hero on show, the other just closes. A free function adds the popup and
 * calls the matching InitializeWith method, which first runs the shared Initialize and then starts
 * the reveal on the acquire display. The buttons are hidden by Initialize and come back through
 * ShowButtons, the callback given to the display, so Initialize has to run before the reveal
 * starts.
 */
#include "client/ui/lobby/avatar/DisplayCharacterPopup.h"

#include "base/Errors.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/common/popups/AcquireAnimationDisplay.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::HeroStaticData& HeroOf(const Shared::HeroData& hero) {
    return Shared::StaticDataRepository::Instance().Heroes().Get(hero.HeroType);
}

// Throws for a kit whose static row is marked as default, putting its enum name into the message's
// {0}. A kit with no row passes.
void RefuseDefaultKit(const Shared::DisguiseKitData& kit, const char* message) {
    const Shared::DisguiseKitStaticData* row =
        Shared::StaticDataRepository::Instance().Disguises().FindDisguiseKit(kit.Id);
    if (row && row->IsDefault)
        throw ArgumentException(Format(message, EnumName(kit.Id)));
}

}  // namespace

DisplayCharacterPopup::DisplayCharacterPopup() {
    Image& backdrop = Theme::AddBackdrop(*this, "_backdrop");
    backdrop.StretchOverParent();
    backdrop.BlocksPointer = true;
    _characterDisplayer = &AddChild<AcquireAnimationDisplay>("_characterDisplayer");
    // One over the other in the middle, clear of the points card that the reveal keeps at the lower left.
    _changeCharacterButton =
        &Place(SecondaryButton(*this, "_changeCharacterButton"),
               {.Size = {460, ButtonHeight}, .Pin = {Anchor::Bottom, {0, 40 + ButtonHeight + 12}}});
    _confirmButton =
        &Place(PrimaryButton(*this, "_confirmButton"), {.Size = {460, ButtonHeight}, .Pin = {Anchor::Bottom, {0, 40}}});
}

// Common start of the four InitializeWith methods. Outside clicks do not close the popup, so a
// stray tap during the reveal does not cut it off.
void DisplayCharacterPopup::Initialize(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                       const Shared::HeroData& heroData) {
    InitializeBase(std::move(closeRequester), false);
    _changeCharacterButton->ButtonText()->SetText(Localize("UI_NEWCHARACTER_CHANGE"));
    _confirmButton->ButtonText()->SetText(Localize("UI_NEWCHARACTER_OK"));
    _changeCharacterButton->SetActive(false);
    _confirmButton->SetActive(false);
    _changeCharacterButton->onClick().Clear();
    // The hero is captured by copy because the click comes long after the caller's reference may
    // have ended; the root is held by reference and must outlive the popup.
    _changeCharacterButton->onClick().Add([this, &root, heroData] {
        // Invokes the navigation button's own click, so the page changes the same way as when the
        // player presses it.
        if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::AvatarPage))
            button->onClick().Invoke();
        // The click may not have led to the page, so the hero is displayed only if the avatar page
        // exists and is now the current one. The popup closes in either case.
        if (auto* page = dynamic_cast<AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage));
            page && root.CurrentPage() == LobbyPageType::AvatarPage)
            page->DisplayCharacter(heroData);
        Close(false);
    });
    CloseOnClick(*_confirmButton, false);
}

// Handed to the display as the final callback in all four kinds of reveal.
void DisplayCharacterPopup::ShowButtons() {
    _changeCharacterButton->SetActive(true);
    _confirmButton->SetActive(true);
}

void DisplayCharacterPopup::InitializeWithNewCharacter(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                                       const Shared::HeroData& heroData) {
    // The button gets the real hero data, while the reveal below gets the placeholder, so the
    // avatar page opens with the hero's actual state.
    Initialize(std::move(closeRequester), root, heroData);
    // The reveal shows the hero as it first comes, whatever the server has already added to it.
    const Shared::HeroData placeholder = PlaceholderHero(heroData.HeroType, UIServices::Current().UtcNow());
    _characterDisplayer->InitializeWithNewCharacter(HeroOf(heroData), placeholder, [this] { ShowButtons(); });
}

// Unlike a new hero, a promoted one is revealed with its real data. Of the two callbacks the first
// has nothing to do here and the second brings up the buttons.
void DisplayCharacterPopup::InitializeWithPromotedCharacter(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                                            const Shared::HeroData& heroData,
                                                            std::int64_t acquiredPromotionPoints) {
    Initialize(std::move(closeRequester), root, heroData);
    _characterDisplayer->InitializeWithPromotedCharacter(
        HeroOf(heroData), heroData, acquiredPromotionPoints, [] {}, [this] { ShowButtons(); });
}

void DisplayCharacterPopup::InitializeWithNewDisguiseKit(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                                         const Shared::DisguiseKitData& disguiseKitData,
                                                         const Shared::HeroData& heroData) {
    Initialize(std::move(closeRequester), root, heroData);
    // Carries over nothing but the id, so a kit that already stands above grade C is still
    // revealed as C, with its other fields at their defaults.
    const Shared::DisguiseKitData fresh{.Id = disguiseKitData.Id, .Grade = Shared::DisguiseGrade::C};
    _characterDisplayer->InitializeWithNewDisguiseKit(fresh, [this] { ShowButtons(); });
}

// Reveals the kit with its current data. The hero plays no part in the reveal; it is what the
// change button displays on the avatar page.
void DisplayCharacterPopup::InitializeWithPromotedDisguiseKit(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                                              const Shared::DisguiseKitData& disguiseKitData,
                                                              const Shared::HeroData& heroData,
                                                              std::int64_t acquiredPromotionPoints) {
    Initialize(std::move(closeRequester), root, heroData);
    _characterDisplayer->InitializeWithPromotedDisguiseKit(
        disguiseKitData, acquiredPromotionPoints, [] {}, [this] { ShowButtons(); });
}

// `close` is empty until AddPopupOfKind fills it in, so it is passed on only after that call. With
// a null result nothing is shown and the caller is not told.
void AddNewCharacterPopup(LobbySceneUIRoot& root, const Shared::HeroData& heroData) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<DisplayCharacterPopup>(DisplayCharacterPopup::Kind, close))
        popup->InitializeWithNewCharacter(close, root, heroData);
}

void AddPromotedCharacterPopup(LobbySceneUIRoot& root, const Shared::HeroData& heroData,
                               std::int64_t acquiredPromotionPoints) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<DisplayCharacterPopup>(DisplayCharacterPopup::Kind, close))
        popup->InitializeWithPromotedCharacter(close, root, heroData, acquiredPromotionPoints);
}

void AddNewDisguiseKitPopup(LobbySceneUIRoot& root, const Shared::DisguiseKitData& disguiseKitData,
                            const Shared::HeroData& heroData) {
    // Checked before the popup is added, so the exception for a default kit leaves no empty popup
    // on the screen.
    RefuseDefaultKit(disguiseKitData, "기본 키트 [{0}]에 대해서는 변장 키트 획득 연출을 재생하지 않습니다.");
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<DisplayCharacterPopup>(DisplayCharacterPopup::Kind, close))
        popup->InitializeWithNewDisguiseKit(close, root, disguiseKitData, heroData);
}

void AddPromotedDisguiseKitPopup(LobbySceneUIRoot& root, const Shared::DisguiseKitData& disguiseKitData,
                                 const Shared::HeroData& heroData, std::int64_t acquiredPromotionPoints) {
    RefuseDefaultKit(disguiseKitData, "기본 키트 [{0}]에 대해서는 변장 키트 승급 연출을 재생하지 않습니다.");
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<DisplayCharacterPopup>(DisplayCharacterPopup::Kind, close))
        popup->InitializeWithPromotedDisguiseKit(close, root, disguiseKitData, heroData, acquiredPromotionPoints);
}

// Finds the popup by its template path, which all four kinds of reveal share, so it closes
// whichever of them is open.
void CloseDisplayCharacterPopup(LobbySceneUIRoot& root, bool skipAnimation) {
    root.ClosePopupOfKind(DisplayCharacterPopup::TEMPLATE_PATH, skipAnimation);
}

}  // namespace Vexel
