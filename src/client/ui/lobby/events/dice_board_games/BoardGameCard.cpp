/*
 * Picks the card art for an event and runs one card made of two stacked images, a back and a
 * numbered face, with one of them shown at a time. Initialize has to come first, because it loads
 * the sprites that ShowForeground and TurnToForeground index. The flip reuses the two Show methods
 * as callbacks inside a tween sequence.
 */
#include "client/ui/lobby/events/dice_board_games/BoardGameCard.h"

#include <map>

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

const BoardGameCardImages& CardImagesOf(const std::string& eventName) {
    static const std::map<std::string, BoardGameCardImages, std::less<>> cards{
        {"Ostrel2A", {"Lobbys/UIs/Events/Ostrel2Events/Sprite/", "Ostrel2ACard_Back.png", "Ostrel2ACard_"}},
        {"Ostrel2B", {"Lobbys/UIs/Events/Ostrel2Events/Sprite/", "Ostrel2BCard_Back.png", "Ostrel2BCard_"}},
        {"CindergraveA", {"Lobbys/UIs/Events/Cindergrave/Sprites/", "CindergraveCardA_Back.png", "CindergraveCardA_"}},
        {"CindergraveB", {"Lobbys/UIs/Events/Cindergrave/Sprites/", "CindergraveCardB_Back.png", "CindergraveCardB_"}},
    };
    // The board is always played with cards, so the games without cards of their own still need some to draw.
    static const BoardGameCardImages common{"Lobbys/UIs/Events/BoardGameCards/", "Card_Back.png", "Card_"};
    const auto found = cards.find(eventName);
    // An unknown event name falls back to the common set. Both results live in function statics,
    // so the returned reference stays valid after the call.
    return found == cards.end() ? common : found->second;
}

BoardGameCard::BoardGameCard() {
    SetSize(CardSize);
    SetShape(Shape{.Top = Color{0, 0, 0, 0}, .Radius = 0});
    _backgroundImage =
        &Place(AddImage(*this, "_backgroundImage"), {.Size = CardSize, .Pin = Anchor::Center, .Input = false});
    _foregroundImage =
        &Place(AddImage(*this, "_foregroundImage"), {.Size = CardSize, .Pin = Anchor::Center, .Input = false});
}

void BoardGameCard::Initialize(std::function<void()> onButtonClick, const std::string& eventName) {
    // Clearing first keeps a second Initialize from stacking another click handler on the old one.
    onClick().Clear();
    onClick().Add(std::move(onButtonClick));
    const BoardGameCardImages& images = CardImagesOf(eventName);
    ResourcePool& pool = ResourcePool::Instance();
    _backgroundImage->SetSprite(pool.LoadResource<Sprite>(images.Folder + images.Back));
    _foregroundSprites.clear();
    for (int face = 1; face <= FaceCount; ++face)
        _foregroundSprites.push_back(
            pool.LoadResource<Sprite>(Format("{0}{1}{2}.png", images.Folder, images.FacePrefix, face)));
    ShowBackground();
    SetActive(false);
}

void BoardGameCard::ShowBackground() {
    _foregroundImage->SetActive(false);
    _backgroundImage->SetActive(true);
}

void BoardGameCard::ShowForeground(int cardNumber) {
    // Face numbers start at 1 and the list at 0, so number 6 reads index 5. A number outside the
    // loaded faces makes at() throw.
    _foregroundImage->SetSprite(_foregroundSprites.at(static_cast<std::size_t>(cardNumber - 1)));
    _foregroundImage->SetActive(true);
    _backgroundImage->SetActive(false);
}

void BoardGameCard::TurnToForeground(int foregroundNumber) {
    if (foregroundNumber > static_cast<int>(_foregroundSprites.size()))
        throw NotImplementedException("해당하는 수에 대한 대응되는 이미지가 없습니다");
    if (foregroundNumber < 1)
        throw ArgumentOutOfRangeException("1보다 작은 수는 카드에서 나올 수 없습니다.");
    // Ends a flip still under way, so that two sequences do not pull at the same scale. The new
    // one narrows the card to zero width in 0.1 s, swaps the image while the card is edge-on, and
    // widens it again in 0.1 s.
    Tweens::Kill(*this);
    Tweens::Sequence(*this)
        .AppendCallback([this] { ShowBackground(); })
        .Append(Tweens::ScaleX(*this, 0, FlipHalfDuration))
        .AppendCallback([this, foregroundNumber] { ShowForeground(foregroundNumber); })
        .Append(Tweens::ScaleX(*this, 1, FlipHalfDuration))
        .SetUnscaled();
}

}  // namespace Vexel
