#include "client/ui/lobby/shell/MainLobbyPage.h"

#include <algorithm>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/ContentLocker.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/render/Viewport.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RigView.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

// The top bars end above this line, and the menu button stands in the right edge's top below them, its panel with the
// mailbox dropping out to its left; the right column begins under the button.
constexpr float BelowTopBars = 360;
constexpr float EdgeMargin = 20;
constexpr float MenuTop = 330;
constexpr float MenuSide = 110;
constexpr float BelowMenu = MenuTop + MenuSide + EdgeMargin;
constexpr Vec2 ArrowSize{100, 160};
// The room between the side columns, so that the chapter between its arrows keeps its name whole.
constexpr float ChapterCardWidth = CanvasWidth - 2 * (MainLobbyPage::SideButtonSize.X + EdgeMargin);
constexpr float BannersHeight = 180;
constexpr float ChapterPictureHeight = 110;
// How much taller the card's heading stands with the picture than with its text alone.
constexpr float HeadingGrowth = 10;
constexpr Color BackgroundShade{0.55f, 0.55f, 0.6f, 1};
constexpr const char* BeginnerAttendanceButtonName = "_beginnerAttendanceButton";

Widget& AddSideColumn(Widget& page, std::string name, Vec2 pin, float fromTop) {
    Widget& column = Theme::AddColumn(page, std::move(name));
    column.EditChildLayout()->Horizontal = pin.X < 0.5f ? Align::Start : Align::End;
    column.PinTo(pin, {pin.X < 0.5f ? EdgeMargin : -EdgeMargin, -fromTop});
    return column;
}

// A side button's picture stands in a square at its left end and its texts share the rest, so that however a feature
// placed its picture, it never stands on a caption. A button whose caption is off leaves its picture as it was.
constexpr float PictureSide = 48;
constexpr float PictureMargin = 8;
constexpr float TextStart = PictureMargin + PictureSide + 4;
constexpr float TextEndMargin = 8;
constexpr float RigMotionRoom = 8;
// A badge stands on the upper right corner and reaches this far into the button; a caption's first line ends before it.
constexpr float BadgeRoom = 18;
// A caption of three lines, such as a pass's long name, is drawn smaller to stand this far from the top and the bottom.
constexpr float CaptionMargin = 8;

bool HasBadge(const VexelButton& button) {
    for (const auto& child : button.Children())
        if (dynamic_cast<const RedDotSensorBase*>(child.get()))
            return true;
    return false;
}

void GivePictureItsEnd(VexelButton& button) {
    Label* caption = button.ButtonText();
    if (!caption || !caption->IsActive())
        return;
    std::vector<Widget*> pictures;
    std::vector<Label*> texts;
    for (const auto& child : button.Children()) {
        if (dynamic_cast<Image*>(child.get()) || dynamic_cast<RigView*>(child.get()))
            pictures.push_back(static_cast<Widget*>(child.get()));
        else if (auto* text = dynamic_cast<Label*>(child.get()); text && text->Name() != "_lockerIcon")
            texts.push_back(text);
    }
    if (pictures.empty())
        return;
    for (Widget* picture : pictures) {
        // A moving picture leans and bobs past its box, so it stands smaller in the middle of the square.
        const float room = dynamic_cast<RigView*>(picture) ? RigMotionRoom : 0;
        picture->SetSize({PictureSide - 2 * room, PictureSide - 2 * room});
        picture->PinTo(Anchor::Left, {PictureMargin + room, 0});
    }
    const float room = MainLobbyPage::SideButtonSize.X - TextStart - TextEndMargin;
    // A line kept along the bottom, such as the harvest's time, takes its height from under the caption, so that the
    // caption stands over it instead of on it.
    float bottomLine = 0;
    for (const Label* text : texts)
        if (text != caption && text->Pivot().Y < 0.5f)
            bottomLine = std::max(bottomLine, text->AnchoredPosition().Y + text->Size().Y);
    for (Label* text : texts) {
        if (text == caption) {
            caption->StretchOverParent(Insets(TextStart, CaptionMargin,
                                              TextEndMargin + (HasBadge(button) ? BadgeRoom : 0),
                                              std::max(bottomLine, CaptionMargin)));
            continue;
        }
        // A line of its own, such as a time, keeps its height and its place from top to bottom.
        const Vec2 pivot = text->Pivot();
        text->SetWidth(room);
        text->SetAnchoredPosition(
            {TextStart + pivot.X * room - pivot.X * MainLobbyPage::SideButtonSize.X, text->AnchoredPosition().Y});
    }
}

