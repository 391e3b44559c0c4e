/*
 * Builds the popup's widget tree and returns it to a hidden, freshly captioned state ahead of a
 * result. BuildLayout stacks the lines in one panel, from the titles down to the buttons, and
 * stores the widgets it makes in the popup's fields; ResetWidgets then works through those fields.
 * The reset hides the rows and their parts separately, because the reveal switches them on step by
 * step. Two widgets, the panel and the time line, have no field and are looked up by name, so
 * their names here and in the lookups must stay the same.
 */
#include "client/ui/stage/results/StageResultPopup.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/hud/StageHUD.h"

// The popup's widgets, built once, and their resting state before each result.

namespace Vexel {

using namespace ScreenKit;

namespace {

// A caption on the left of a rounded line and its value on the right.
Image& AddLine(Widget& parent, const std::string& name) {
    Image& line = parent.AddChild<Image>(name, PillShape(Colors::Inset.WithAlpha(0.9f)));
    // The fixed height gives a line its full size even with hidden parts and blank texts.
    // HoldPanelHeight relies on that, since it measures the panel before the reveal has filled
    // anything in.
    line.SetHeight(84);
    line.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 16, .Padding = Insets(28, 0), .Vertical = Align::Center});
    return line;
}

// The caption fills whatever width the other parts of the line leave, which pushes the value to
// the right edge. Its text starts blank and is set later.
Label& AddCaption(Widget& line, const std::string& name) {
    Label& caption = line.AddChild<Label>(name, "", BodyText().Aligned(TextAlign::Left).OnOneLine());
    caption.SetWidthMode(Sizing::Fill);
    return caption;
}

// A value keeps the width of its own text, so a longer figure takes its room from the caption
// beside it.
Label& AddValue(Widget& line, const std::string& name) {
    return line.AddChild<Label>(name, "", NumberText().Aligned(TextAlign::Right).OnOneLine());
}

}  // namespace

