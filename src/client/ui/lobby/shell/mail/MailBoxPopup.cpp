/*
 * Shows the player's mails as a scrolling list and a single mail in full. MailBoxPopup fills its
 * list with pooled MailDisplayer rows, and a tap on a row has the lobby open a MailInfoPopup.
 * Completing a mail there goes through the row's action to MailManager; the answer comes back the
 * same way and marks first the row, then the popup. Both are reached through handles, since either
 * may be gone by then. The closures refer to the manager directly, so it has to outlive them.
 */
#include "client/ui/lobby/shell/mail/MailBoxPopup.h"

#include <limits>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/mail/MailManager.h"
#include "engine/ui/ScrollView.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr float RowWidth = 880;
constexpr float RowHeight = 200;
// The word on a completed row is placed by these sizes: its left margin is 880 - 2 * 130 - 20 =
// 600 and its right one 20, which leaves 260, the width of two cards.
constexpr float RowCardSize = 130;

// Month 3 and day 7 come out as 03.07. The time is printed as it stands, without conversion to
// local time.
std::string DayText(DateTime time) {
    return Format("{0:D4}.{1:D2}.{2:D2}", time.Year(), time.Month(), time.Day());
}

// Days left, a part day counting as none.
int RemainingDays(const Shared::MailInfo& mailInfo) {
    // With 36 hours left this gives 1, with 23 hours 0. It needs the UI services to be present, as
    // it asks for the current ones without a check.
    return static_cast<int>((mailInfo.ExpiredAt - UIServices::Current().UtcNow()).Days());
}

// A veil over the whole of `parent`, with its word inside `wordMargin`.
Widget& CompletedMark(Widget& parent, Insets wordMargin = {}) {
    // Takes no input, so a completed row can still be tapped and read. The word is localized once,
    // when the mark is built, and Initialize only shows or hides the mark.
    Image& mark = parent.AddChild<Image>("_completed", Shape{.Top = {0, 0, 0, 0.55f}, .Radius = 24});
    mark.StretchOverParent();
    mark.ReceivesInput = false;
    AddText(mark, "_completedText", Localize("UI_MAIL_COMPLETED"), HeadingText().Tinted(Colors::Positive).OnOneLine())
        .StretchOverParent(wordMargin);
    return mark;
}

}  // namespace

// Fills the part that a row and the full view share. It works on the caller's widgets and card
// list through pointers, so the list survives this short-lived object and the next call finds the
// cards it has to give back.
void MailFace::Show(const Shared::MailInfo& mailInfo, const std::string& dateText, std::size_t placedCards) const {
    SenderImage->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(MailManager::GetMailSenderImagePath(mailInfo.MailSender)));
    DateText->SetText(dateText);
    // The old cards go back to the pool before the list is cleared; the other way round, their
    // pointers would be lost and the cards would stay on the mail.
    for (RewardItemCard* card : *RewardItemCards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    RewardItemCards->clear();
    // "Invalid" finds no bundle, so a mail without reward has no cards.
    if (const auto* bundle = Shared::StaticDataRepository::Instance().ItemWrappers().Find(mailInfo.RewardItemWrapperId))
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*bundle, *RewardItemCards);
    for (std::size_t i = 0; i < RewardItemCards->size(); ++i) {
        RewardItemCard& card = *(*RewardItemCards)[i];
        // Cards past the limit are hidden but stay in the list, so they too return to the pool
        // later. With five rewards and a limit of 2, cards 0 and 1 are placed and cards 2 to 4 are
        // hidden.
        if (i >= placedCards) {
            card.SetActive(false);
            continue;
        }
        card.SetParent(RewardItemCardsBackground, Keep::Local);
        // A pooled card can still carry the scale and position of its last place.
        card.SetLocalScale(1);
        card.SetLocalPosition({});
    }
    RewardItemCardsBackground->RebuildLayout();
}