void FitSideButton(Widget& widget) {
    auto* button = dynamic_cast<VexelButton*>(&widget);
    if (!button) {
        // A tile that stands its own parts, such as the subscription's, keeps its look; resizing its button would leave
        // its picture and its caption standing off it.
        if (widget.ChildLayout().Kind == LayoutKind::None)
            return;
        // A group of buttons, such as the battle passes, stands in the column as a column of its own.
        widget.EditChildLayout()->Kind = LayoutKind::Column;
        widget.EditChildLayout()->Spacing = Theme::Spacing;
        for (const auto& child : widget.Children())
            if (auto* inner = dynamic_cast<VexelButton*>(child.get()))
                FitSideButton(*inner);
        return;
    }
    button->SetMinSize({});
    button->SetSize(MainLobbyPage::SideButtonSize);
    if (Label* caption = button->ButtonText())
        caption->SetStyle(Theme::CaptionText());
    GivePictureItsEnd(*button);
    // The caption takes the button's width; its badge stands on the corner, clear of the caption's last letters and
    // of a lock.
    PinBadgesClearOfLock(*button);
}

bool HasShownChild(const Widget& group) {
    for (const auto& child : group.Children())
        if (child->IsActive())
            return true;
    return false;
}

}  // namespace

void MainLobbyPage::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    StretchOverParent();
    BuildChapterCard(root);
    // The places that the features' buttons fill: under the card, the two side columns and the banners.
    _underChapterGroup = &Theme::AddColumn(*this, "_underChapterGroup");
    _underChapterGroup->EditChildLayout()->Horizontal = Align::Center;
    _underChapterGroup->PinTo(Anchor::Top, {0, -(BelowTopBars + 520 + HeadingGrowth)});
    _leftSideButtonGroup = &AddSideColumn(*this, "_leftSideButtonGroup", Anchor::TopLeft, BelowTopBars);
    _rightSideButtonGroup = &AddSideColumn(*this, "_rightSideButtonGroup", Anchor::TopRight, BelowMenu);
    _eventBannerView = &Theme::AddList(*this, "_eventBannerView", Axis::X);
    _eventBannerView->SetWidthMode(Sizing::Fixed);
    _eventBannerView->SetHeightMode(Sizing::Fixed);
    _eventBannerView->SetSize({CanvasWidth - 2 * EdgeMargin, BannersHeight});
    _eventBannerView->PinTo(Anchor::Bottom, {0, NavigationBarHeight + EdgeMargin});
    BuildMenu(root);
    BuildUnlimitedStaminaLane(root);
}

