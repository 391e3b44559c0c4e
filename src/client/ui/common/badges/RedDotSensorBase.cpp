/*
 * Runs the life of a badge: it polls a subclass's Check at intervals, shows one of two dots for
 * the result and pulses the visible dot. Update does nothing until InitializeBase has run, then
 * sets the status before animating, so a newly chosen dot is scaled in the same call. Zeroing
 * _lastCheckedAt is the shared way to ask for an early check.
 */
#include "client/ui/common/badges/RedDotSensorBase.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Theme.h"

namespace Vexel {

namespace {

constexpr float DotSize = 44;
constexpr Vec2 NewDotSize{72, 44};

// Turns pairs of duration and end scale into segments with absolute times, each starting where the
// last one ended. The dot rests at scale 1 for 2.66 s, then beats twice; the whole cycle lasts
// 3.256 s. The final scale of 1 matches the first, so the loop has no jump.
std::array<RedDotSensorBase::ScaleSegment, 8> MakeScaleDatas() {
    constexpr std::pair<float, float> steps[] = {{2.66f, 1},      {0.099f, 1.25f}, {0.033f, 1.25f}, {0.133f, 0.95f},
                                                 {0.099f, 0.95f}, {0.066f, 1.25f}, {0.033f, 1.25f}, {0.133f, 1}};
    std::array<RedDotSensorBase::ScaleSegment, 8> segments{};
    float time = 0, scale = 1;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto [duration, endScale] = steps[i];
        segments[i] = {time, time + duration, scale, endScale};
        time += duration;
        scale = endScale;
    }
    return segments;
}

}  // namespace

const std::array<RedDotSensorBase::ScaleSegment, 8>& RedDotSensorBase::RED_DOT_SCALE_DATAS() {
    static const auto segments = MakeScaleDatas();
    return segments;
}

float RedDotSensorBase::RED_DOT_SCALE_DATAS_DURATION() {
    return RED_DOT_SCALE_DATAS().back().EndTime;
}

RedDotSensorBase::RedDotSensorBase(bool hasNewText) {
    using namespace Theme;
    SetSize({DotSize, DotSize});
    ReceivesInput = false;
    _updatedRedDot = &AddChild<Image>("_updatedRedDot", PillShape(Colors::Negative));
    _updatedRedDot->SetSize({DotSize, DotSize});
    _newRedDot = &AddChild<Image>("_newRedDot", PillShape(Colors::Negative));
    _newRedDot->SetSize(NewDotSize);
    // Without the text the label pointer stays null, hence the tests wherever it is used.
    if (hasNewText) {
        _newRedDotText =
            &_newRedDot->AddChild<Label>("_newRedDotText", "", CaptionText().Tinted(Colors::Text).Sized(28));
        _newRedDotText->StretchOverParent();
    }
    ForceDisable();
}

void RedDotSensorBase::InitializeBase() {
    // Reset on every call, even a repeated one, so a badge given a new subject does not wait out
    // the period of the old one.
    _lastCheckedAt = 0;
    if (_isInitialized)
        return;
    _isInitialized = true;
    if (_newRedDotText)
        _newRedDotText->SetText(Localize("UI_REDDOT_NEW_TEXT"));
    ForceDisable();
}

// Switches both dots off directly. UpdateRedDotStatus would return early if the status were
// already None, as it can be during construction.
void RedDotSensorBase::ForceDisable() {
    _currentStatus = RedDotStatus::None;
    EnableNewRedDot(false);
    EnableUpdatedRedDot(false);
}

void RedDotSensorBase::ForceUpdate() {
    _lastCheckedAt = 0;
    Update();
}

void RedDotSensorBase::EnableNewRedDot(bool enable) {
    _newRedDot->SetActive(enable);
    if (_newRedDotText)
        _newRedDotText->SetActive(enable);
}

void RedDotSensorBase::EnableUpdatedRedDot(bool enable) {
    _updatedRedDot->SetActive(enable);
}

void RedDotSensorBase::TurnOn() {
    if (IsActive())
        return;
    SetActive(true);
    ForceUpdate();
}

void RedDotSensorBase::TurnOff() {
    if (!IsActive())
        return;
    SetActive(false);
    // Clearing the status here keeps an old dot from reappearing when the badge is turned on
    // again.
    UpdateRedDotStatus(RedDotStatus::None);
}

