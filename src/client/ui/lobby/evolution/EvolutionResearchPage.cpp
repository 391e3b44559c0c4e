/*
 * Lays out the evolution chart and keeps it in step with the player's progress. The constructor
 * makes the scroll view and its layers, and Initialize fills them in a fixed order: the level
 * labels come before the special buttons, which take their height from them. One research popup
 * serves both columns; opening it moves it over the tapped button, makes room for it, scrolls
 * there and raises it above the rest. After a research the update methods redraw the buttons and
 * animate the wave and the line, while UpdateLogic shows or hides the hint for a special evolution
 * out of view. The functions at the end connect page, badge and lock with the lobby.
 */
#include "client/ui/lobby/evolution/EvolutionResearchPage.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/evolution/EvolutionResearchPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The distance between two basic buttons and the unit of the chart's heights. The first button's
// middle stands at 1.5 H and the fourth's at 4.5 H.
constexpr float H = EvolutionResearchPage::BasicEvolutionButtonHeight;

const Sprite* SpriteAt(const std::string& path) {
    return ResourcePool::Instance().LoadResource<Sprite>(path);
}

// Chart positions are measured from the bottom centre of the scroll content, upwards.
// A place on the chart is counted from its foot and names where the widget's pivot stands: the middle of a button or
// a label, the foot of a line or of the wave, the tail of the research popup.
constexpr Vec2 Middle{0.5f, 0.5f};
// With the pivot at the foot, a change of height moves only the upper edge.
constexpr Vec2 Foot{0.5f, 0};

// The widget's parent must share the bottom edge of the scroll content, as the stretched layers
// do; only then can positions from different layers be compared.
void PlaceOnChart(Widget& widget, Vec2 position, Vec2 pivot = Middle) {
    widget.PinTo(Anchor::Bottom, position);
    widget.SetPivot(pivot);
}

// Gives back what PlaceOnChart set, so it has a meaning only for widgets placed that way.
Vec2 ChartPosition(const Widget& widget) {
    return widget.AnchoredPosition();
}

// The progress line climbs the basic column: its fill runs up from the first button to the highest researched one.
void ShowProgressLine(Slider& line, float value) {
    line.SetValue(value, false);
    // The fill is sized by its anchors: full width, and as high as the filled share of the line.
    line.FillImage().SetAnchors(Anchor::BottomLeft, {1, line.FillAmount()});
}

// The chart's empty area: a tap there closes the research popup.
class ChartTapArea final : public Widget {
public:
    ChartTapArea() { BlocksPointer = true; }
    bool TakesPresses() const override { return true; }
    void OnPointerUp(const PointerEvent&) override {
        if (OnTap)
            OnTap();
    }
    std::function<void()> OnTap;
};

}  // namespace

// Sets up the empty frame only. Buttons, labels, popup and hint do not exist until Initialize.
EvolutionResearchPage::EvolutionResearchPage() {
    StretchOverParent();
    Image& backdrop = Theme::AddBackdrop(*this, "_pageBackground");
    backdrop.StretchOverParent();
    backdrop.BlocksPointer = true;
    // The chart begins under the wallet bar, as the shop's list does, so no button of it scrolls under the wallet's
    // own buttons.
    _scrollRect = &AddChild<ScrollView>("_scrollRect");
    _scrollRect->StretchOverParent({0, 330, 0, 200});
    _contentTransform = &_scrollRect->Content();
    _contentTransform->SetWidth(1080);
    // A tap on the chart outside the popup closes it.
    _pageTapArea = &_contentTransform->AddChild<ChartTapArea>("_pageTapArea");
    // Added as the first child of the content, so that it lies under the buttons and catches just
    // the taps that miss them. RaiseResearchPopup changes that order while the popup is open.
    _pageTapArea->StretchOverParent();
    // ChartTapArea is local to this source, hence the cast; the object was created with that type
    // just above.
    static_cast<ChartTapArea*>(_pageTapArea)->OnTap = [this] { OnPageTapped(); };
    _backgroundTransform = &Place(_contentTransform->AddChild<Widget>("_backgroundTransform"), {.Input = false});
    _backgroundTransform->StretchOverParent();
    _lineTransform = &_contentTransform->AddChild<Widget>("_lineTransform");
    _lineTransform->StretchOverParent();
    _levelLabelTransform = &_contentTransform->AddChild<Widget>("_levelLabelTransform");
    _levelLabelTransform->StretchOverParent();
    _basicButtonTransform = &_contentTransform->AddChild<Widget>("_basicButtonTransform");
    _basicButtonTransform->StretchOverParent();
    _specialButtonTransform = &_contentTransform->AddChild<Widget>("_specialButtonTransform");
    _specialButtonTransform->StretchOverParent();
    // Lines and labels are there to be seen, so their layers leave taps to what lies beneath.
    _lineTransform->ReceivesInput = false;
    _levelLabelTransform->ReceivesInput = false;
}

