/*
 * Plays one pooled text through a single tween sequence bound to the widget. The constructor
 * builds a group and a label once; each display call stores the hero and canvas, hides both, kills
 * the earlier sequence and starts a new one. The sequence's callbacks reveal the group, reposition
 * it on each update and return the instance to ResourcePool.
 */
#include "client/ui/stage/hud/PlayerCharacterBuffDisplayer.h"

#include "client/foundation/CameraController.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

PlayerCharacterBuffDisplayer::PlayerCharacterBuffDisplayer() {
    SetAnchors(Anchor::Center, Anchor::Center);
    SetSize({0, 0});
    ReceivesInput = false;
    SetIgnoresLayout(true);
    _statGroup = &AddChild<Widget>("_statGroup");
    _statGroup->SetAnchors(Anchor::Center, Anchor::Center);
    _statGroup->SetSize({520, 70});
    _statGroup->SetPivot({0, 0.5f});
    _buffText = &_statGroup->AddChild<Label>(
        "_buffText", "", HeadingText().Sized(38).Tinted(Colors::Primary).Aligned(TextAlign::Left).OnOneLine());
    _buffText->StretchOverParent();
}

void PlayerCharacterBuffDisplayer::DisplayPlayerCharacterBuff(const PlayerCharacter& pc, const Widget& uiRoot,
                                                              const std::string& text) {
    _hero = CharacterHandle(const_cast<PlayerCharacter&>(pc));
    _uiRoot = &uiRoot;
    _statGroup->SetActive(false);
    _buffText->SetActive(false);
    _buffText->SetText(text);
    _buffText->SetAlpha(0);
    // An earlier sequence still carries the callback that returns this instance to the pool; left
    // running, it would end the new display early.
    Tweens::Kill(*this);
    Tweens::Sequence(*this)
        .Append(Tweens::Fade(*_buffText, 1, FADE_IN_TIME).From(0.0f).SetEase(Ease::Linear))
        .AppendInterval(WAITING_TIME)
        .Append(Tweens::Fade(*_buffText, 0, FADE_OUT_TIME).From(1.0f).SetEase(Ease::Linear))
        .OnStart([this] {
            _statGroup->SetActive(true);
            _statGroup->SetAnchoredPosition({0, 0});
            _buffText->SetActive(true);
            FollowHero();
        })
        .OnUpdate([this] { FollowHero(); })
        .OnComplete([this] { ResourcePool::Instance().PutBackInstance(TEMPLATE_PATH, *this); });
}

// A hero that has gone keeps the text where it last stood.
void PlayerCharacterBuffDisplayer::FollowHero() {
    if (!_uiRoot)
        return;
    const Vec2 viewport = CameraController::Current().MainCamera().WorldToViewport(_hero.Pos() + OFFSET);
    const Vec2 size = _uiRoot->Size();
    // Viewport shares run from a corner while the anchor is the canvas centre, hence the half size
    // taken off: 0.75 across a canvas 1000 wide gives 750 - 500 = 250.
    SetAnchoredPosition({viewport.X * size.X - size.X / 2, viewport.Y * size.Y - size.Y / 2});
}

}  // namespace Vexel
