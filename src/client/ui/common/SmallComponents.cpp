/*
 * Holds small parts that scenes put together: a toast, a timer that replays an animation, a layout
 * refresh, a wallet bar and a struck-through label. The toast is the one with a life cycle:
 * Initialize slides it in, UpdateLogic watches its time, and Disappear slides it out and reports
 * to the callback. Two flags steer it, one for whether it stands still and can be touched, one for
 * whether it is being pressed.
 */
#include "client/ui/common/SmallComponents.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/common/CommonWidgets.h"
#include "client/ui/framework/UIServices.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

namespace {

constexpr float FirstTwinkleMaxDelay = 3;

}  // namespace

ToastMessageDisplayer::ToastMessageDisplayer() {
    using namespace Theme;
    BlocksPointer = true;
    auto& body = AddChild<Image>("Body", PanelShape());
    body.StretchOverParent();
    body.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing, .Padding = Insets(Spacing, 10)});
    _playerProfileIcon = &body.AddChild<PlayerProfileIcon>("_playerProfileIcon");
    TextStyle style = BodyText();
    style.Horizontal = TextAlign::Left;
    _messageText = &AddText(body, "_messageText", "", style);
    _messageText->SetWidthMode(Sizing::Fill);
    SetSize(ToastSize);
}

void ToastMessageDisplayer::Initialize(Widget& parent, HeroType heroType, Grade grade, const std::string& message,
                                       float duration, std::function<void()> onDisappear) {
    _messageText->SetText(message);
    _onDisappear = std::move(onDisappear);
    _playerProfileIcon->Initialize(heroType, grade);
    SetParent(&parent, Keep::Local);
    SetLocalScale(1);
    // The time counts from here, so the slide in is part of the duration.
    _disappearsAt = GameTime::Now() + duration;
    _isInteractable = _isClicking = false;
    Appear();
}

void ToastMessageDisplayer::Appear() {
    _isInteractable = false;
    SetSize(ToastSize);
    SetLocalPosition({0, HiddenY});
    // Touches and the time limit have no effect until the slide is over.
    Tweens::LocalMoveY(*this, ShownY, SlideSeconds).OnComplete([this] { _isInteractable = true; });
}

void ToastMessageDisplayer::UpdateLogic() {
    // A finger held on the toast keeps it up past its time.
    if (_isInteractable && !_isClicking && _disappearsAt < GameTime::Now())
        Disappear();
}

void ToastMessageDisplayer::OnPointerDown(const PointerEvent&) {
    if (_isInteractable && !_isClicking)
        _isClicking = true;
}

void ToastMessageDisplayer::OnPointerUp(const PointerEvent&) {
    if (_isClicking && _isInteractable) {
        _isClicking = false;
        // A tap ends the toast early by moving its time limit to now. The comparison in
        // UpdateLogic is strict, so it leaves on an update where the clock has moved on.
        _disappearsAt = GameTime::Now();
    }
}

void ToastMessageDisplayer::Disappear() {
    // Cleared at once, or the next UpdateLogic would start a second slide.
    _isInteractable = false;
    // The toast does not remove itself after sliding out. What happens to it next is up to the
    // callback.
    Tweens::LocalMoveY(*this, HiddenY, SlideSeconds).OnComplete([this] {
        if (_onDisappear)
            _onDisappear();
    });
}

void TwinkleDelayLoop::Awake() {
    _animator = GetNode().FindComponent<RigView>();
}

void TwinkleDelayLoop::OnEnable() {
    Random* draw = UIServices::TryCurrent() ? UIServices::TryCurrent()->Draw : nullptr;
    // The first delay is drawn from 0 to 3 seconds, so that several twinkles shown together do not
    // run in step. Without a random source it is 1.5.
    _delay = draw ? draw->Range(0.0f, FirstTwinkleMaxDelay) : FirstTwinkleMaxDelay / 2;
}

void TwinkleDelayLoop::SetRandomDelay() {
    Random* draw = UIServices::TryCurrent() ? UIServices::TryCurrent()->Draw : nullptr;
    // Without a random source the middle of the range is used: limits of 2 and 6 would give 4.
    _delay = draw ? draw->Range(_minDelay, _maxDelay) : (_minDelay + _maxDelay) / 2;
}

void TwinkleDelayLoop::Update() {
    _delay -= GameTime::UnscaledDelta();
    if (_delay > 0)
        return;
    // Setting the track time to 0 makes the animation start from its first frame. The timer
    // carries on even when no RigView was found.
    if (_animator)
        _animator->Play(_animationName, false).TrackTime = 0;
    SetRandomDelay();
}

void ContentSizeFilterEnableRefresh::OnEnable() {
    // A node that is not a widget is left alone.
    if (auto* widget = dynamic_cast<Widget*>(&GetNode()))
        widget->RebuildLayout();
}

StageSceneWalletBarGroup::StageSceneWalletBarGroup() {
    using namespace Theme;
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Spacing});
    const auto add = [this](std::string name, const char* icon) {
        Image& pill =
            AddIconWithAmount(*this, std::move(name), ResourcePool::Instance().LoadResource<Sprite>(icon), "0");
        // Found by name, so this relies on AddIconWithAmount calling its text child "Amount".
        // Another type under that name would make the cast throw.
        return &dynamic_cast<Label&>(*pill.FindDescendant("Amount"));
    };
    _goldAmount = add("_goldAmount", "Commons/Icon/Gold_Icon");
    _gemAmount = add("_gemAmount", "Commons/Icon/Gem_Icon");
}

void StageSceneWalletBarGroup::UpdateGoldAmount(std::int64_t totalGoldAmount) {
    _goldAmount->SetText(std::to_string(totalGoldAmount));
}

void StageSceneWalletBarGroup::UpdateGemAmount(std::int64_t totalGemAmount) {
    _gemAmount->SetText(std::to_string(totalGemAmount));
}

void StruckThroughLabel::Draw(DrawList& list, float opacity) {
    // The text is drawn first, so that the line lies over it.
    Label::Draw(list, opacity);
    if (!IsEnabled() || Text().empty())
        return;
    const TextLayout& layout = Arranged();
    const Rect box = LocalRect();
    // Turns the alignment into a share of the free width, which needs left, centre and right to be
    // numbered 0, 1 and 2. Centred text 80 wide in a box of 200 starts 120 * 0.5 = 60 from the
    // left edge.
    const float across = static_cast<float>(Style().Horizontal) / 2;
    const float down = Style().Vertical == Align::Start ? 0 : Style().Vertical == Align::End ? 1 : 0.5f;
    const float left = box.X + (box.Width - layout.Size.X) * across;
    const float top = box.YMax() - (box.Height - layout.Size.Y) * down;
    // A little above the middle of the line box, where the middle of the figures stands.
    const float middle = top - layout.Size.Y * 0.48f;
    // The line grows with the text but is never thinner than 2: size 40 gives 3.6, size 20 would
    // give 1.8 and gets 2.
    const float thickness = std::max(2.0f, Style().Size * 0.09f);
    const float overhang = thickness;
    list.AddRect({left - overhang, middle - thickness / 2, layout.Size.X + 2 * overhang, thickness}, TintAt(opacity));
}

}  // namespace Vexel