// Meant to run once for a page, since it adds the chart's widgets without looking for earlier
// ones. The root is kept by address and used by later clicks and updates.
void EvolutionResearchPage::Initialize(LobbySceneUIRoot& root, Shared::EvolutionData evolutionData, int accountLevel,
                                       std::int64_t goldAmount, std::int64_t specialDNAAmount) {
    _root = &root;
    _highestBasicEvolutionID = evolutionData.HighestBasicEvolutionID;
    _highestSpecialEvolutionID = evolutionData.HighestSpecialEvolutionID;
    _accountLevel = accountLevel;
    _goldAmount = goldAmount;
    _specialDNAAmount = specialDNAAmount;
    // Falls back to 1080 while the root has no width. The columns stand a quarter of the width
    // from the centre, which is 270 to either side at 1080.
    _width = root.Size().X > 0 ? root.Size().X : 1080;
    const auto& basics = Shared::StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
    // The chart is three buttons shorter than the column of basic buttons; it grows to the least room that brings the
    // top button, and the research popup opened over it, into reach.
    _contentTransform->SetHeight(H * static_cast<float>(basics.Count()) - 3 * H);

    _evolutionWave = &AddImage(*_backgroundTransform, "_evolutionWave", {.Input = false});
    _evolutionWave->SetSprite(SpriteAt("Lobbys/UIs/EvolutionPages/EvolutionWave"));
    _evolutionWave->SetSize({_width, H});
    // The wave's top lies halfway between the last researched button and the next. With a highest
    // ID of 4 it is 5 H high, between the middles at 4.5 H and 5.5 H; with 0 it is 1 H, below the
    // first button.
    PlaceWave(H + H * static_cast<float>(_highestBasicEvolutionID));
    _evolutionWaveBubble = &AddImage(*_evolutionWave, "_evolutionWaveBubble", {.Size = {200, 200}, .Input = false});
    _evolutionWaveBubble->SetSprite(SpriteAt("Lobbys/UIs/EvolutionPages/EvolutionBubble"));
    // It rides the wave's crest, where a research has just raised it: a fixed point 200 above the screen's foot would
    // put half the bubble under the navigation bar.
    _evolutionWaveBubble->PinTo(Anchor::Top, {0, 0});
    _evolutionWaveBubble->SetActive(false);

    // Has to come before BuildSpecialButtons, which looks up the labels' heights.
    BuildLevelLabels();

    _evolutionResearchPopup = &_contentTransform->AddChild<EvolutionResearchPopup>("_evolutionResearchPopup");
    _evolutionResearchPopup->SetPage(*this);
    // The first opening grows from this scale; later ones grow from wherever closing left it.
    _evolutionResearchPopup->SetLocalScale(0.3f);
    _evolutionResearchPopup->SetActive(false);

    BuildBasicButtons();
    if (!_basicEvolutionButtons.empty()) {
        const Widget& top = *_basicEvolutionButtons.back();
        // A position names the button's middle, so half its height is added to reach its upper
        // edge. With ten buttons the content starts at 7 H, while the top one's middle is at 10.5
        // H.
        MakeRoomUpTo(ChartPosition(top).Y + top.Size().Y * 0.5f);
    }
    BuildSpecialButtons();

    // A child of the page and not of the scroll content, so it keeps its place while the chart
    // moves.
    _specialEvolutionNavigationPopup = &AddChild<SpecialEvolutionNavigationPopup>("_specialEvolutionNavigationPopup");
    _specialEvolutionNavigationPopup->SetActive(false);
}

// Height and position are set together, which keeps the foot at the chart's bottom while the tween
// changes the height.
void EvolutionResearchPage::PlaceWave(float height) {
    _evolutionWave->SetHeight(height);
    PlaceOnChart(*_evolutionWave, {0, 0}, Foot);
}

