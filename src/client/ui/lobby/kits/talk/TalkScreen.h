// The screen a talk plays on: each line typed into the speech box over 1.99 s with its voice clip, then held until
// the player touches the screen or 10 s have passed. Only one playback runs; a new one, or a stop, ends the last at
// its next line.
#pragma once

#include <memory>
#include <string>

#include "base/async/Task.h"
#include "client/foundation/SoundManager.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class ITalkPlayable {
public:
    virtual ~ITalkPlayable() = default;
    // Completes when the lines are done or the playback stops; the key names the talk's voice clips.
    virtual Task<> PlayMessages(std::string messageKey, std::string messages) = 0;
    virtual void StopAndClear() = 0;
};

class TalkScreen final : public Widget, public ITalkPlayable {
public:
    static constexpr float LineSeconds = 1.99f;
    static constexpr float TouchCheckSeconds = 0.1f;
    static constexpr int TouchChecks = 100;

    TalkScreen();
    void Initialize();
    Task<> PlayMessages(std::string messageKey, std::string messages) override;
    void StopAndClear() override;
    void PlayMessage(const std::string& message, float duration);
    void PlayAudio(const std::string& audioPath);
    void OnScreenTouched();
    bool IsWaitingTouchInput() const { return _isWaitingTouchInput; }
    bool IsPlaying() const { return _playerCanceller != nullptr; }

    Image* _screenImage = nullptr;
    Widget* _messageBox = nullptr;
    Label* _messageBoxText = nullptr;
    Label* _messageBoxContinueIcon = nullptr;
    VexelButton* _touchScreenButton = nullptr;
    Label* _touchGuideMessage = nullptr;

private:
    // Set by whoever ends the playback it belongs to.
    using Canceller = std::shared_ptr<bool>;
    static Task<> Play(Handle<TalkScreen> screen, Canceller canceller, std::string messageKey, std::string messages);
    static void Cancel(const Canceller& canceller) { *canceller = true; }

    Canceller _playerCanceller;
    bool _isWaitingTouchInput = false;
    std::optional<SoundObject> _currentSoundObject;
};

}  // namespace Vexel