void MainLobbyPage::BuildChapterCard(LobbySceneUIRoot& root) {
    // The chapter's own scene, dimmed so that the page's panels read over it.
    _backgroundImage = &ScreenKit::AddImage(*this, "_backgroundImage", {.Input = false});
    _backgroundImage->StretchOverParent();
    _backgroundImage->SetColor(BackgroundShade);
    constexpr float cardWidth = ChapterCardWidth;
    auto& card = ScreenKit::PopupPanel(*this, "ChapterPanel", cardWidth);
    card.SetChildLayout({.Kind = LayoutKind::Column,
                         .Spacing = Theme::Spacing,
                         .Padding = Theme::Padding,
                         .Horizontal = Align::Center});
    card.PinTo(Anchor::Top, {0, -BelowTopBars});
    // The chapter's picture heads the card beside its element and its number, an emblem rather than a scene, so that
    // the card stays short enough for the mission guide to pass under the start button.
    Widget& heading = Theme::AddRow(card, "_chapterHeading");
    Widget& picture = heading.AddChild<Widget>("_chapterPicture");
    picture.SetSize({ChapterPictureHeight, ChapterPictureHeight});
    picture.ReceivesInput = false;
    _battlePageStageScrollIcon = &picture.AddChild<BattlePageStageScrollIcon>("_battlePageStageScrollIcon");
    _battlePageStageScrollIcon->SetIgnoresLayout(true);
    _battlePageStageScrollIcon->PinTo(Anchor::Center);
    _battlePageStageScrollIcon->SetLocalScale(
        ChapterPictureHeight / (BattlePageStageScrollIcon::Size.Y * BattlePageStageScrollIcon::SELECTED_SCALE.Y));
    _stageElement = &ScreenKit::AddImage(heading, "_stageElement", {.Size = {64, 64}, .Input = false});
    _chapterNumberText =
        &Theme::AddText(heading, "_chapterNumberText", "", Theme::HeadingText().Tinted(Theme::Colors::Gold));
    // The arrows flank the chapter inside the card, clear of the side columns.
    Widget& chapterRow = Theme::AddRow(card, "_chapterRow");
    _prevChapterButton = &ScreenKit::SecondaryButton(chapterRow, "_prevChapterButton", "<");
    _chapterButton = &ScreenKit::SecondaryButton(chapterRow, "_chapterButton");
    _chapterButton->SetMinSize({});
    _chapterButton->SetSize({cardWidth - 80 - 2 * (ArrowSize.X + Theme::Spacing), 220});
    _nextChapterButton = &ScreenKit::SecondaryButton(chapterRow, "_nextChapterButton", ">");
    for (VexelButton* arrow : {_prevChapterButton, _nextChapterButton}) {
        arrow->SetMinSize({});
        arrow->SetSize(ArrowSize);
    }
    _chapterNameText = _chapterButton->ButtonText();
    _chapterNameText->SetStyle(Theme::TitleText());
    _chapterNameText->SetName("_chapterNameText");
    // The cleared mark stands before the record's "Clear".
    Widget& record = Theme::AddRow(card, "_chapterRecord");
    _clearedStateImage = &ScreenKit::AddImage(record, "_clearedStateImage", {.Size = {56, 56}, .Input = false});
    _clearedStateImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(CLEARED_STATE_IMAGE_PATH));
    _chapterRecordText =
        &Theme::AddText(record, "_chapterRecordText", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    _chapterButton->onClick().Clear();
    _chapterButton->onClick().Add([&root] {
        root.ChangeToBattlePage();
        EngineGlobal::Sounds().PlayBySoundTemplate(SWIPE_SOUND_PATH);
    });
    _prevChapterButton->onClick().Clear();
    _prevChapterButton->onClick().Add(
        [&root] { root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() - 1); });
    _nextChapterButton->onClick().Clear();
    _nextChapterButton->onClick().Add(
        [&root] { root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() + 1); });
}

