// One kit in the identity popup's row: the kit's small figure running while focused, its name and grade, and the
// button that makes it the kit the hero wears. A tap on the figure focuses the kit. Buttons are pooled, so each build
// sets everything it shows.
#pragma once

#include <functional>

#include "client/ui/framework/VexelButton.h"
#include "engine/ui/RigView.h"
#include "shared/user_data/DisguiseKitData.h"

namespace Vexel {

// Declared only, as the class holds nothing but pointers to them; the source file includes what it
// needs to create and call them.
class DisguiseGradeDisplayer;
class DisguiseKitButtonRedDotSensor;

class DisguiseKitButton final : public Button {
public:
    // Also the pool key: the row takes cards out and puts them back under this path, and the two
    // must agree.
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Identities/DisguiseKitButton";
    static constexpr const char* BUTTON_BACKGROUND_DEFAULT_KIT =
        "Lobbys/UIs/Identities/Sprites/ButtonBackgroundDefaultKit";
    static constexpr const char* BUTTON_BACKGROUND_DISGUISE_KIT =
        "Lobbys/UIs/Identities/Sprites/ButtonBackgroundDisguiseKit";
    static constexpr const char* BUTTON_SKY_BLUE = "Commons/Buttons/ButtonSkyBlue";
    static constexpr const char* BUTTON_SOUND_EFFECT = "Sounds/SoundEffects/UIs/ButtonLobby_SFX";
    // Measured on the GameTime clock. With periods of 3 and 7 the two clips fall due together
    // every 21.
    static constexpr float BLINK_ANIMATION_PLAY_PERIOD = 3.0f;
    static constexpr float POINT_ANIMATION_PLAY_PERIOD = 7.0f;
    static constexpr Color OWNED_COLOR{1, 1, 1, 1};
    // A tint of 150 / 255 on each colour channel, which darkens the background evenly and leaves
    // it opaque.
    static constexpr Color NOT_OWNED_COLOR{0.5882353f, 0.5882353f, 0.5882353f, 1};
    static constexpr float Width = 250;
    static constexpr float Height = 300;
    // A focused card measures 275 by 330 instead of 250 by 300. The row derives its edge room from
    // this, 12.5 at each side, so changing it also changes the row's size.
    static constexpr float FocusedScale = 1.1f;

    // Takes the kit to focus.
    using KitAction = std::function<void(Shared::DisguiseKitId)>;

    // Leaves the card without a kit; one of the three InitializeWith methods must follow, and
    // again at each reuse.
    DisguiseKitButton();
    void InitializeWithDefaultKit(Shared::DisguiseKitId disguiseKitId, bool isFocused, bool isSelected,
                                  bool isTargetHeroOwned, const KitAction& initializeDisguisePopup);
    void InitializeWithOwnedDisguiseKit(const Shared::DisguiseKitData& disguiseKit, bool isFocused, bool isSelected,
                                        bool isTargetHeroOwned, const KitAction& initializeDisguisePopup);
    void InitializeWithNotOwnedDisguiseKit(Shared::DisguiseKitId disguiseKitId, bool isFocused,
                                           const KitAction& initializeDisguisePopup);
    // The callback runs on success alone, and only while the card still exists.
    void RequestSelectDisguiseKit(Shared::DisguiseKitId disguiseKitId, const KitAction& initializeDisguisePopup);
    void Update() override;

    // Read by the row to find the card to scroll to. Setting it from outside changes neither scale
    // nor animation, which Initialize sets together with it.
    bool IsFocused = false;
    Shared::DisguiseKitId DisguiseKitId() const { return _disguiseKitId; }

    Image* _background = nullptr;
    RigView* _disguiseKitAnimation = nullptr;
    Widget* _decoration = nullptr;
    // Held as a Widget though created as an Image, hence the casts in the constructor.
    Widget* _border = nullptr;
    Label* _disguiseKitNameText = nullptr;
    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    Label* _disguiseStatusText = nullptr;
    VexelButton* _disguiseButton = nullptr;
    DisguiseKitButtonRedDotSensor* _disguiseKitButtonRedDotSensor = nullptr;

private:
    void Initialize(Shared::DisguiseKitId disguiseKitId, bool isFocused, bool isOwned,
                    const KitAction& initializeDisguisePopup);
    void InitializeCustomSkin();
    void InitializeSelectArea(Shared::DisguiseKitId disguiseKitId, bool isSelected, bool isTargetHeroOwned,
                              const KitAction& initializeDisguisePopup);
    void HideSelectButton(const char* statusKey);
    void OnFocusClicked();

    Shared::DisguiseKitId _disguiseKitId{};
    // The focus callback already bound to this card's kit. Empty until the first Initialize, which
    // is why a tap checks it.
    std::function<void()> _initializeDisguisePopup;
    bool _hasBlinkAnimation = false;
    bool _hasPointAnimation = false;
    // The next due time, a multiple of its period, not a time left to run.
    float _playBlinkAnimationAt = 0;
    float _playPointAnimationAt = 0;
};

}  // namespace Vexel