void RedDotSensorBase::OnEnable() {
    if (_isInitialized)
        ForceUpdate();
}

// Limits how often Check runs: after a check at time 10, calls before 10 + CHECK_PERIOD return the
// stored status. Check may therefore be costlier than a per-frame test.
RedDotStatus RedDotSensorBase::GetRedDotStatus(float now) {
    if (CHECK_PERIOD > now - _lastCheckedAt)
        return _currentStatus;
    _lastCheckedAt = now;
    return Check();
}

void RedDotSensorBase::Update() {
    if (!_isInitialized)
        return;
    const float now = GameTime::Now();
    UpdateRedDotStatus(GetRedDotStatus(now));
    UpdateRedDotSequence(now);
}

void RedDotSensorBase::UpdateRedDotStatus(RedDotStatus status) {
    // Leaving early on an unchanged status spares the widgets from being toggled at every Update.
    if (status == _currentStatus)
        return;
    _currentStatus = status;
    switch (status) {
        case RedDotStatus::Updated:
            EnableNewRedDot(false);
            EnableUpdatedRedDot(true);
            return;
        case RedDotStatus::New:
            EnableUpdatedRedDot(false);
            EnableNewRedDot(true);
            return;
        case RedDotStatus::None:
            EnableNewRedDot(false);
            EnableUpdatedRedDot(false);
            return;
    }
    // Reached only by a value outside the three cases, since each of them returns.
    Log::I().Warn(Format("{0} 처리 구현 안 됨.", ToNumber(status)));
}

void RedDotSensorBase::UpdateRedDotSequence(float now) {
    Image* target = nullptr;
    switch (_currentStatus) {
        case RedDotStatus::None: return;
        case RedDotStatus::Updated: target = _updatedRedDot; break;
        case RedDotStatus::New: target = _newRedDot; break;
    }
    if (!target) {
        Log::I().Warn(Format("{0} 처리 구현 안 됨.", ToNumber(_currentStatus)));
        return;
    }
    target->SetLocalScale(CalculateRedDotScale(now));
}

// The phase comes from game time, not from when the dot appeared, so all visible badges pulse
// together. At time 6 the phase is 2.744, in the segment from 2.66 to 2.759, giving 1 + 0.25 *
// 0.084 / 0.099, about 1.21.
float RedDotSensorBase::CalculateRedDotScale(float now) {
    const float t = std::fmod(now, RED_DOT_SCALE_DATAS_DURATION());
    for (const ScaleSegment& segment : RED_DOT_SCALE_DATAS()) {
        if (segment.StartTime <= t && t <= segment.EndTime) {
            // Flat segments return at once, without interpolating.
            if (segment.StartScale == segment.EndScale)
                return segment.StartScale;
            return segment.StartScale + (segment.EndScale - segment.StartScale) * (t - segment.StartTime) /
                                            (segment.EndTime - segment.StartTime);
        }
    }
    return 1;
}

void CustomFuncRedDotSensor::Initialize(std::function<bool()> customFunc) {
    InitializeBase();
    _customFunc = std::move(customFunc);
}

// An empty function reads as nothing to show; a custom badge uses the Updated dot and never New.
RedDotStatus CustomFuncRedDotSensor::Check() {
    return _customFunc && _customFunc() ? RedDotStatus::Updated : RedDotStatus::None;
}

// The badge becomes a child of the button. The function is kept and called again at later checks,
// so whatever it captures must outlive the badge.
CustomFuncRedDotSensor& AddBadge(Widget& button, std::function<bool()> check) {
    auto& badge = button.AddChild<CustomFuncRedDotSensor>("_redDotSensor");
    badge.PinTo(Anchor::TopRight, {-6, -6});
    badge.Initialize(std::move(check));
    return badge;
}

void PinBadgeOnCorner(Widget& badge) {
    // The offset works out to 44 / 2 - 4 = 18 on both axes, opposite in sign to the -6 used by
    // AddBadge.
    badge.PinTo(Anchor::TopRight, {DotSize / 2 - 4, DotSize / 2 - 4});
}

}  // namespace Vexel
