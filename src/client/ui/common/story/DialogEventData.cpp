/*
 * Builds the records of a scripted talk. Each factory passes its arguments to the one full
 * constructor and fills what its kind of action does not use with zeros or empty strings. Texts
 * are kept as keys and go through Localize only when read.
 */
#include "client/ui/common/story/DialogEventData.h"

#include "client/foundation/Localize.h"

namespace Vexel {

// The initializers follow the order in which the fields are declared, which puts the waiting time
// and the image path before the duration. The parameters have the duration first, so match them by
// name and not by position.
DialogEventData::DialogEventData(int sortingIndex, DialogEventType dialogEvent, DialogEventTargetType dialogEventTarget,
                                 float delay, float duration, float waitingTime, std::string imagePath,
                                 std::string speechTextKey, std::string nickNameKey)
    : _sortingIndex(sortingIndex),
      _dialogEvent(dialogEvent),
      _dialogEventTarget(dialogEventTarget),
      _delay(delay),
      _waitingTime(waitingTime),
      _imagePath(std::move(imagePath)),
      _duration(duration),
      _speechText_key(std::move(speechTextKey)),
      _nickName_key(std::move(nickNameKey)) {}

DialogEventData DialogEventData::CreateTypingTextEvent(int sortingIndex, float duration, std::string speechTextKey,
                                                       std::string nickNameKey) {
    // The three numbers are delay, duration and waiting time, so only the typing itself takes time
    // here. The three strings after them are image path, speech key and name key; swapping two of
    // them would still compile.
    return {sortingIndex, DialogEventType::TypingText, DialogEventTargetType::Text, 0, duration, 0,
            {},           std::move(speechTextKey),    std::move(nickNameKey)};
}

DialogEventData DialogEventData::CreateLoadImageEvent(int sortingIndex, DialogEventTargetType target,
                                                      std::string imagePath) {
    // All three times are zero, as loading a portrait has no length of its own.
    return {sortingIndex, DialogEventType::LoadImage, target, 0, 0, 0, std::move(imagePath), {}, {}};
}

DialogEventData DialogEventData::CreateFadeInEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                                   float duration, float waitingTime) {
    // Delay 0.1, duration 0.5 and waiting time 0.2 are stored just as given; nothing is added up
    // or checked here.
    return {sortingIndex, DialogEventType::FadeInImage, target, delay, duration, waitingTime, {}, {}, {}};
}

DialogEventData DialogEventData::CreateFadeOutEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                                    float duration, float waitingTime) {
    return {sortingIndex, DialogEventType::FadeOutImage, target, delay, duration, waitingTime, {}, {}, {}};
}

DialogEventData DialogEventData::CreateEnableEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                                   float duration, float waitingTime) {
    // Differs from the fades only in the event type; the target and the times are passed on in the
    // same way.
    return {sortingIndex, DialogEventType::EnableImage, target, delay, duration, waitingTime, {}, {}, {}};
}

DialogEventData DialogEventData::CreateDisableEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                                    float duration, float waitingTime) {
    return {sortingIndex, DialogEventType::DisableImage, target, delay, duration, waitingTime, {}, {}, {}};
}

DialogEventData DialogEventData::CreateShakeEvent(int sortingIndex, DialogEventTargetType target, float delay,
                                                  float duration, float waitingTime) {
    return {sortingIndex, DialogEventType::ShakeImage, target, delay, duration, waitingTime, {}, {}, {}};
}

const std::string& DialogEventData::SpeechText() const {
    // Passes on the reference that Localize returns, so the record itself holds the key and not
    // the text.
    return Localize(_speechText_key);
}

const std::string& DialogEventData::NickName() const {
    return Localize(_nickName_key);
}

}  // namespace Vexel
