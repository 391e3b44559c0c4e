// Points that a hero or kit at its highest grade can no longer use are turned into candies by the server; this popup
// shows it: the points card counts down while the candy card counts up. It sends nothing itself.
#pragma once

#include <cstdint>

#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// After construction the popup needs exactly one of the InitializeFor calls to have content and a
// running sequence. The widget pointers refer to children made in the constructor, so they are set
// before either call.
class ConvertExcessPromotionPointPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Lobbys/UIs/ConvertExcessPromotionPointPopups/ConvertExcessPromotionPointPopup";
    // The opening animation is skipped; the cards start at scale 0 and the sequence brings them
    // in.
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true, .FollowUp = LobbyPopupFollowUp::ForgetThenCheck};
    // Length of both counters whatever the amounts, so 5 points take as long as 5000 and the two
    // counts end together.
    static constexpr float CountSeconds = 2;

    ConvertExcessPromotionPointPopup();
    void InitializeForCharacter(CloseRequester closeRequester, bool isCloseOnOutsideClick, HeroType convertedCharacter,
                                std::int64_t convertedCharacterPieces, std::int64_t convertedStarCandies);
    // `convertedCharacterPieces` carries the kit's promotion points.
    void InitializeForDisguiseKit(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                  Shared::DisguiseKitId convertedDisguiseKit, std::int64_t convertedCharacterPieces,
                                  std::int64_t convertedMoonCandies);
    // Refers to the member that each initialization replaces, so read it after an InitializeFor
    // call.
    const Tween& Sequence() const { return _sequence; }

    // Spans the whole popup and is interactable from the moment the description has faded in until
    // the first click.
    VexelButton* _transparentCloseButton = nullptr;
    Widget* _promotionPointCard = nullptr;
    Image* _promotionPointBackground = nullptr;
    Image* _promotionPointIcon = nullptr;
    Label* _promotionPointAmountText = nullptr;
    Widget* _candyCard = nullptr;
    // Star candy for a hero, moon candy for a disguise kit.
    Image* _candyIcon = nullptr;
    Label* _candyAmountText = nullptr;
    // A text label held as a plain Widget, since the code here changes nothing but its scale.
    Widget* _arrow = nullptr;
    Label* _convertDescriptionText = nullptr;
    Label* _touchToContinueText = nullptr;
    ScreenKit::ThemedToggle* _skipAnimationToggle = nullptr;
    // The toggle's own caption, not a separate child of the popup.
    Label* _skipAnimationToggleText = nullptr;

private:
    void ShowPromotionPointCard(const std::string& background, const std::string& icon, std::int64_t points);
    void Initialize(std::int64_t convertedCharacterPieces, std::int64_t convertedCandies);
    // Needs `_sequence` freshly created, as it appends to it from the start.
    void AppendCountingSteps(std::int64_t convertedCharacterPieces, std::int64_t convertedCandies);

    Tween _sequence;
};

void AddConvertExcessCharacterPromotionPointPopup(LobbySceneUIRoot& root, HeroType convertedCharacter,
                                                  std::int64_t convertedCharacterPieces,
                                                  std::int64_t convertedStarCandies);
void AddConvertExcessDisguiseKitPromotionPointPopup(LobbySceneUIRoot& root, Shared::DisguiseKitId convertedDisguiseKit,
                                                    std::int64_t convertedPromotionPoints,
                                                    std::int64_t convertedMoonCandies);

}  // namespace Vexel