void EvolutionResearchPage::BuildLevelLabels() {
    const auto& basics = Shared::StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
    // The first record is read below, which an empty table does not have.
    if (basics.Count() == 0)
        return;
    int index = 0;
    int level = basics.begin()->second.learnLevel;
    for (const auto& [id, record] : basics) {
        // A change of level closes the group before it. This needs records that come grouped by
        // level: one level in two separate groups would get two labels.
        if (record.learnLevel != level) {
            auto& label = _levelLabelTransform->AddChild<ResearchLevelLabel>("_levelLabel" + std::to_string(level));
            // The index already belongs to the next level's first button, so one less is the last
            // button of the closed group. For levels 1, 1, 1, 2 the change is seen at index 3, and
            // the label for level 1 stands at 3.5 H, beside the third button.
            PlaceOnChart(label, {0, H * 1.5f + H * static_cast<float>(index - 1)});
            label.Initialize(level, _accountLevel);
            _researchLevelLabelsByLevel[level] = &label;
            level = record.learnLevel;
        }
        ++index;
    }
    PlaceCanResearchLine();
}

// Finds the highest label that is not above the given level. With labels for 1, 5 and 10, level 7
// gives the label 5, level 5 gives 5 as well, and level 0 gives 1. Null comes back only when there
// are no labels.
const ResearchLevelLabel* EvolutionResearchPage::LabelForLevel(int level) const {
    if (_researchLevelLabelsByLevel.empty())
        return nullptr;
    // This is the first label strictly above the level, so the one before it is the wanted one,
    // even on an exact match.
    auto above = _researchLevelLabelsByLevel.upper_bound(level);
    // Below the first label there is none lower; the first one stands for it.
    if (above == _researchLevelLabelsByLevel.begin())
        return above->second;
    return std::prev(above)->second;
}

// Marks how far up the chart the account's level reaches. An account below the first record's
// level gets no line.
void EvolutionResearchPage::PlaceCanResearchLine() {
    const auto& basics = Shared::StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
    if (basics.Count() == 0 || _accountLevel < basics.begin()->second.learnLevel)
        return;
    const ResearchLevelLabel* label = LabelForLevel(_accountLevel);
    if (!label)
        return;
    // Made on first need; later calls only move the same image.
    if (!_canResearchLine) {
        _canResearchLine = &AddImage(*_backgroundTransform, "_canResearchLine", {.Size = {_width, 12}, .Input = false});
        _canResearchLine->SetSprite(SpriteAt("Lobbys/UIs/EvolutionPages/CanResearchLine"));
    }
    PlaceOnChart(*_canResearchLine, ChartPosition(*label));
}

void EvolutionResearchPage::BuildBasicButtons() {
    const auto& basics = Shared::StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas();
    const float count = static_cast<float>(basics.Count());
    _basicEvolutionLineSlider = &_lineTransform->AddChild<Slider>("_basicEvolutionLineSlider");
    // The line spans the gaps between the buttons, one fewer than there are buttons: ten buttons
    // give 9 H.
    _basicEvolutionLineSlider->SetSize({91, H * (count - 1)});
    PlaceOnChart(*_basicEvolutionLineSlider, {-_width * 0.25f, H * 1.5f - 37}, Foot);
    _basicEvolutionLineSlider->SetShape(Theme::PillShape(Theme::Colors::Inset));
    _basicEvolutionLineSlider->FillImage().SetShape(Theme::PillShape(Theme::Colors::Gold));
    // Starts at 1 because the first button stands at the line's foot. With ten buttons, ID 4 fills
    // three of nine parts and so ends three buttons up. The lower bound keeps the range's end from
    // falling below its start when there are no records.
    _basicEvolutionLineSlider->SetRange(1, std::max(count, 1.0f));
    // The line only displays progress; the player must not be able to drag it.
    _basicEvolutionLineSlider->SetInteractable(false);
    ShowProgressLine(*_basicEvolutionLineSlider, static_cast<float>(_highestBasicEvolutionID));
    int index = 0;
    for (const auto& [id, record] : basics) {
        auto& button =
            _basicButtonTransform->AddChild<BasicEvolutionResearchButton>("_basicEvolutionButton" + std::to_string(id));
        PlaceOnChart(button, {-_width * 0.25f, H * 1.5f + H * static_cast<float>(index)});
        button.Initialize(*_root, record, _highestBasicEvolutionID, _accountLevel, _goldAmount,
                          [this](BasicEvolutionResearchButton& tapped) { OnBasicEvolutionButtonClick(tapped); });
        // Kept in the order of the records, from the bottom up, so the last entry is the top
        // button.
        _basicEvolutionButtons.push_back(&button);
        ++index;
    }
}

