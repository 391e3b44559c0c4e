/*
 * Turns a tree of pages and cuts into an ordered list of steps, each a set of paused tween
 * sequences, and plays the steps one after another. Initialize sorts the tree, hides its pages and
 * cuts and builds the steps, so the template has to be complete before it runs. UpdateLogic then
 * starts the current step, waits until all its sequences are complete, kills them and moves on.
 * The kill callbacks put a cut or page into its end state, so a skip and a normal finish take the
 * same path.
 */
#include "client/ui/common/story/CartoonGroup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

namespace {

// The fades change alpha alone, so a hidden item must already carry the hue it will show: white
// for images, black for captions.
constexpr Color ClearWhite{1, 1, 1, 0};
constexpr Color ClearBlack{0, 0, 0, 0};
constexpr Tweens::Shake CutShake{.Strength = 20, .Vibrato = 20, .Randomness = 90, .FadeOut = true};
constexpr float SkipButtonMargin = 40;
constexpr float FrameGap = 36;
constexpr float CaptionHeight = 150;

// The search can return the root itself when it is a T, so the root is filtered out and only items
// below it remain.
template <class T>
std::vector<T*> Below(Widget& root) {
    std::vector<T*> found;
    for (T* item : root.ComponentsInChildren<T>())
        if (item != static_cast<Node*>(&root))
            found.push_back(item);
    return found;
}

}  // namespace

// Clearing first keeps a second call from listing items twice. A label without LocalizedText is
// left out, so the group neither hides nor fades it.
void CartoonCut::Initialize() {
    _images.clear();
    _localizedTexts.clear();
    for (Image* image : Below<Image>(*this))
        _images.push_back(image);
    for (Label* label : Below<Label>(*this))
        if (label->FindComponent<LocalizedText>())
            _localizedTexts.push_back(label);
}

CartoonGroup::CartoonGroup(bool runsOnUnscaledTime) : _runsOnUnscaledTime(runsOnUnscaledTime) {
    StretchOverParent();
    _fadeScreenImage = &AddChild<Image>("_fadeScreenImage", Shape{.Top = Color::Black});
    _fadeScreenImage->StretchOverParent();
    _skipButton = &Theme::AddSecondaryButton(*this, "_skipButton", Localize("UI_SKIP") + " ▶▶");
    _skipButton->PinTo(Anchor::TopRight, {-SkipButtonMargin, -SkipButtonMargin});
    _skipButton->SetSize({Theme::ButtonHeight * 2.4f, Theme::SmallButtonHeight});
}

void CartoonGroup::Initialize(std::function<void()> onCartoonEnded) {
    LoadAndSortIntroSequenceDatas();
    for (auto& [page, cuts] : _cartoonSequenceInfoDatas) {
        // Each cut has to collect its images and texts here, before MakeIntroSequenceAnimations,
        // which builds the fades from those lists.
        for (CartoonCut* cut : cuts) {
            cut->Initialize();
            for (Image* image : cut->Images())
                image->SetColor(ClearWhite);
            for (Label* text : cut->LocalizedTexts()) {
                text->GetComponent<LocalizedText>().UpdateText();
                text->SetColor(ClearBlack);
            }
            cut->SetActive(false);
        }
        page->SetActive(false);
    }
    MakeIntroSequenceAnimations();
    _skipButton->SetOnClick([this] { SkipSequence(); });
    _fadeScreenImage->SetColor(ClearBlack);
    _fadeScreenImage->SetActive(false);
    // Above the pages, which the template added after them.
    _fadeScreenImage->SetAsLastSibling();
    // Last of all, so that the skip button stays above the black fade as well as the pages.
    _skipButton->SetAsLastSibling();
    _onCartoonEnded = std::move(onCartoonEnded);
    _sequenceDatasIterator = 0;
    isIntroEnd = false;
}

void CartoonGroup::LoadAndSortIntroSequenceDatas() {
    _cartoonSequenceInfoDatas.clear();
    _sequenceDatas.clear();
    _hasSequenceDatas = true;
    std::vector<CartoonPage*> pages = Below<CartoonPage>(*this);
    // A stable sort leaves items with equal indices in tree order. The sorting matters because the
    // steps play in the order they are added.
    std::ranges::stable_sort(pages, SortPageIndex);
    for (CartoonPage* page : pages) {
        std::vector<CartoonCut*> cuts = Below<CartoonCut>(*page);
        std::ranges::stable_sort(cuts, SortCutIndex);
        _cartoonSequenceInfoDatas.emplace_back(page, std::move(cuts));
    }
}

Tween CartoonGroup::NewSequence() {
    // Without auto-kill a finished sequence can still be asked whether it is complete, and it ends
    // only in KillSequences. It is created paused, to wait for its step's turn.
    return Tweens::Sequence(*this).SetAutoKill(false).SetUnscaled(_runsOnUnscaledTime).Pause();
}

