/*
 * Plays a talk line by line as a coroutine over the screen's widgets. PlayMessages cancels the run
 * before it, creates a fresh shared flag and starts Play with it. Play types each line, then polls
 * until OnScreenTouched clears the waiting flag or the time is up. Because Play can outlive the
 * screen, it holds a handle and looks the screen up again after each wait. StopAndClear sets the
 * flag and blanks the screen at once, while the coroutine notices at its next check.
 */
#include "client/ui/lobby/kits/talk/TalkScreen.h"

#include "base/Text.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

TalkScreen::TalkScreen() {
    StretchOverParent();
    _screenImage = &AddImage(*this, "_screenImage");
    _screenImage->SetShape(Theme::ScrimShape());
    _screenImage->StretchOverParent();
    // Invisible button over the whole screen. The speech box and its texts take no input, so a
    // touch on them counts as well.
    _touchScreenButton = &AddChild<VexelButton>("_touchScreenButton");
    _touchScreenButton->StretchOverParent();
    _touchScreenButton->SetColor({1, 1, 1, 0});
    _messageBox =
        &AddImage(*this, "_messageBox", {.Size = {1000, 420}, .Pin = {Anchor::Bottom, {0, 360}}, .Input = false});
    static_cast<Image*>(_messageBox)->SetShape(Theme::PanelShape());
    _messageBoxText = &AddText(*_messageBox, "_messageBoxText", "", BodyText().Aligned(TextAlign::Left),
                               {.Size = {920, 320}, .Pin = {Anchor::Top, {0, -40}}, .Input = false});
    _messageBoxContinueIcon = &AddText(*_messageBox, "_messageBoxContinueIcon", "▼", CaptionText().OnOneLine(),
                                       {.Size = {60, 60}, .Pin = {Anchor::BottomRight, {-50, 40}}, .Input = false});
    _touchGuideMessage = &AddText(*this, "_touchGuideMessage", "", CaptionText().Tinted(Theme::Colors::TextDim),
                                  {.Size = {900, 70}, .Pin = {Anchor::Bottom, {0, 100}}, .Input = false});
}

void TalkScreen::Initialize() {
    _isWaitingTouchInput = false;
    _touchScreenButton->onClick().Clear();
    _touchScreenButton->onClick().Add([this] { OnScreenTouched(); });
    _touchGuideMessage->SetText(Localize("UI_AFFINITY_TOUCH_TO_NEXT"));
    _currentSoundObject.reset();
}

// The earlier run keeps its own share of the old flag, so setting that flag ends it without
// touching the new run, which gets a flag of its own.
Task<> TalkScreen::PlayMessages(std::string messageKey, std::string messages) {
    SetActive(true);
    if (_playerCanceller && !*_playerCanceller)
        Cancel(_playerCanceller);
    _playerCanceller = std::make_shared<bool>(false);
    _messageBoxText->SetText("");
    _messageBoxContinueIcon->SetEnabled(true);
    _touchGuideMessage->SetEnabled(false);
    return Play(Handle<TalkScreen>(this), _playerCanceller, std::move(messageKey), std::move(messages));
}