void MainLobbyPage::BuildMenu(LobbySceneUIRoot& root) {
    _menuButton = &ScreenKit::SecondaryButton(*this, "_menuButton", "≡");
    _menuButton->SetMinSize({});
    _menuButton->SetSize({MenuSide, MenuSide});
    _menuButton->PinTo(Anchor::TopRight, {-EdgeMargin, -MenuTop});
    _menuButton->onClick().Clear();
    _menuButton->onClick().Add([this] { ToggleMenuGroup(); });
    // What waits behind the menu: a mail to complete, a guest account without a recovery e-mail, or what a feature's
    // button in the menu holds.
    AddBadge(*_menuButton, [this, &root] {
        if (root.Mails() && root.Mails()->HasAnyUncompletedMails())
            return true;
        if (CheckRecoveryEmailRedDot(GameClient::CachedPlayerData()) != RedDotStatus::None)
            return true;
        return std::ranges::any_of(_menuBadgeChecks, [](const std::function<bool()>& check) { return check(); });
    });

    // The menu's buttons stand in a column to the left of the menu button, over whatever lies there while open.
    constexpr float menuPadding = 16;
    _menuGroup = &ScreenKit::PopupPanel(*this, "_menuGroup", SideButtonSize.X + 2 * menuPadding);
    _menuGroup->SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Theme::Spacing, .Padding = menuPadding, .Horizontal = Align::Center});
    _menuGroup->SetPivot(Anchor::TopRight);
    _menuGroup->PinTo(Anchor::TopRight, {-(EdgeMargin + MenuSide + Theme::Spacing), -MenuTop});
    _optionButton = &ScreenKit::SecondaryButton(*_menuGroup, "_optionButton", Localize("UI_OPTION_SETTING"));
    _optionButton->onClick().Clear();
    _optionButton->onClick().Add([&root] { root.AddOptionPopup(); });
    AddBadge(*_optionButton,
             [] { return CheckRecoveryEmailRedDot(GameClient::CachedPlayerData()) != RedDotStatus::None; });
    _mailBoxButton = &ScreenKit::SecondaryButton(*_menuGroup, "_mailBoxButton", Localize("UI_OPTION_MAILBOX"));
    _mailBoxButton->onClick().Clear();
    _mailBoxButton->onClick().Add([&root] { root.AddMailBoxPopup(); });
    // Lit while a mail waits to be completed, as the menu's badge is.
    AddBadge(*_mailBoxButton, [&root] { return root.Mails() && root.Mails()->HasAnyUncompletedMails(); });
    for (VexelButton* button : {_optionButton, _mailBoxButton})
        FitSideButton(*button);
    _menuGroup->SetActive(false);
}

void MainLobbyPage::BuildUnlimitedStaminaLane(const LobbySceneUIRoot& root) {
    // It drifts over the lower page on its own, above the banners. Its drift spans 600 of its lane's units and the
    // figure is a side button wide, so the lane is drawn small enough that the figure turns about short of the
    // columns at either end.
    Widget& staminaLane = AddChild<Widget>("_unlimitedStaminaEventLane");
    staminaLane.PinTo(Anchor::Bottom);
    constexpr float driftEnd = 300;
    constexpr float columnsInnerEdge = CanvasWidth / 2 - EdgeMargin - SideButtonSize.X;
    staminaLane.SetLocalScale((columnsInnerEdge - EdgeMargin) / (driftEnd + SideButtonSize.X / 2));
    _unlimitedStaminaEventButton = &staminaLane.AddChild<UnlimitedStaminaEventButton>("_unlimitedStaminaEventButton");
    _unlimitedStaminaEventButton->PinTo(Anchor::Bottom);
    const Shared::UserGameData& data = root.PlayerData();
    _unlimitedStaminaEventButton->Initialize(data.UnlimitedStaminaEventStatusData, data.ClearedHighestChapter);
}

void MainLobbyPage::ShowChapter(int chapterNumber) {
    const Shared::ChapterStaticData& chapter = ChapterOf(chapterNumber);
    const Shared::UserGameData& data = _root->PlayerData();
    ResourcePool& pool = ResourcePool::Instance();
    _backgroundImage->SetSprite(pool.LoadResource<Sprite>(chapter.ChapterBackgroundPath));
    _stageElement->SetSprite(pool.LoadResource<Sprite>(IconPathExtensions::IconPath(chapter.ElementType)));
    _battlePageStageScrollIcon->Initialize(chapterNumber, true);
    _chapterNumberText->SetText(Localize("UI_CHAPTER_NUMBER_LABEL", chapterNumber));
    _chapterNameText->SetText(chapter.ChapterName);
    _chapterRecordText->SetText(
        ChapterRecordText(chapterNumber, data.ClearedHighestChapter, data.HighestStageTimeInSeconds));
    _clearedStateImage->SetActive(data.ClearedHighestChapter >= chapterNumber);
    Tweens::Kill(*_chapterButton);
    _chapterButton->SetLocalScale(1);
    UITweenExtension::DOButtonInitialTween(*_chapterButton, ChapterButtonEntranceDelay,
                                           {ChapterButtonEntranceScaleUp, ChapterButtonEntranceScaleUp});
    UpdateSideButtonGroups();
}