// The order of the AddChild calls is the order on screen, and the lines stand in the order in
// which Play reveals them. Every call adds a whole new set of widgets and overwrites the pointers,
// so it must run once, before anything else touches those fields.
void StageResultPopup::BuildLayout() {
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.EditChildLayout()->Spacing = 14;
    // The lines stack from the title down while the panel already holds their room.
    panel.EditChildLayout()->Vertical = Align::Start;
    // A cleared run's trophy stands above its word; the failed title has the whole band.
    constexpr float TrophyHeight = 150, TitleTextHeight = 100;
    Widget& titles = panel.AddChild<Widget>("_titles");
    // The band is 150 + 100 = 250 high and is shared by both titles, of which a result shows one.
    // Being fixed, it keeps the lines below at the same height for a cleared and a failed run.
    titles.SetHeight(TrophyHeight + TitleTextHeight);
    _successTitle = &titles.AddChild<RigView>("_successTitle", SUCCESS_TITLE_PATH);
    // Of the 250 the trophy leaves the lower 100 free and keeps 150. Its word is inset 150 from
    // the trophy's top and reaches 100 past its bottom, so it fills exactly that free part. As a
    // child of the trophy it is shown and hidden with it, and needs no field of its own.
    _successTitle->StretchOverParent(Insets(0, 0, 0, TitleTextHeight));
    // The word hangs below the trophy's own rectangle, so the two never cover each other.
    _successTitle->AddChild<Label>("_successTitleText", Localize("UI_CLEAR"), TitleText().Sized(84).OnOneLine())
        .StretchOverParent(Insets(0, TrophyHeight, 0, -TitleTextHeight));
    _failTitle = &titles.AddChild<Label>("_failTitle", "", TitleText().Sized(84).Tinted(Colors::Negative).OnOneLine());
    _failTitle->StretchOverParent();

    _chapterNameLabel = &panel.AddChild<Image>("_chapterNameLabel", PillShape(Colors::PanelLow));
    // The name is stretched over the pill instead of being laid out inside it, so the pill has to
    // be given its height here.
    _chapterNameLabel->SetHeight(76);
    _chapterNameText = &_chapterNameLabel->AddChild<Label>("_chapterNameText", "", HeadingText().OnOneLine());
    _chapterNameText->StretchOverParent();

    // The time line's two captions take turns in the same place.
    Image& time = AddLine(panel, "_survivalTime");
    // TimeLine switches this row on but fades only its texts, so the row keeps the colour set
    // here.
    time.SetColor(Color::White);
    // Both captions fill the row, so just one of them may be active at a time; with both on they
    // would share the width. TimeLine picks one and leaves the other as ResetWidgets hid it.
    _newRecordLabelText = &AddCaption(time, "_newRecordLabelText");
    _survivalLabelText = &AddCaption(time, "_survivalLabelText");
    _survivalTimeText = &AddValue(time, "_survivalTimeText");

    _killIconLabel = &AddLine(panel, "_killIconLabel");
    _killIconImage = &_killIconLabel->AddChild<Label>("_killIconImage", "💀", HeadingText().OnOneLine());
    // This line has an icon where the others have a caption, so an empty filling widget takes the
    // caption's part and pushes the count to the right edge.
    _killIconLabel->AddChild<Widget>("_killSpacer").SetWidthMode(Sizing::Fill);
    _killCountText = &AddValue(*_killIconLabel, "_killCountText");

    _bestRecordLabel = &AddLine(panel, "_bestRecordLabel");
    _bestRecordLabelText = &AddCaption(*_bestRecordLabel, "_bestRecordLabelText");
    _bestRecordTimeText = &AddValue(*_bestRecordLabel, "_bestRecordTimeText");

    _specialDefenceAssignmentLabel = &AddLine(panel, "_specialDefenceAssignmentLabel");
    _specialDefenceAssignmentDescriptionText =
        &AddCaption(*_specialDefenceAssignmentLabel, "_specialDefenceAssignmentDescriptionText");
    _specialDefenceAssignmentAmountText =
        &AddValue(*_specialDefenceAssignmentLabel, "_specialDefenceAssignmentAmountText");

    _challengeObjectiveLabel = &AddLine(panel, "_challengeObjectiveLabel");
    _challengeObjectiveDescriptionText = &AddCaption(*_challengeObjectiveLabel, "_challengeObjectiveDescriptionText");
    _challengeObjectiveAmountText = &AddValue(*_challengeObjectiveLabel, "_challengeObjectiveAmountText");

    _conquerorLabel = &AddLine(panel, "_conquerorLabel");
    _conquerorLabelText = &AddCaption(*_conquerorLabel, "_conquerorLabelText");
    _conquerorPointText = &AddValue(*_conquerorLabel, "_conquerorPointText");

    _expLabel = &AddLine(panel, "_expLabel");
    _levelText = &_expLabel->AddChild<Label>("_levelText", "", HeadingText().Tinted(Colors::Primary).OnOneLine());
    // A fixed width keeps the left end of the bar in place when the level text grows, as from "Lv
    // 9" to "Lv 10".
    _levelText->SetWidth(150);
    _expSlider = &_expLabel->AddChild<HudBar>("_expSlider", Colors::Secondary, 30);
    // The bar takes the width the texts leave, so it also changes length as the experience figures
    // get longer or are hidden at the highest level.
    _expSlider->SetWidthMode(Sizing::Fill);
    _currentExpText = &_expLabel->AddChild<Label>("_currentExpText", "", CaptionText().OnOneLine());
    _slashText = &_expLabel->AddChild<Label>("_slashText", "/", CaptionText().OnOneLine());
    _maxExpText = &_expLabel->AddChild<Label>("_maxExpText", "", CaptionText().OnOneLine());

    _rewardBackground = &panel.AddChild<Image>("_rewardBackground", InsetShape());
    // No height is set for this block: it grows with the active rows inside it. That is why
    // HoldPanelHeight has to switch on the title, the gold rows and the card frame as well as the
    // block itself.
    _rewardBackground->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = Insets(24, 20), .Horizontal = Align::Stretch});
    _rewardTitleText = &_rewardBackground->AddChild<Label>("_rewardTitleText", "", HeadingText().OnOneLine());
    // Makes a gold row together with an empty marker, handed back through the reference into the
    // field the caller names. RewardLine uses the marker only to reach its parent row, beside
    // which the bonus badge is placed.
    const auto goldRow = [this](const std::string& name, Widget*& marker) -> Image& {
        Image& row = AddLine(*_rewardBackground, name);
        row.SetShape(PillShape(Colors::PanelLow));
        marker = &row.AddChild<Widget>(name + "BuffPosition");
        marker->SetSize({0, 0});
        return row;
    };
    // On a failed run this is the last gold row, so its marker is the one for failure; the clear
    // row below holds the one for success.
    _goldLabel = &goldRow("_goldLabel", _failGoldBuffPosition);
    const auto goldIcon = [](Image& row, const std::string& name) -> Label& {
        Label& icon = row.AddChild<Label>(name, "💰", HeadingText().OnOneLine());
        // The marker is already in the row by now, so the icon has to be moved to the front to
        // stand left of everything.
        icon.SetSiblingIndex(0);
        return icon;
    };
    _goldIconImage = &goldIcon(*_goldLabel, "_goldIconImage");
    _goldLabelText = &AddCaption(*_goldLabel, "_goldLabelText");
    _goldResultText = &AddValue(*_goldLabel, "_goldResultText");
    _clearLabel = &goldRow("_clearLabel", _successGoldBuffPosition);
    _clearIconImage = &goldIcon(*_clearLabel, "_clearIconImage");
    _clearLabelText = &AddCaption(*_clearLabel, "_clearLabelText");
    _clearResultText = &AddValue(*_clearLabel, "_clearResultText");
    // The markers were added first, ahead of caption and value, and go to the end once the rows
    // are full. With marker, icon, caption and value a row has four children, so the marker moves
    // to index 3.
    for (Widget* marker : {_failGoldBuffPosition, _successGoldBuffPosition})
        marker->SetSiblingIndex(static_cast<int>(marker->ParentWidget()->Children().size()) - 1);

    _goldBuffBackground = &_rewardBackground->AddChild<Image>("_goldBuffBackground", PillShape(Colors::PrimaryLip));
    // The badge lies over the rows at a spot RewardLine works out. Inside the column's layout it
    // would take up a row of its own, and that position would be overwritten. Its size is
    // therefore set by hand too.
    _goldBuffBackground->SetIgnoresLayout(true);
    _goldBuffBackground->SetSize({260, 60});
    _goldBuffBackground->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Center});
    _goldBuffLabelText = &_goldBuffBackground->AddChild<Label>("_goldBuffLabelText", "", CaptionText().OnOneLine());
    _goldBuffPercentText =
        &_goldBuffBackground->AddChild<Label>("_goldBuffPercentText", "", NumberText().Sized(30).OnOneLine());

    _rewardItemBackground = &_rewardBackground->AddChild<Image>("_rewardItemBackground", InsetShape());
    // The scroll view is inset by 12 at the top and at the bottom, so of the extra 30 there remain
    // 6 above GlowReferenceWidth for the cards.
    _rewardItemBackground->SetHeight(RewardItemCard::GlowReferenceWidth + 30);
    _rewardItemDisplayScroll = &_rewardItemBackground->AddChild<ScrollView>("_rewardItemDisplayScroll", Axis::X);
    _rewardItemDisplayScroll->StretchOverParent(Insets(12));
    _rewardItemDisplayScroll->Content().EditChildLayout()->Spacing = 12;

    Widget& buttons = AddRow(panel, "_buttons");
    // With the one-more button inactive, the confirm button stands alone in the middle; with both,
    // they sit side by side as a centred pair.
    buttons.EditChildLayout()->Horizontal = Align::Center;
    _oneMoreButton = &SecondaryButton(buttons, "_oneMoreButton");
    _oneMoreButton->SetWidth(400);
    _oneMoreButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 10, .Horizontal = Align::Center, .Vertical = Align::Center});
    // The button comes with its own label, which is renamed and used instead of adding another.
    // The stamina pill is added after it and so stands to its right.
    _oneMoreButtonText = _oneMoreButton->ButtonText();
    _oneMoreButtonText->SetName("_oneMoreButtonText");
    _oneMoreButtonStaminaBackground =
        &_oneMoreButton->AddChild<Image>("_oneMoreButtonStaminaBackground", PillShape(Colors::Inset));
    _oneMoreButtonStaminaBackground->SetSize({130, 60});
    _oneMoreButtonStaminaBackground->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 4, .Horizontal = Align::Center, .Vertical = Align::Center});
    _oneMoreButtonStaminaIcon =
        &_oneMoreButtonStaminaBackground->AddChild<Label>("_oneMoreButtonStaminaIcon", "⚡", CaptionText().OnOneLine());
    _oneMoreButtonStaminaAmount = &_oneMoreButtonStaminaBackground->AddChild<Label>("_oneMoreButtonStaminaAmount", "",
                                                                                    NumberText().Sized(30).OnOneLine());
    _confirmButton = &PrimaryButton(buttons, "_confirmButton");
    _confirmButton->SetWidth(400);
}