// Static, with parameters taken by value: they live in the coroutine's frame and stay valid across
// the waits even when the screen is destroyed.
Task<> TalkScreen::Play(Handle<TalkScreen> screen, Canceller canceller, std::string messageKey, std::string messages) {
    const BaseSceneUIRoot* root = CurrentSceneUIRoot();
    // "Hello</p>Bye" gives two lines, each typed and held separately.
    const std::vector<std::string> lines = Split(messages, "</p>");
    const std::vector<std::string>* clips =
        Shared::StaticDataRepository::Instance().Affinities().FindAffinityAudioPaths(messageKey);
    const bool withVoice = clips && !clips->empty();
    if (!withVoice)
        Log::I().Debug(messageKey + ": 지정한 음성 파일이 없습니다. 대사만 출력합니다");
    else if (clips->size() == lines.size())
        Log::I().Debug(messageKey + ": 음성과 함께 대화를 출력합니다.");
    else
        Log::I().Warn(messageKey +
                      ": 지정한 음성 파일의 수가 대사의 수와 일치하지 않습니다. 데이터테이블을 확인해주세요");
    // Checked before a line and again after its typing time: not cancelled, still in the scene the
    // talk began in, and the screen still alive.
    const auto goesOn = [&] { return !*canceller && CurrentSceneUIRoot() == root && screen.Get(); };
    bool finished = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!goesOn()) {
            finished = false;
            break;
        }
        // With three lines and two clips the third line plays without voice; clips beyond the last
        // line go unused.
        if (withVoice && i < clips->size())
            screen.Get()->PlayAudio((*clips)[i]);
        screen.Get()->PlayMessage(lines[i], LineSeconds);
        co_await EngineGlobal::WaitUnscaled(LineSeconds);
        if (!goesOn()) {
            finished = false;
            break;
        }
        screen.Get()->_isWaitingTouchInput = true;
        screen.Get()->_touchGuideMessage->SetEnabled(true);
        // At most 100 checks 0.1 s apart, so about 10 s. A touch is noticed at the next check, up
        // to 0.1 s later.
        for (int check = 0; check < TouchChecks; ++check) {
            co_await EngineGlobal::WaitUnscaled(TouchCheckSeconds);
            TalkScreen* live = screen.Get();
            if (!live || *canceller)
                break;
            if (!live->_isWaitingTouchInput)
                break;
        }
        // A cancelled run gets here within about 0.1 s, while a successor is still typing its
        // first line for 1.99 s, so clearing the flag does not cut short the successor's wait.
        if (TalkScreen* live = screen.Get()) {
            live->_isWaitingTouchInput = false;
            live->_touchGuideMessage->SetEnabled(false);
        }
    }
    // A talk can run past UTC midnight, so the daily counts are brought up to date before the
    // caller reads them again.
    if (finished && CurrentSceneUIRoot() == root && screen.Get())
        if (Shared::UserGameData* data = GameClient::CachedPlayerData())
            data->DisguiseAffinityMissionStatusData.CheckAndResetDaily(UIServices::Current().UtcNow());
    // Only this playback's own canceller: a successor that has already started keeps running.
    *canceller = true;
    if (TalkScreen* live = screen.Get(); live && live->_playerCanceller == canceller)
        live->_playerCanceller.reset();
}

void TalkScreen::PlayMessage(const std::string& message, float duration) {
    _isWaitingTouchInput = false;
    _touchGuideMessage->SetEnabled(false);
    _messageBox->SetActive(true);
    // Ends typing still in progress, which would otherwise go on writing into the label beside the
    // new line.
    Tweens::Kill(*_messageBoxText);
    _messageBoxText->SetText("");
    Tweens::TypeText(*_messageBoxText, message, duration);
}

void TalkScreen::PlayAudio(const std::string& audioPath) {
    SoundManager& sounds = EngineGlobal::Sounds();
    if (_currentSoundObject && _currentSoundObject->IsPlaying())
        sounds.Stop(*_currentSoundObject);
    _currentSoundObject = sounds.PlaySoundAssetAndGetStoppableHandle(audioPath, {}, false);
}

// Touches during typing are ignored: a line cannot be skipped before its 1.99 s are over.
void TalkScreen::OnScreenTouched() {
    if (!_isWaitingTouchInput)
        return;
    _isWaitingTouchInput = false;
    _touchGuideMessage->SetEnabled(false);
}

// Dropping the flag makes IsPlaying false immediately, even though the cancelled coroutine may
// still be waiting.
void TalkScreen::StopAndClear() {
    if (_playerCanceller) {
        Cancel(_playerCanceller);
        _playerCanceller.reset();
    }
    Tweens::Kill(*_messageBoxText);
    _messageBoxText->SetText("");
    _messageBoxContinueIcon->SetEnabled(false);
    _isWaitingTouchInput = false;
    _touchGuideMessage->SetEnabled(false);
    SetActive(false);
}

}  // namespace Vexel
