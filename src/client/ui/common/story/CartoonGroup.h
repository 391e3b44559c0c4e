// Plays a comic-strip scene page by page and cut by cut, with fades, shakes and bouncing scale-ups, and a skip button
// that jumps over the current step. The same player runs the intro in its own scene and the chapter cartoons in a
// popup.
#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Vexel {

VEXEL_ENUM(CartoonEffectType, FadeIn = 0, FadeOut = 1, Shake = 2, ScaleUp = 3);

// A page of a cartoon template. It ends with a fade to black.
class CartoonPage : public Widget {
public:
    struct Timing {
        int PageIndex = 0;
        float Duration = 0;  // of the fade to black
        float Delay = 0;     // before the fade
        float WatingTime = 0;
    };

    explicit CartoonPage(Timing timing) : _timing(timing) { StretchOverParent(); }

    int PageIndex() const { return _timing.PageIndex; }
    float Duration() const { return _timing.Duration; }
    float Delay() const { return _timing.Delay; }
    float WatingTime() const { return _timing.WatingTime; }

private:
    Timing _timing;
};

// A panel of a page. Its first image is the one that a shake or a scale-up moves.
class CartoonCut : public Widget {
public:
    struct Timing {
        CartoonEffectType CutEffect = CartoonEffectType::FadeIn;
        int CutIndex = 0;
        float Delay = 0;
        float Duration = 0;
        float WatingTime = 0;
    };

    explicit CartoonCut(Timing timing) : _timing(timing) {}

    // Collects the images and the texts below it, in tree order.
    void Initialize();

    CartoonEffectType CutEffect() const { return _timing.CutEffect; }
    int CutIndex() const { return _timing.CutIndex; }
    float Delay() const { return _timing.Delay; }
    float Duration() const { return _timing.Duration; }
    float WatingTime() const { return _timing.WatingTime; }
    const std::vector<Image*>& Images() const { return _images; }
    const std::vector<Label*>& LocalizedTexts() const { return _localizedTexts; }

private:
    Timing _timing;
    std::vector<Image*> _images;
    std::vector<Label*> _localizedTexts;
};

class CartoonGroup : public Widget {
public:
    // The distance between the step keys of two pages.
    static constexpr int PageSortOrder = 1000;

    // A template adds its pages and cuts after this.
    explicit CartoonGroup(bool runsOnUnscaledTime = true);

    void Initialize(std::function<void()> onCartoonEnded);
    void UpdateLogic();
    // Ends the current step at once; the next one starts on the following frame.
    void SkipSequence();

    bool IsIntroEnd() const { return isIntroEnd; }

protected:
    using SequenceList = std::vector<Tween>;
    struct Step {
        int Key = 0;
        SequenceList Sequences;
    };

    void LoadAndSortIntroSequenceDatas();
    void MakeIntroSequenceAnimations();
    // Null past the last step.
    Step* CurrentStep();
    int LastStepKey() const { return _sequenceDatas.empty() ? 0 : _sequenceDatas.back().Key; }
    bool HasSteps() const { return _hasSequenceDatas; }
    void ClearSteps() { _hasSequenceDatas = false; }
    static bool IsPlayingSequences(const SequenceList& sequences);
    static bool IsCompleteSequences(const SequenceList& sequences);
    static void RestartCompleteSequences(const SequenceList& sequences);
    static void KillSequences(const SequenceList& sequences);
    static bool SortPageIndex(const CartoonPage* a, const CartoonPage* b);
    static bool SortCutIndex(const CartoonCut* a, const CartoonCut* b);
    void KillCurrentAndAdvance();

    bool isIntroEnd = false;

private:
    Tween NewSequence();
    void AddSequenceData(int key, Tween sequence);
    Tween MakeCutSequence(CartoonCut& cut);
    Tween MakePageClosing(CartoonPage& page);

    Button* _skipButton;
    Image* _fadeScreenImage;
    std::vector<std::pair<CartoonPage*, std::vector<CartoonCut*>>> _cartoonSequenceInfoDatas;
    std::vector<Step> _sequenceDatas;
    std::size_t _sequenceDatasIterator = 0;
    bool _hasSequenceDatas = false;
    bool _runsOnUnscaledTime;
    std::function<void()> _onCartoonEnded;
};

// How a template lays out one panel.
struct CartoonCutLook {
    CartoonCut::Timing Timing;
    const char* Picture;
    const char* TextKey;
    Rect Frame;  // on the 1080 x 1920 canvas, from the top left
    // A shake or scale-up of the picture, which then enters with it as a cut of its own.
    std::optional<CartoonCut::Timing> PictureTiming;
};

// Adds a page of comic panels to a cartoon template.
void AddCartoonPage(CartoonGroup& group, CartoonPage::Timing timing, std::initializer_list<CartoonCutLook> cuts);

}  // namespace Vexel
