// One action of a scripted talk on one target: load a portrait, fade it, light or dim it, shake it, or type a line.
// Records with the same step number play together; the player taps on between steps.
#pragma once

#include <string>

#include "base/Enum.h"

namespace Vexel {

// The values are written out, so moving a name within the list does not change its number.
VEXEL_ENUM(DialogEventType, LoadImage = 0, FadeInImage = 1, FadeOutImage = 2, EnableImage = 3, DisableImage = 4,
           ShakeImage = 5, TypingText = 6);
// A talk has two portrait sides and one text. The typing factory sets Text by itself, while the
// other factories take the target as given, so choosing a side is up to their caller.
VEXEL_ENUM(DialogEventTargetType, LeftImage = 0, RightImage = 1, Text = 2);

// A plain value with no setters: a record keeps what it was built with unless another is assigned
// over it. The factories below are the shorter way to build one, since each asks only for what its
// action needs.
class DialogEventData {
public:
    // Takes every field whatever the event type, and does not check that they fit together.
    DialogEventData(int sortingIndex, DialogEventType dialogEvent, DialogEventTargetType dialogEventTarget, float delay,
                    float duration, float waitingTime, std::string imagePath, std::string speechTextKey,
                    std::string nickNameKey);

    // The duration covers the typing of the line; delay and waiting time are set to zero.
    static DialogEventData CreateTypingTextEvent(int sortingIndex, float duration, std::string speechTextKey,
                                                 std::string nickNameKey);
    static DialogEventData CreateLoadImageEvent(int sortingIndex, DialogEventTargetType target, std::string imagePath);
    static DialogEventData CreateFadeInEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                             float duration, float waitingTime);
    static DialogEventData CreateFadeOutEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                              float duration, float waitingTime);
    static DialogEventData CreateEnableEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                             float duration, float waitingTime);
    static DialogEventData CreateDisableEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                              float duration, float waitingTime);
    static DialogEventData CreateShakeEvent(int sortingIndex, DialogEventTargetType target, float delay, float duration,
                                            float waitingTime);

    // Holds the step number only; the record does no sorting or grouping, so that is left to the
    // code that reads it.
    int SortingIndex() const { return _sortingIndex; }
    DialogEventType DialogEvent() const { return _dialogEvent; }
    DialogEventTargetType DialogEventTarget() const { return _dialogEventTarget; }
    float Delay() const { return _delay; }
    float Duration() const { return _duration; }
    float WaitingTime() const { return _waitingTime; }
    // Filled by CreateLoadImageEvent; the other factories leave it empty.
    const std::string& ImagePath() const { return _imagePath; }
    // The raw key, for a caller that does its own lookup; SpeechText gives the localized line.
    const std::string& SpeechTextKey() const { return _speechText_key; }
    const std::string& NickNameKey() const { return _nickName_key; }
    // Looked up on every read, so a change of language shows at once.
    const std::string& SpeechText() const;
    const std::string& NickName() const;

private:
    int _sortingIndex;
    DialogEventType _dialogEvent;
    DialogEventTargetType _dialogEventTarget;
    float _delay;
    // Declared before the duration, unlike in the constructor's parameters. Members are
    // initialized in declaration order, so the initializer list has to change along with these
    // lines.
    float _waitingTime;
    std::string _imagePath;
    float _duration;
    std::string _speechText_key;
    std::string _nickName_key;
};

}  // namespace Vexel