void EvolutionResearchPage::BuildSpecialButtons() {
    const auto& specials = Shared::StaticDataRepository::Instance().SpecialEvolutions().SpecialEvolutionStaticDatas();
    for (const auto& [id, record] : specials) {
        auto& button = _specialButtonTransform->AddChild<SpecialEvolutionResearchButton>("_specialEvolutionButton" +
                                                                                         std::to_string(id));
        // A special evolution stands level with the label for its learn level, or with the nearest
        // lower one.
        const ResearchLevelLabel* label = LabelForLevel(record.learnLevel);
        // Without any labels the button falls back to the chart's foot.
        PlaceOnChart(button, {_width * 0.25f, label ? ChartPosition(*label).Y : 0});
        button.Initialize(
            *_root, record, _highestSpecialEvolutionID, _accountLevel, _goldAmount, _specialDNAAmount,
            [this](SpecialEvolutionResearchButton& tapped) { OpenSpecialEvolutionResearchPopup(tapped); });
        _specialEvolutionButtons.push_back(&button);
    }
    FindResearchableSpecialButton();
    for (std::size_t i = 0; i + 1 < _specialEvolutionButtons.size(); ++i) {
        Image& line = AddImage(*_lineTransform, "_specialEvolutionLine" + std::to_string(i), {.Input = false});
        const bool researched = _highestSpecialEvolutionID >= static_cast<int>(i) + 2;
        line.SetSprite(SpriteAt(researched ? "Lobbys/UIs/EvolutionPages/Special_Evolution_ON02"
                                           : "Lobbys/UIs/EvolutionPages/Special_Evolution_OFF02"));
        const Vec2 from = ChartPosition(*_specialEvolutionButtons[i]);
        const Vec2 to = ChartPosition(*_specialEvolutionButtons[i + 1]);
        // Half of the pitch of two buttons is taken up by the buttons themselves.
        line.SetSize({24, std::max(0.0f, to.Y - from.Y - 150)});
        // Starts 75 above the lower button's middle and, being 150 shorter than the distance, ends
        // 75 below the upper one's. Between 1000 and 1600 it is 450 high and runs from 1075 to
        // 1525.
        PlaceOnChart(line, {from.X, from.Y + 75}, Foot);
        // The index in this list is the line's number, which UpdateSpecialEvolutionResearchPage
        // relies on.
        _specialEvolutionResearchLines.push_back(&line);
    }
}

// Searches twice. The first pass looks for a special evolution the player can research now; it
// becomes both the hint's subject and the scroll target. If there is none, the second pass leaves
// the cost aside and sets the scroll target alone. When that finds nothing either, the earlier
// target stays.
void EvolutionResearchPage::FindResearchableSpecialButton() {
    // Reads the lobby's player data and not the page's own fields, so that data has to hold the
    // new result before this runs.
    const Shared::UserGameData& data = _root->PlayerData();
    _canResearchSpecialEvolutionButton = nullptr;
    for (SpecialEvolutionResearchButton* button : _specialEvolutionButtons)
        if (button->ButtonSpecialEvolutionStaticData().IsResearchable(data.HighestSpecialEvolutionID, data.AccountLevel,
                                                                      data.Gold, data.SpecialDNA)) {
            _canResearchSpecialEvolutionButton = button;
            _bottomNotResearchSpecialEvolutionButtonRectTransform = button;
            return;
        }
    // The largest amounts that fit, so that no cost can rule an evolution out and the other
    // conditions decide.
    constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();
    for (SpecialEvolutionResearchButton* button : _specialEvolutionButtons)
        if (button->ButtonSpecialEvolutionStaticData().IsResearchable(data.HighestSpecialEvolutionID, data.AccountLevel,
                                                                      Unlimited, Unlimited)) {
            _bottomNotResearchSpecialEvolutionButtonRectTransform = button;
            return;
        }
}

// Takes the numbers afresh, since gold and level can change while the player is on other pages.
void EvolutionResearchPage::OnPageOpened(LobbySceneUIRoot& root, int /*selectedChapter*/) {
    const Shared::UserGameData& data = root.PlayerData();
    RefreshEvolutionResearchPage(data.EvolutionData(), data.AccountLevel, data.Gold);
    // The wallet bar belongs to the whole lobby, so its mode changes only if this page is really
    // the current one.
    if (root.CurrentPage() == LobbyPageType::EvolutionPage)
        root.WalletBarGroup().SetEvolutionPageMode();
}