// The whole row is one button. Its content takes no input, so that a tap on the texts or the
// picture reaches the button.
MailDisplayer::MailDisplayer() {
    SetSize({RowWidth, RowHeight});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(CardShape(Colors::PanelLow));
    Widget& content = AddRow(*_button, "_content");
    content.StretchOverParent();
    content.EditChildLayout()->Padding = 20;
    content.EditChildLayout()->Vertical = Align::Center;
    // From the left, so that every row's texts stand in one place, with cards or without.
    content.EditChildLayout()->Horizontal = Align::Start;
    content.ReceivesInput = false;
    _senderImage = &content.AddChild<Image>("_senderImage");
    _senderImage->SetSize({140, 140});
    Widget& texts = AddColumn(content, "_texts");
    _subjectText = &AddText(texts, "_subjectText", "", BodyText().OnOneLine());
    _subjectText->SetSize({380, 70});
    _dateText = &AddText(texts, "_dateText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine());
    _dateText->SetSize({380, 56});
    _rewardItemCardsBackground = &AddRow(content, "_rewardItemCardsBackground");
    _rewardItemCardsBackground->EditChildLayout()->Spacing = 8;
    // Over the cards, so that the subject and the date stay readable under the veil.
    _completed = &CompletedMark(*_button, Insets(RowWidth - 2 * RowCardSize - 20, 0, 20, 0));
    // Added after the veil, so the badge is not dimmed by it.
    _redDotSensor = &AddBadge(*_button, {});
}

// A row comes from the pool and may have shown another mail, so everything that depends on the
// mail is set again, including the click handler, the veil and the badge.
void MailDisplayer::Initialize(const Shared::MailInfo& mailInfo, bool hasCompleted, CompleteMailAction completeMail) {
    _mailInfo = mailInfo;
    _hasCompleted = hasCompleted;
    _completeMail = std::move(completeMail);
    _subjectText->SetPlainText(mailInfo.Subject);
    MailFace{_senderImage, _dateText, _rewardItemCardsBackground, &_rewardItemCards}.Show(
        mailInfo, DayText(mailInfo.ValidAt) + " " + Localize("UI_MAIL_REMAINING_DAYS", RemainingDays(mailInfo)),
        RowCards);
    for (RewardItemCard* card : _rewardItemCards) {
        card->SetSize({RowCardSize, RowCardSize});
        card->ChangeIconTouchAction(nullptr);
    }
    _button->onClick().Clear();
    _button->onClick().Add([this] {
        // Looked up at the tap, because the row gets its parent only after Initialize; without a
        // lobby above it, the tap does nothing.
        auto* lobby = LobbyAbove(*this);
        if (!lobby)
            return;
        lobby->AddMailInfoPopup(
            _mailInfo, _hasCompleted,
            [this, handle = Handle<MailDisplayer>(this)](std::int64_t id, std::function<void()> onCompleted) {
                _completeMail(id, [handle, onCompleted] {
                    // The row is marked if it still exists; the popup's own callback runs in
                    // either case.
                    if (MailDisplayer* row = handle.Get())
                        row->MarkCompleted();
                    if (onCompleted)
                        onCompleted();
                });
            });
    });
    _completed->SetActive(_hasCompleted);
    // The badge asks the field rather than holding a value, so MarkCompleted has only the field
    // and the veil to change.
    _redDotSensor->Initialize([this] { return !_hasCompleted; });
}

void MailDisplayer::MarkCompleted() {
    _hasCompleted = true;
    _completed->SetActive(true);
}

MailInfoPopup::MailInfoPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_subjectText", "_closeButton", 1000);
    _subjectText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    Widget& header = AddRow(panel, "_header");
    header.EditChildLayout()->Vertical = Align::Center;
    _senderImage = &header.AddChild<Image>("_senderImage");
    _senderImage->SetSize({170, 170});
    _dateText = &AddText(header, "_dateText", "", CaptionText().Tinted(Colors::TextDim).OnOneLine());
    _dateText->SetSize({300, 60});
    _bodyText = &AddText(panel, "_bodyText", "", BodyText());
    _bodyText->SetSize({880, 300});
    // A box of its own for the rewards, so that the veil covers the cards and leaves the mail's
    // text clear.
    Widget& rewards = panel.AddChild<Widget>("_rewards");
    rewards.SetSize({880, 240});
    _rewardItemCardsBackground = &AddRow(rewards, "_rewardItemCardsBackground");
    _rewardItemCardsBackground->PinTo(Anchor::Center);
    _rewardItemCardsBackground->EditChildLayout()->Spacing = 12;
    _completed = &CompletedMark(rewards);
    _claimButton = &PrimaryButton(panel, "_claimButton");
    _redDotSensor = &AddBadge(*_claimButton, {});
}

