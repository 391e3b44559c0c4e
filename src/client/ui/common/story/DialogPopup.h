// Plays a numbered talk at the bottom of the screen: two portraits, a speaker and a line that types itself out. Each
// tap on next finishes the running step or, once it has finished, goes on to the next one.
#pragma once

#include <vector>

#include "client/ui/common/story/DialogEventData.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/tween/Tween.h"

namespace Vexel {

class DialogPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/DialogPopup/DialogPopup";
    // Where the stage and the lobby lift the panel from the bottom edge.
    static constexpr float StageBottomMargin = 50;
    static constexpr float LobbyBottomMargin = 270;

    DialogPopup();

    void Initialize(int dialogIndex, float bottomMargin, bool willClosePopupOnDialogEnded,
                    std::function<void()> onDialogEnded, CloseRequester closeRequester);
    void LoadDialogDatas(int dialogIndex);
    void OnPopupOpenAnimationFinished() override;
    void Update() override;
    void OnClickNextButton();
    void OnClickSkipButton();
    void Close(bool skipAnimation) override;

    bool IsDialogEnd() const { return _isDialogEnd; }

private:
    using SequenceList = std::vector<Tween>;
    struct Step {
        int SortingIndex = 0;
        SequenceList Sequences;
    };

    void MakeDialogSequenceAnimations();
    void AddSequenceData(int sortingIndex, Tween sequence);
    Tween MakeSequence(const DialogEventData& data);
    Tween NewSequence();
    Image* ImageOf(DialogEventTargetType target) const;
    Step* CurrentStep();
    static bool IsPlayingSequences(const SequenceList& sequences);
    static bool IsCompleteSequences(const SequenceList& sequences);
    static bool SortDialogEvent(const DialogEventData& a, const DialogEventData& b);
    static void RestartCompleteSequences(const SequenceList& sequences);
    // At once, with their callbacks: the whole line shows and the portraits take their final looks.
    static void CompletedSequences(const SequenceList& sequences);
    void KillSequences();

    std::vector<DialogEventData> dialogEvents;
    std::vector<Step> _sequenceDatas;
    std::size_t _sequenceDatasIterator = 0;
    bool _willClosePopupOnDialogEnded = false;
    std::function<void()> _onDialogEnded;
    Color _transparentColor;
    Color _disabledColor;
    bool _isDialogEnd = false;
    bool _isClosed = false;
    bool _isOpenAnimationEnd = false;

    Image* _bottomMarginAdjuster;
    Image* _leftImage;
    Image* _rightImage;
    VexelButton* _skipButton;
    Button* _nextButton;
    Label* _nickNameText;
    Label* _speechText;
};

}  // namespace Vexel
