// One card of a board game's draw: face down until the server's numbers come back, then flipped to its number.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/framework/VexelButton.h"

namespace Vexel {

// Where an event's card back and its six faces lie: the back, then faces 1 to 6 under the same folder.
struct BoardGameCardImages {
    std::string Folder;
    std::string Back;
    // The face of number n is `FacePrefix` n ".png".
    std::string FacePrefix;
};
// The events that have cards of their own; every other board game draws the common cards.
const BoardGameCardImages& CardImagesOf(const std::string& eventName);

class BoardGameCard final : public VexelButton {
public:
    static constexpr int FaceCount = 6;
    static constexpr float FlipHalfDuration = 0.1f;
    static constexpr Vec2 CardSize{190, 270};

    BoardGameCard();
    void Initialize(std::function<void()> onButtonClick, const std::string& eventName);
    void ShowBackground();
    void ShowForeground(int cardNumber);
    // Turns over on its upright axis, showing the face at the half turn.
    void TurnToForeground(int foregroundNumber);

    Image* _foregroundImage = nullptr;
    Image* _backgroundImage = nullptr;

private:
    std::vector<const Sprite*> _foregroundSprites;
};

}  // namespace Vexel