// Puts the basic column, the wave and the line in their places at once, where
// UpdateBasicEvolutionResearchPage animates the change.
void EvolutionResearchPage::RefreshEvolutionResearchPage(Shared::EvolutionData evolutionData, int accountLevel,
                                                         std::int64_t goldAmount) {
    _highestBasicEvolutionID = evolutionData.HighestBasicEvolutionID;
    _highestSpecialEvolutionID = evolutionData.HighestSpecialEvolutionID;
    _accountLevel = accountLevel;
    _goldAmount = goldAmount;
    for (BasicEvolutionResearchButton* button : _basicEvolutionButtons)
        button->UpdateBasicEvolutionResearchButton(_highestBasicEvolutionID, _accountLevel, _goldAmount);
    if (!_basicEvolutionButtons.empty()) {
        // A normalized position depends on the content's size, so the layout has to be up to date
        // first.
        RebuildLayout();
        // Scrolls by the share of the basic column that is done: 5 of 20 gives 0.25, and no
        // research gives the chart's foot.
        _scrollRect->SetNormalizedPosition(
            {0, static_cast<float>(_highestBasicEvolutionID) / static_cast<float>(_basicEvolutionButtons.size())});
    }
    PlaceWave(H + H * static_cast<float>(_highestBasicEvolutionID));
    ShowProgressLine(*_basicEvolutionLineSlider, static_cast<float>(_highestBasicEvolutionID));
    if (_canResearchLine && !_researchLevelLabelsByLevel.empty() &&
        _accountLevel >= _researchLevelLabelsByLevel.begin()->first)
        PlaceCanResearchLine();
}

// Runs after a basic research. The buttons switch at once, while the wave and the line take one
// second to follow.
void EvolutionResearchPage::UpdateBasicEvolutionResearchPage(int highestBasicEvolutionID, int accountLevel,
                                                             std::int64_t goldAmount) {
    _highestBasicEvolutionID = highestBasicEvolutionID;
    _accountLevel = accountLevel;
    _goldAmount = goldAmount;
    for (BasicEvolutionResearchButton* button : _basicEvolutionButtons)
        button->UpdateBasicEvolutionResearchButton(_highestBasicEvolutionID, _accountLevel, _goldAmount);
    // Two running tweens would both set the height. The new one starts from the height reached so
    // far, so a quick second research goes on without a jump.
    _waveTween.Kill();
    _waveTween = Tweens::Value(*this, _evolutionWave->Size().Y, H + H * static_cast<float>(highestBasicEvolutionID), 1,
                               [this](float height) { PlaceWave(height); });
    _lineTween.Kill();
    _lineTween = Tweens::Value(*this, _basicEvolutionLineSlider->Value(), static_cast<float>(highestBasicEvolutionID),
                               1, [this](float value) { ShowProgressLine(*_basicEvolutionLineSlider, value); });
    _evolutionWaveBubble->SetActive(true);
    // Ends the earlier countdown, which would otherwise hide the bubble too soon after a second
    // research.
    _bubbleDelay.Kill();
    _bubbleDelay = Tweens::Delay(*this, 2, [this] { _evolutionWaveBubble->SetActive(false); }).SetUnscaled();
}

// Runs after a special research, redraws its column and chooses the next scroll target and subject
// for the hint.
void EvolutionResearchPage::UpdateSpecialEvolutionResearchPage(int highestSpecialEvolutionID, int accountLevel,
                                                               std::int64_t goldAmount, std::int64_t specialDNAAmount) {
    _highestSpecialEvolutionID = highestSpecialEvolutionID;
    _accountLevel = accountLevel;
    _goldAmount = goldAmount;
    _specialDNAAmount = specialDNAAmount;
    _canResearchSpecialEvolutionButton = nullptr;
    for (SpecialEvolutionResearchButton* button : _specialEvolutionButtons)
        button->UpdateSpecialEvolutionResearchButton(_highestSpecialEvolutionID, _accountLevel, _goldAmount,
                                                     _specialDNAAmount);
    FindResearchableSpecialButton();
    const int line = highestSpecialEvolutionID - 2;
    if (highestSpecialEvolutionID >= 2 && line < std::ssize(_specialEvolutionResearchLines))
        _specialEvolutionResearchLines[line]->SetSprite(SpriteAt("Lobbys/UIs/EvolutionPages/Special_Evolution_ON02"));
}