// Sequences with the same key share a step and play together, which is how two cuts of equal index
// run side by side. A new key goes to the end of the list, whatever its value.
void CartoonGroup::AddSequenceData(int key, Tween sequence) {
    const auto step = std::ranges::find(_sequenceDatas, key, &Step::Key);
    if (step != _sequenceDatas.end())
        step->Sequences.push_back(std::move(sequence));
    else
        _sequenceDatas.push_back({key, {std::move(sequence)}});
}

// Page 2 with cuts 1 and 3 gives the keys 2000 for opening, 2001 and 2003 for the cuts, and 2999
// for closing. Cut indices from 1 to 998 keep clear of the page's own steps; 0 would join the
// opening and 999 the closing.
void CartoonGroup::MakeIntroSequenceAnimations() {
    for (auto& [page, cuts] : _cartoonSequenceInfoDatas) {
        const int pageKey = page->PageIndex() * PageSortOrder;
        AddSequenceData(pageKey, NewSequence().AppendCallback([page = page] { page->SetActive(true); }));
        for (CartoonCut* cut : cuts)
            AddSequenceData(pageKey + cut->CutIndex(), MakeCutSequence(*cut));
        AddSequenceData(pageKey + PageSortOrder - 1, MakePageClosing(*page));
    }
}

// The start and kill callbacks refer to the cut itself, not to this call's parameter, so the cut
// has to live as long as its sequence.
Tween CartoonGroup::MakeCutSequence(CartoonCut& cut) {
    Tween sequence = NewSequence();
    const auto& images = cut.Images();
    const auto setImages = [&cut](Color color) {
        for (Image* image : cut.Images())
            image->SetColor(color);
    };
    switch (cut.CutEffect()) {
        case CartoonEffectType::FadeIn:
        case CartoonEffectType::FadeOut: {
            const bool isIn = cut.CutEffect() == CartoonEffectType::FadeIn;
            const float alpha = isIn ? 1 : 0;
            const Color before = isIn ? ClearWhite : Color::White, after = isIn ? Color::White : ClearWhite;
            sequence.AppendInterval(cut.Delay());
            // The first fade is appended after the delay and the others join it, so all run
            // together. The flag carries over from images to texts, so in a cut without images the
            // first text is the one appended.
            bool isFirst = true;
            for (Image* image : images) {
                Tween fade = Tweens::Fade(*image, alpha, cut.Duration());
                isFirst ? sequence.Append(fade) : sequence.Join(fade);
                isFirst = false;
            }
            for (Label* text : cut.LocalizedTexts()) {
                Tween fade = Tweens::Fade(*text, alpha, cut.Duration());
                isFirst ? sequence.Append(fade) : sequence.Join(fade);
                isFirst = false;
            }
            sequence.AppendInterval(cut.WatingTime());
            sequence.OnStart([&cut, setImages, before] {
                cut.SetActive(true);
                setImages(before);
            });
            // Activates the cut again, so that one killed before its start callback ran still
            // shows its final picture: opaque after a fade-in, transparent after a fade-out.
            sequence.OnKill([&cut, setImages, after] {
                cut.SetActive(true);
                setImages(after);
            });
            break;
        }
        case CartoonEffectType::Shake:
            // Shake and scale-up need at least one image, since at(0) throws on an empty list.
            // Neither touches the colour: a picture nested in a fade-in cut was already made
            // opaque by the outer cut, whose images include it.
            sequence.AppendInterval(cut.Delay())
                .Append(Tweens::ShakePosition(*images.at(0), cut.Duration(), CutShake))
                .AppendInterval(cut.WatingTime());
            sequence.OnStart([&cut] { cut.SetActive(true); });
            sequence.OnKill([&cut] { cut.SetActive(true); });
            break;
        case CartoonEffectType::ScaleUp: {
            Image& image = *images.at(0);
            sequence.AppendInterval(cut.Delay())
                .Append(Tweens::Scale(image, 0, 0))
                .Append(Tweens::Scale(image, 1, cut.Duration()).SetEase(Ease::OutBounce))
                .AppendInterval(cut.WatingTime());
            sequence.OnStart([&cut, &image] {
                cut.SetActive(true);
                image.SetLocalScale(0);
            });
            sequence.OnKill([&cut, &image] {
                cut.SetActive(true);
                image.SetLocalScale(1);
            });
            break;
        }
    }
    return sequence;
}

Tween CartoonGroup::MakePageClosing(CartoonPage& page) {
    Image& fade = *_fadeScreenImage;
    Tween sequence = NewSequence()
                         .AppendCallback([&fade] { fade.SetColor(ClearBlack); })
                         .AppendInterval(page.Delay())
                         .Append(Tweens::Fade(fade, 1, page.Duration()))
                         .AppendInterval(page.WatingTime());
    sequence.OnStart([&fade] { fade.SetActive(true); });
    // The page is hidden in the same callback that clears the black, so it does not show again
    // between the fade and the next page.
    sequence.OnKill([&page, &fade] {
        page.SetActive(false);
        fade.SetColor(ClearBlack);
        fade.SetActive(false);
    });
    return sequence;
}