Widget& MainLobbyPage::SlotParent(MainPageSlot slot) const {
    switch (slot) {
        case MainPageSlot::UnderChapter: return *_underChapterGroup;
        case MainPageSlot::LeftColumn: return *_leftSideButtonGroup;
        case MainPageSlot::RightColumn: return *_rightSideButtonGroup;
        case MainPageSlot::Banners: return _eventBannerView->Content();
        case MainPageSlot::Menu: return *_menuGroup;
    }
    throw LogicErrorException("The main page has no place " + EnumName(slot) + ".");
}

void MainLobbyPage::Place(MainPageSlot slot, Widget& widget) {
    Widget& parent = SlotParent(slot);
    if (widget.Parent() != &parent)
        widget.SetParent(&parent, Keep::Local);
    // The place's layout stands it, not a pin of its own.
    widget.SetIgnoresLayout(false);
    widget.SetPivot(Anchor::Center);
    if (slot == MainPageSlot::LeftColumn || slot == MainPageSlot::RightColumn || slot == MainPageSlot::Menu)
        FitSideButton(widget);
}

void MainLobbyPage::UpdateSideButtonGroups() {
    const bool leftFilled = HasShownChild(*_leftSideButtonGroup);
    const bool rightFilled = HasShownChild(*_rightSideButtonGroup);
    _leftSideButtonGroup->SetActive(leftFilled);
    _rightSideButtonGroup->SetActive(rightFilled);
    _eventBannerView->SetActive(HasShownChild(_eventBannerView->Content()));
    FitColumns();
    // The arrows stand where the columns would; with a side button shown, the chapter card leads to the others. At
    // the first and the last chapter they still show: the battle page keeps its strip within the chapters.
    const bool columnsEmpty = !leftFilled && !rightFilled;
    _prevChapterButton->SetActive(columnsEmpty);
    _nextChapterButton->SetActive(columnsEmpty);
    // Without the arrows the name takes their room, so a long one stands on two lines and not four.
    const float arrowsRoom = columnsEmpty ? 2 * (ArrowSize.X + Theme::Spacing) : 0;
    _chapterButton->SetSize({ChapterCardWidth - 80 - arrowsRoom, 220});
}

// A column that would run into the banners, or into the navigation bar without them, is drawn smaller to end above
// them. Over the banners the beginner attendance button makes the left column the longest, and the left column is
// drawn at 0.85 at most while it stands there. The right column also ends above a shown widget kept below it.
void MainLobbyPage::FitColumns() {
    const float bottomFromTop = _eventBannerView->IsActive()
                                    ? CanvasHeight - (NavigationBarHeight + EdgeMargin) - BannersHeight - EdgeMargin
                                    : CanvasHeight - NavigationBarHeight - EdgeMargin;
    float rightBottomFromTop = bottomFromTop;
    if (const Widget* below = _belowRightColumn.Get(); below && below->IsActive() && Size().Y > 0) {
        // Measured on the canvas, so wherever the feature pinned it; the page may be drawn scaled while it moves.
        const Rect page = CanvasRect();
        const float topFromTop = (page.YMax() - below->CanvasRect().YMax()) * Size().Y / page.Height;
        rightBottomFromTop = std::min(rightBottomFromTop, topFromTop - EdgeMargin);
    }
    const auto* beginner =
        dynamic_cast<const Widget*>(_leftSideButtonGroup->FindDescendant(BeginnerAttendanceButtonName));
    const bool crowded = _eventBannerView->IsActive() && beginner && beginner->IsActive();
    for (auto [column, fromTop, bottom, most] :
         {std::tuple{_leftSideButtonGroup, BelowTopBars, bottomFromTop, crowded ? 0.85f : 1.0f},
          std::tuple{_rightSideButtonGroup, BelowMenu, rightBottomFromTop, 1.0f}}) {
        const float height = column->Size().Y;
        const float fits = height > 0 ? (bottom - fromTop) / height : 1;
        column->SetLocalScale(std::min(most, fits));
    }
}