// Scrolls until the given widget stands 0.3 of the screen's height above the foot of the visible
// chart. Null is allowed, because there may be no special evolution to go to.
void EvolutionResearchPage::ScrollMoveResearchEvolutionButton(const Widget* rect) {
    if (!rect)
        return;
    // The scroll position counts over the distance the chart can scroll, not over its whole height: over the height,
    // a button high up the chart was scrolled past and opened its popup out of sight.
    _scrollRect->RebuildLayout();
    const float scrollRange = _scrollRect->MaxOffset();
    // A chart that fits its view has nothing to scroll, and the division below would be by zero.
    if (scrollRange <= 0)
        return;
    const float screenHeight = _root->Size().Y;
    // With a button at 3000, a screen 1920 high and a range of 4000 this is (3000 - 576) / 4000 =
    // 0.606. Near either end of the chart the result leaves the range 0 to 1 and is clamped below.
    const float target = (ChartPosition(*rect).Y - 0.3f * screenHeight) / scrollRange;
    _scrollTween.Kill();
    _scrollTween = Tweens::Value(*this, _scrollRect->NormalizedPosition().Y, std::clamp(target, 0.0f, 1.0f), 0.2f,
                                 [this](float y) {
                                     _scrollRect->SetNormalizedPosition({0, y});
                                 });
}

void EvolutionResearchPage::OnBasicEvolutionButtonClick(BasicEvolutionResearchButton& button) {
    // The popup is filled before it is placed, since both the place and the room needed are worked
    // out from its size.
    _evolutionResearchPopup->SetActive(true);
    _evolutionResearchPopup->InitializeFromBasicEvolution(button.ButtonBasicEvolutionStaticData(),
                                                          _highestBasicEvolutionID, _accountLevel, _goldAmount,
                                                          [this] { CloseEvolutionResearchPopup(); });
    const Vec2 at = ChartPosition(button);
    // Puts the popup's left edge 171 to the left of the button's middle, whatever its width, so
    // that it extends towards the free side. Its foot is 22.5 above the top of the button, which
    // is 220 high.
    PlaceOnChart(*_evolutionResearchPopup, {at.X + _evolutionResearchPopup->Size().X * 0.5f - 171, at.Y + 132.5f},
                 Foot);
    // Has to precede the scroll, whose range is measured from the content's height.
    MakeRoomUpTo(at.Y + 132.5f + _evolutionResearchPopup->Size().Y);
    ScrollMoveResearchEvolutionButton(&button);
    RaiseResearchPopup();
    // A closing tween may still be running; left alone it would shrink the popup and then hide it
    // again.
    _popupTween.Kill();
    // Grows a little past full size and settles back.
    _popupTween = Tweens::Sequence(*_evolutionResearchPopup)
                      .Append(Tweens::Scale(*_evolutionResearchPopup, 1.05f, 0.065f).SetEase(Ease::InCubic))
                      .Append(Tweens::Scale(*_evolutionResearchPopup, 1.0f, 0.05f).SetEase(Ease::InCubic))
                      .SetUnscaled();
}

// The counterpart for the right column. The popup also gets an action that scrolls to the special
// evolution chosen by FindResearchableSpecialButton.
void EvolutionResearchPage::OpenSpecialEvolutionResearchPopup(SpecialEvolutionResearchButton& button) {
    _evolutionResearchPopup->SetActive(true);
    _evolutionResearchPopup->InitializeFromSpecialEvolution(
        button.ButtonSpecialEvolutionStaticData(), _highestSpecialEvolutionID, _accountLevel, _goldAmount,
        _specialDNAAmount,
        [this] { ScrollMoveResearchEvolutionButton(_bottomNotResearchSpecialEvolutionButtonRectTransform); },
        [this] { CloseEvolutionResearchPopup(); });
    const Vec2 at = ChartPosition(button);
    // Mirrors the basic case: here the right edge is 171 to the right of the button's middle, so
    // the popup extends to the left.
    PlaceOnChart(*_evolutionResearchPopup, {at.X - _evolutionResearchPopup->Size().X * 0.5f + 171, at.Y + 169}, Foot);
    MakeRoomUpTo(at.Y + 169 + _evolutionResearchPopup->Size().Y);
    ScrollMoveResearchEvolutionButton(&button);
    RaiseResearchPopup();
    // Stops a closing still under way, as its end would hide the popup.
    _popupTween.Kill();
    _popupTween = Tweens::Sequence(*_evolutionResearchPopup)
                      .Append(Tweens::Scale(*_evolutionResearchPopup, 1.05f, 0.065f).SetEase(Ease::InCubic))
                      .Append(Tweens::Scale(*_evolutionResearchPopup, 1.0f, 0.05f).SetEase(Ease::InCubic))
                      .SetUnscaled();
}