CartoonGroup::Step* CartoonGroup::CurrentStep() {
    return _sequenceDatasIterator < _sequenceDatas.size() ? &_sequenceDatas[_sequenceDatasIterator] : nullptr;
}

bool CartoonGroup::IsPlayingSequences(const SequenceList& sequences) {
    return std::ranges::any_of(sequences, &Tween::IsPlaying);
}

bool CartoonGroup::IsCompleteSequences(const SequenceList& sequences) {
    return std::ranges::all_of(sequences, &Tween::IsComplete);
}

// Restarts each given sequence, complete or not. UpdateLogic relies on this to start the paused
// sequences of a new step.
void CartoonGroup::RestartCompleteSequences(const SequenceList& sequences) {
    for (const Tween& sequence : sequences)
        sequence.Restart();
}

bool CartoonGroup::SortPageIndex(const CartoonPage* a, const CartoonPage* b) {
    return a->PageIndex() < b->PageIndex();
}

bool CartoonGroup::SortCutIndex(const CartoonCut* a, const CartoonCut* b) {
    return a->CutIndex() < b->CutIndex();
}

void CartoonGroup::KillSequences(const SequenceList& sequences) {
    for (const Tween& sequence : sequences) {
        // With its inner callbacks, so a page skipped before it started still opens.
        sequence.Complete(true);
        sequence.Kill();
    }
}

// Past the last step only the flag is set here; the end callback follows on the next UpdateLogic.
void CartoonGroup::KillCurrentAndAdvance() {
    if (Step* step = CurrentStep())
        KillSequences(step->Sequences);
    ++_sequenceDatasIterator;
    if (!CurrentStep())
        isIntroEnd = true;
}

void CartoonGroup::UpdateLogic() {
    if (!_hasSequenceDatas)
        return;
    if (isIntroEnd) {
        // Cleared before the callback, so that the end is reported once and nothing of the group
        // is touched after the callback returns.
        _hasSequenceDatas = false;
        if (_onCartoonEnded)
            _onCartoonEnded();
        return;
    }
    Step* step = CurrentStep();
    if (!step) {
        isIntroEnd = true;
        return;
    }
    // Nothing playing and not all complete means the step has yet to start. While a short sequence
    // is done and a longer one still plays, neither branch runs and the step waits.
    if (!IsPlayingSequences(step->Sequences) && !IsCompleteSequences(step->Sequences))
        RestartCompleteSequences(step->Sequences);
    else if (IsCompleteSequences(step->Sequences))
        KillCurrentAndAdvance();
}

void CartoonGroup::SkipSequence() {
    if (isIntroEnd)
        return;
    KillCurrentAndAdvance();
}

namespace {

// A comic panel: a picture with its caption on a strip under it.
CartoonCut& AddCut(Widget& page, const CartoonCutLook& look) {
    auto& cut = page.AddChild<CartoonCut>("Cut" + std::to_string(look.Timing.CutIndex), look.Timing);
    // The frame counts Y downwards from the top, while the offset counts upwards: a frame at 60,
    // 140 is pinned at 60, -140.
    cut.PinTo(Anchor::TopLeft, {look.Frame.X, -look.Frame.Y});
    cut.SetSize(look.Frame.Size());
    Widget* holder = &cut;
    // With a picture timing, the picture goes into an inner cut while the strip stays in the outer
    // one. The caption can then fade in first, and the picture appears when the inner cut's step
    // activates it.
    if (look.PictureTiming) {
        holder = &cut.AddChild<CartoonCut>("Cut" + std::to_string(look.PictureTiming->CutIndex), *look.PictureTiming);
        holder->StretchOverParent();
    }
    auto& picture = holder->AddChild<Image>("Picture", Shape{.Top = Color::FromHex(0x241c52), .Radius = 24});
    picture.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(look.Picture));
    picture.StretchOverParent();
    auto& strip = cut.AddChild<Image>("Strip", Shape{.Top = Color::White, .Radius = 18});
    strip.PinTo(Anchor::Bottom, {0, FrameGap});
    // Leaves a gap at both sides: a frame 960 wide gets a strip of 960 - 72 = 888.
    strip.SetSize({look.Frame.Width - 2 * FrameGap, CaptionHeight});
    auto& text = strip.AddChild<Label>("Text", "", TextStyle{.Size = 42, .Tint = Color::Black});
    text.StretchOverParent({20, 10, 20, 10});
    text.AddComponent<LocalizedText>(look.TextKey);
    return cut;
}

}  // namespace

void AddCartoonPage(CartoonGroup& group, CartoonPage::Timing timing, std::initializer_list<CartoonCutLook> cuts) {
    auto& page = group.AddChild<CartoonPage>("Page" + std::to_string(timing.PageIndex), timing);
    // Added first, so the cuts lie over it. It belongs to no cut, so it shows as soon as the page
    // opens.
    page.AddChild<Image>("Paper", Shape{.Top = Color::FromHex(0x14102e)}).StretchOverParent();
    for (const CartoonCutLook& cut : cuts)
        AddCut(page, cut);
}

}  // namespace Vexel
