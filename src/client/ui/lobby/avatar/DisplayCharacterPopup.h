// The full-screen reveal of a hero or disguise kit the player has just gained, or of promotion points that one
// already owned has gained, with the way to the avatar page showing that hero. The lobby opens it among its
// automatic popups on entry and after rewards, one gain after another.
#pragma once

#include <cstdint>

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

class AcquireAnimationDisplay;

class DisplayCharacterPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/CharacterPopups/DisplayCharacterPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .SkipOpenAnimation = true,
                                         .PlaySound = false,
                                         .FollowUp = LobbyPopupFollowUp::ForgetThenCheck};

    DisplayCharacterPopup();
    void InitializeWithNewCharacter(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                    const Shared::HeroData& heroData);
    void InitializeWithPromotedCharacter(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                         const Shared::HeroData& heroData, std::int64_t acquiredPromotionPoints);
    // `heroData` is the hero the kit belongs to, a placeholder when the player does not own it.
    void InitializeWithNewDisguiseKit(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                      const Shared::DisguiseKitData& disguiseKitData, const Shared::HeroData& heroData);
    void InitializeWithPromotedDisguiseKit(CloseRequester closeRequester, LobbySceneUIRoot& root,
                                           const Shared::DisguiseKitData& disguiseKitData,
                                           const Shared::HeroData& heroData, std::int64_t acquiredPromotionPoints);

    AcquireAnimationDisplay* _characterDisplayer = nullptr;
    VexelButton* _changeCharacterButton = nullptr;
    VexelButton* _confirmButton = nullptr;

private:
    void Initialize(CloseRequester closeRequester, LobbySceneUIRoot& root, const Shared::HeroData& heroData);
    void ShowButtons();
};

// The lobby's openers: nothing opens while one is showing. The kit openers refuse a default kit, which is owned with
// its hero and never revealed.
void AddNewCharacterPopup(LobbySceneUIRoot& root, const Shared::HeroData& heroData);
void AddPromotedCharacterPopup(LobbySceneUIRoot& root, const Shared::HeroData& heroData,
                               std::int64_t acquiredPromotionPoints);
void AddNewDisguiseKitPopup(LobbySceneUIRoot& root, const Shared::DisguiseKitData& disguiseKitData,
                            const Shared::HeroData& heroData);
void AddPromotedDisguiseKitPopup(LobbySceneUIRoot& root, const Shared::DisguiseKitData& disguiseKitData,
                                 const Shared::HeroData& heroData, std::int64_t acquiredPromotionPoints);
void CloseDisplayCharacterPopup(LobbySceneUIRoot& root, bool skipAnimation);

}  // namespace Vexel