// Only ever adds height, so the room made for one popup stays after it closes. Positions count
// from the bottom, which is why nothing on the chart has to be moved.
void EvolutionResearchPage::MakeRoomUpTo(float chartY) {
    if (chartY > _contentTransform->Size().Y)
        _contentTransform->SetHeight(chartY);
}

// Over the buttons of both columns, with the chart's tap area right under it: while it is open, a tap anywhere on the
// page but on the popup closes it, also on the buttons that it hides.
void EvolutionResearchPage::RaiseResearchPopup() {
    // The order matters: raised the other way round, the tap area would lie over the popup and
    // take its taps.
    _pageTapArea->SetAsLastSibling();
    _evolutionResearchPopup->SetAsLastSibling();
}

void EvolutionResearchPage::CloseEvolutionResearchPopup() {
    // The tap area goes back under the buttons at once, so they can be tapped while the popup is
    // still shrinking.
    _pageTapArea->SetSiblingIndex(0);
    _popupTween.Kill();
    _popupTween =
        Tweens::Scale(*_evolutionResearchPopup, 0.0f, 0.075f).SetEase(Ease::InCubic).SetUnscaled().OnComplete([this] {
            // Hidden only when the shrink is complete. Until then IsEvolutionResearchPopupOpen
            // still answers true, as it reads the active flag.
            _evolutionResearchPopup->SetActive(false);
        });
}

bool EvolutionResearchPage::IsEvolutionResearchPopupOpen() const {
    // The null check lets this be asked before Initialize has made the popup.
    return _evolutionResearchPopup && _evolutionResearchPopup->IsActive();
}

void EvolutionResearchPage::OnPageTapped() {
    // The tap area also receives taps while no popup is open, and those do nothing.
    if (IsEvolutionResearchPopupOpen())
        CloseEvolutionResearchPopup();
}

// Searches the buttons one by one; null means that no button has this ID, so callers have to
// check.
Widget* EvolutionResearchPage::FindBasicEvolutionButton(int basicEvolutionID) const {
    for (BasicEvolutionResearchButton* button : _basicEvolutionButtons)
        if (button->ButtonBasicEvolutionStaticData().basicEvolutionID == basicEvolutionID)
            return button;
    return nullptr;
}

// The same search in the special column, again with null for an unknown ID.
Widget* EvolutionResearchPage::FindSpecialEvolutionButton(int specialEvolutionID) const {
    for (SpecialEvolutionResearchButton* button : _specialEvolutionButtons)
        if (button->ButtonSpecialEvolutionStaticData().specialEvolutionID == specialEvolutionID)
            return button;
    return nullptr;
}

void EvolutionResearchPage::OpenSpecialEvolutionNavigationPopup(const Shared::SpecialEvolutionStaticData& data,
                                                                bool isArrowUp) {
    // At the chart's edge that its arrow points past, just under the wallet bar or just above the navigation bar,
    // and clear of the basic column, rather than in the page's middle over the chart's buttons.
    constexpr float ClearOfBasicColumn = 130;
    if (isArrowUp)
        _specialEvolutionNavigationPopup->PinTo(Anchor::Top, {ClearOfBasicColumn, -410});
    else
        _specialEvolutionNavigationPopup->PinTo(Anchor::Bottom, {ClearOfBasicColumn, 260});
    _specialEvolutionNavigationPopup->SetActive(true);
    _specialEvolutionNavigationPopup->Initialize(*_root, data, isArrowUp, [this] {
        ScrollMoveResearchEvolutionButton(_bottomNotResearchSpecialEvolutionButtonRectTransform);
    });
    // Always grows from nothing, even when an earlier closing was cut short halfway.
    _specialEvolutionNavigationPopup->SetLocalScale(0.0f);
    // Also stops a running close, whose last step would deactivate the hint just shown.
    _hintTween.Kill();
    _hintTween = Tweens::Scale(*_specialEvolutionNavigationPopup, 1.0f, 0.1f).SetEase(Ease::InCubic).SetUnscaled();
    // Says what is wanted, not what is visible: closing takes 0.1 seconds, during which the hint
    // is still active. UpdateLogic goes by this flag and so does not start the same tween on every
    // call.
    _isOpenSpecialEvolutionNavigationPopup = true;
}

void EvolutionResearchPage::CloseSpecialEvolutionNavigationPopup() {
    // Cleared before the tween ends, so the hint can be opened again in the middle of closing.
    _isOpenSpecialEvolutionNavigationPopup = false;
    _hintTween.Kill();
    _hintTween = Tweens::Scale(*_specialEvolutionNavigationPopup, 0.0f, 0.1f)
                     .SetEase(Ease::InCubic)
                     .SetUnscaled()
                     .OnComplete([this] { _specialEvolutionNavigationPopup->SetActive(false); });
}