void MainLobbyPage::LateUpdate() {
    FitColumns();
}

void MainLobbyPage::ToggleMenuGroup() {
    Tweens::Kill(*_menuGroup);
    Widget& group = *_menuGroup;
    if (group.IsActive()) {
        Tweens::Sequence(group)
            .Append(Tweens::Scale(group, 1.05f, 0.05f).From(1.0f).SetEase(Ease::InCubic))
            .Append(Tweens::Scale(group, 0, 0.1f).SetEase(Ease::InCubic))
            .OnComplete([&group] { group.SetActive(false); });
        return;
    }
    group.SetActive(true);
    group.SetAsLastSibling();
    group.SetLocalScale(0);
    Tweens::Sequence(group)
        .Append(Tweens::Scale(group, 1.05f, 0.1f).SetEase(Ease::InCubic))
        .Append(Tweens::Scale(group, 1, 0.05f).SetEase(Ease::InCubic));
}

void MainLobbyPage::HideMenuGroup() {
    Tweens::Kill(*_menuGroup);
    _menuGroup->SetLocalScale(1);
    _menuGroup->SetActive(false);
}

bool MainLobbyPage::IsMenuGroupOpen() const {
    return _menuGroup->IsActive();
}

void MainLobbyPage::AddMenuBadgeCheck(std::function<bool()> check) {
    _menuBadgeChecks.push_back(std::move(check));
}

std::string ChapterRecordText(int chapterNumber, int clearedHighestChapter, std::int64_t highestStageTimeInSeconds) {
    if (clearedHighestChapter >= chapterNumber)
        return Localize("UI_CLEAR");
    const std::string record =
        Localize("UI_BEST_RECORD", highestStageTimeInSeconds / 60, highestStageTimeInSeconds % 60);
    const std::size_t colon = record.find(':');
    if (colon == std::string::npos)
        return record;
    return "<color=#FFFFFF>" + record.substr(0, colon + 1) + "</color>" + record.substr(colon + 1);
}

void MainLobbyPage::CheckMaintenanceStatusAndBlock() {
    // The screen previews run without an account and ask no server.
    if (!GameClient::CachedPlayerData())
        return;
    const DateTime now = UIServices::Current().UtcNow();
    if (now - _lastCheckedAtForMaintenance < MaintenanceCheckInterval)
        return;
    _lastCheckedAtForMaintenance = now;
    GameClient::Instance().CheckMaintenance(
        [](NoticeInformation&) {},
        [](NoticeInformation& notice) {
            BaseSceneUIRoot* root = CurrentSceneUIRoot();
            if (!root) {
                RestartGame("점검중.메인로비");
                return;
            }
            root->AddNoticePopup(notice, [] { RestartGame("점검중.메인로비"); });
        },
        [](std::string message, std::string url, std::string appVersion, std::int64_t accountId,
           std::exception_ptr error) {
            Log::I().Error(
                Format("점검 팝업을 가져오는데 오류가 발생. 무시하고 진행합니다. [{0}] [{1}] [{2}] [{3}] [{4}]",
                       message, appVersion, accountId, url, error ? MessageOf(error) : std::string()));
        });
}

}  // namespace Vexel