// Parts are hidden along with their rows because a row can come in before its parts: the
// experience row, for one, shows with the level alone, and the bar and figures follow. If they
// were left active, the last result's figures would appear with the row. The two buttons are not
// in this list; RewardLine hides the confirm button and AppendButtons brings in what the run
// offers.
void StageResultPopup::ResetWidgets() {
    for (Widget* widget : std::initializer_list<Widget*>{_successTitle,
                                                         _failTitle,
                                                         _chapterNameLabel,
                                                         _chapterNameText,
                                                         _newRecordLabelText,
                                                         _survivalLabelText,
                                                         _survivalTimeText,
                                                         _killIconLabel,
                                                         _killIconImage,
                                                         _killCountText,
                                                         _conquerorLabel,
                                                         _conquerorLabelText,
                                                         _conquerorPointText,
                                                         _bestRecordLabel,
                                                         _bestRecordLabelText,
                                                         _bestRecordTimeText,
                                                         _challengeObjectiveLabel,
                                                         _challengeObjectiveDescriptionText,
                                                         _challengeObjectiveAmountText,
                                                         _specialDefenceAssignmentLabel,
                                                         _specialDefenceAssignmentDescriptionText,
                                                         _specialDefenceAssignmentAmountText,
                                                         _expLabel,
                                                         _levelText,
                                                         _expSlider,
                                                         _currentExpText,
                                                         _slashText,
                                                         _maxExpText,
                                                         _rewardBackground,
                                                         _rewardItemBackground,
                                                         _rewardTitleText,
                                                         _goldIconImage,
                                                         _goldLabel,
                                                         _goldLabelText,
                                                         _goldResultText,
                                                         _clearLabel,
                                                         _clearIconImage,
                                                         _clearLabelText,
                                                         _clearResultText,
                                                         _goldBuffBackground,
                                                         _goldBuffLabelText,
                                                         _goldBuffPercentText})
        widget->SetActive(false);
    // The rows of the lines stay in place while their parts are hidden, so a line shows as its parts come in.
    FindDescendant("_survivalTime")->SetActive(false);
    // BuildLayout leaves these labels blank, so they have no words until the first reset. The
    // trophy's word is not among them, as it gets its text when it is built.
    _failTitle->SetText(Localize("UI_STAGE_RESULT_POPUP_FAILED"));
    _newRecordLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_NEW_RECORD"));
    _survivalLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_TIME_SURVIVAL"));
    _conquerorLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_CONQUEROR_POINT"));
    _bestRecordLabelText->SetText(Localize("UI_STAGE_RESULT_POPUP_BEST_RECORD"));
    _rewardTitleText->SetText(Localize("UI_STAGE_RESULT_POPUP_REWARD"));
    _goldLabelText->SetText(Localize("UI_GOLD"));
    _clearLabelText->SetText(Localize("UI_CLEAR"));
    _goldBuffLabelText->SetText(Localize("UI_STAGERESULT_BUFF"));
    // Reads the stored bonus, so the percentage must be in its field before the reset runs, or the
    // badge would show an earlier one.
    _goldBuffPercentText->SetText(GoldBuffPercentText(_mainChapterGoldBuffPercent));
}

}  // namespace Vexel