// Compares the researchable special button with the visible part of the chart on each call, and
// opens or closes the hint only when the answer differs from the flag.
void EvolutionResearchPage::UpdateLogic() {
    // A page that is not shown drops its hint, so it is judged anew when the page comes back.
    if (!IsActiveInHierarchy()) {
        if (_isOpenSpecialEvolutionNavigationPopup)
            CloseSpecialEvolutionNavigationPopup();
        return;
    }
    if (!_canResearchSpecialEvolutionButton)
        return;
    // The visible part of the chart, in the same canvas space as the button.
    const Rect view = _scrollRect->CanvasRect();
    const Rect button = _canResearchSpecialEvolutionButton->CanvasRect();
    const bool open = _isOpenSpecialEvolutionNavigationPopup;
    const auto& data = _canResearchSpecialEvolutionButton->ButtonSpecialEvolutionStaticData();
    // Upwards the hint waits until the button is wholly out of view; downwards it appears once
    // less than 100 of the button's top is left. With a view from 200 to 1600, a button from 1610
    // to 1870 gives the up arrow, one from 30 to 290 the down arrow, and one from 50 to 310 no
    // hint.
    if (button.YMin() > view.YMax()) {
        if (!open)
            OpenSpecialEvolutionNavigationPopup(data, true);
    } else if (button.YMax() - view.YMin() < 100) {
        if (!open)
            OpenSpecialEvolutionNavigationPopup(data, false);
    } else if (open) {
        CloseSpecialEvolutionNavigationPopup();
    }
}

// Decides the navigation bar's badge from player and static data alone, so it works without the
// page having been built.
RedDotStatus CheckEvolutionNavigation(const LobbySceneUIRoot& root) {
    if (!root.Locker().IsUnlocked(Shared::ContentType::Evolution))
        return RedDotStatus::None;
    const Shared::UserGameData& data = root.PlayerData();
    const auto& repository = Shared::StaticDataRepository::Instance();
    // Only the evolution after the highest researched one is looked at. With a highest ID of 4
    // that is 5; past the last record the lookup finds nothing and the column cannot light the
    // badge.
    const auto* basic = repository.BasicEvolutions().FindBasicEvolutionStaticData(data.HighestBasicEvolutionID + 1);
    if (basic && basic->IsResearchable(data.HighestBasicEvolutionID, data.AccountLevel, data.Gold))
        return RedDotStatus::Updated;
    const auto* special =
        repository.SpecialEvolutions().FindSpecialEvolutionStaticData(data.HighestSpecialEvolutionID + 1);
    if (special &&
        special->IsResearchable(data.HighestSpecialEvolutionID, data.AccountLevel, data.Gold, data.SpecialDNA))
        return RedDotStatus::Updated;
    // Reached when neither column has a next step that can be researched now.
    return RedDotStatus::None;
}

// Hands the lobby three callbacks, for the badge, for making the page and for the look of the
// locked or unlocked content. They capture nothing and get the root with each call.
void RegisterEvolutionFeature(LobbyFeatures& features, ResourcePool& /*pool*/) {
    features.RegisterNavigationBadge(LobbyPageType::EvolutionPage,
                                     [](LobbySceneUIRoot& root) { return CheckEvolutionNavigation(root); });
    features.RegisterPage(LobbyPageType::EvolutionPage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<EvolutionResearchPage>("_evolutionResearchPage");
        const Shared::UserGameData& data = root.PlayerData();
        // The page is filled before it is returned, so the lobby never receives an empty frame.
        page.Initialize(root, data.EvolutionData(), data.AccountLevel, data.Gold, data.SpecialDNA);
        return page;
    });
    features.RegisterContentLook(
        Shared::ContentType::Evolution,
        [](LobbySceneUIRoot& root, bool unlocked) {
            // The bar may have no button for this page, in which case there is no lock to draw.
            // The flag is turned round because the callback is told "unlocked" and the function
            // expects "locked".
            if (VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::EvolutionPage))
                ShowNavigationLock(*button, !unlocked);
        },
        {.Picture = "Lobbys/UIs/NavigationBar/Evolution_Icon", .Target = [](LobbySceneUIRoot& root) -> Widget* {
             return root.NavigationBar().IconTargetOf(LobbyPageType::EvolutionPage);
         }});
}

}  // namespace Vexel