// The state and the action are stored before anything else, because a mail without reward is
// completed further down in this same call.
void MailInfoPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                               const Shared::MailInfo& mailInfo, bool hasCompleted, CompleteMailAction completeMail) {
    _mailInfo = mailInfo;
    _hasCompleted = hasCompleted;
    _completeMail = std::move(completeMail);
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _subjectText->SetPlainText(mailInfo.Subject);
    _bodyText->SetPlainText(mailInfo.Body);
    // The largest possible limit places every card, where a row stops at RowCards.
    MailFace{_senderImage, _dateText, _rewardItemCardsBackground, &_rewardItemCards}.Show(
        mailInfo, DayText(mailInfo.ValidAt), std::numeric_limits<std::size_t>::max());
    // Shared by the two ways to complete a mail, reading and claiming. The popup may be closed
    // before the answer comes, hence the handle.
    auto markCompleted = [handle = Handle<MailInfoPopup>(this)] {
        if (MailInfoPopup* popup = handle.Get())
            popup->MarkCompleted();
    };
    // Reading a mail that carries nothing is what completes it.
    if (mailInfo.RewardItemWrapperId == MailManager::NO_REWARD && !_hasCompleted)
        _completeMail(mailInfo.Id, markCompleted);
    // Reads the field and not the parameter: if the manager answers at once, MarkCompleted has
    // already run, and the old value would take the veil off again and enable the button.
    _completed->SetActive(_hasCompleted);
    // The veil and the row of cards are siblings, and the last one is drawn on top.
    _completed->SetAsLastSibling();
    _claimButton->SetInteractable(!_hasCompleted);
    _claimButton->ButtonText()->SetText(Localize("UI_CONQUEST_REWARD_BUTTON_RECEIVE"));
    _claimButton->onClick().Clear();
    _claimButton->onClick().Add([this, markCompleted] {
        // Only one claim leaves, however often it is tapped.
        _claimButton->SetInteractable(false);
        _completeMail(_mailInfo.Id, markCompleted);
    });
    // Follows the veil, so the badge is due exactly while the mail is not shown as completed.
    _redDotSensor->Initialize([this] { return !_completed->IsActive(); });
}

// The button is disabled here as well, since a mail completed by reading gets here without a tap
// on it.
void MailInfoPopup::MarkCompleted() {
    _hasCompleted = true;
    _completed->SetActive(true);
    _claimButton->SetInteractable(false);
}

MailBoxPopup::MailBoxPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_mailBoxTitleText", "_closeButton", 1000);
    _mailBoxTitleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    auto& list = frame.Panel.AddChild<ScrollView>("_mailList", Axis::Y);
    list.SetShape(InsetShape());
    list.SetSize({920, 1040});
    list.Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center});
    // Rows go into the scrolling content, not into the view itself, so that they move with it.
    _mailDisplayersBackground = &list.Content();
}

void MailBoxPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, MailManager& mailManager) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    CloseOnClick(*_closeButton, false);
    _mailBoxTitleText->SetText(Localize("UI_OPTION_MAILBOX"));
    FillList(mailManager);
    // A mail that can no longer be claimed takes its row away.
    mailManager.SetOnListChanged([handle = Handle<MailBoxPopup>(this), &mailManager] {
        // The manager may hold this callback longer than the popup lives; a change after that
        // finds an empty handle and does nothing.
        if (MailBoxPopup* popup = handle.Get())
            popup->FillList(mailManager);
    });
}

// Rebuilds the whole list instead of patching it, both on opening and after each change the
// manager reports. Old rows return to the pool first and can be used again in the loop below.
void MailBoxPopup::FillList(MailManager& mailManager) {
    for (MailDisplayer* row : _mailDisplayers)
        ResourcePool::Instance().PutBackInstance(MailDisplayer::TEMPLATE_PATH, row);
    _mailDisplayers.clear();
    // Each row keeps this action for later taps, and it holds the manager by reference.
    const CompleteMailAction completeMail = [&mailManager](std::int64_t id, std::function<void()> onCompleted) {
        mailManager.CompleteMail(id, std::move(onCompleted));
    };
    for (const Shared::MailInfo* mail : mailManager.GetMailInfosOrderedByDescendingValidAt()) {
        auto& row = ResourcePool::Instance().InstantiateFromResource<MailDisplayer>(MailDisplayer::TEMPLATE_PATH);
        // Named by the count before the row is added, so the first is MailDisplayer0.
        row.SetName(Format("MailDisplayer{0}", _mailDisplayers.size()));
        row.Initialize(*mail, mailManager.HasCompleted(mail->Id), completeMail);
        row.SetParent(_mailDisplayersBackground, Keep::Local);
        // Position and scale are reset because a pooled row may bring them from its last use.
        row.SetLocalPosition({});
        row.SetLocalScale(1);
        _mailDisplayers.push_back(&row);
    }
    // Laid out once, after all rows are in place; an emptied list needs it too.
    _mailDisplayersBackground->RebuildLayout();
}

}  // namespace Vexel
