/*
 * Builds the mailbox list and the popup of a single mail in code, and connects their buttons to
 * callbacks handed in by the opener. The constructors only lay out widgets; texts and click
 * handlers come with Initialize, which has to run before either popup is of use. The list reads
 * its mails from the MailManager on each Refresh and passes a tapped mail to the opener, while the
 * mail's own popup reports a claim through its callback and turns to the completed look once that
 * callback answers.
 */
#include "client/ui/lobby/shell/MailBoxPopup.h"

#include "client/foundation/Localize.h"
#include "client/ui/common/RequestButtonLock.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/MailManager.h"

namespace Vexel {

using namespace ScreenKit;

MailInfoPopup::MailInfoPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel");
    panel.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center};
    _subjectText = &AddTitle(panel, "_subjectText", "");
    _bodyText = &AddText(panel, "_bodyText", "", BodyText());
    _bodyText->SetSize({820, 320});
    Widget& buttons = AddRow(panel, "_buttons");
    _closeButton = &SecondaryButton(buttons, "_closeButton", Localize("UI_CANCEL"));
    _acquireButton = &PrimaryButton(buttons, "_acquireButton");
}

// The texts are copied into the labels here and the handlers hold no reference to `mailInfo`, only
// the popup and `completeMail`.
void MailInfoPopup::Initialize(CloseRequester closeRequester, const Shared::MailInfo& mailInfo, bool hasCompleted,
                               std::function<void(std::function<void()> onCompleted)> completeMail) {
    InitializeBase(std::move(closeRequester), true);
    _subjectText->SetText(mailInfo.Subject);
    _bodyText->SetText(mailInfo.Body);
    // Both kinds of mail share this button: a mail whose wrapper id is NO_REWARD offers a
    // confirmation, any other offers the claim.
    _acquireButton->ButtonText()->SetText(
        Localize(mailInfo.RewardItemWrapperId == MailManager::NO_REWARD ? "UI_MAIL_CONFIRM" : "UI_MAIL_ACQUIRE"));
    // Clearing first keeps one handler per button if Initialize runs again on the same popup.
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { Close(false); });
    _acquireButton->onClick().Clear();
    _acquireButton->onClick().Add([this, completeMail] {
        RequestButtonLock::TrySend(*_acquireButton, [this, completeMail](std::function<void()> unlock) {
            // The answer may come after the popup is gone, so the handle is asked before any
            // member is touched; `unlock` is held by value and runs either way.
            completeMail([this, unlock, handle = Handle<MailInfoPopup>(this)] {
                unlock();
                if (handle.Get())
                    ShowCompleted(true);
            });
        });
    });
    // Has to follow the label chosen above, since for a completed mail it replaces that label.
    ShowCompleted(hasCompleted);
}

// Passing false only makes the button pressable again; the label is left as it was, so a completed
// caption does not turn back by this call.
void MailInfoPopup::ShowCompleted(bool hasCompleted) {
    if (hasCompleted)
        _acquireButton->ButtonText()->SetText(Localize("UI_MAIL_COMPLETED"));
    _acquireButton->SetInteractable(!hasCompleted);
}

MailBoxPopup::MailBoxPopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel");
    panel.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center};
    _mailBoxTitleText = &AddTitle(panel, "_mailBoxTitleText", "");
    _emptyText = &AddText(panel, "_emptyText", "", BodyText().Tinted(Colors::TextDim));
    _emptyText->SetSize({820, 120});
    _mailDisplayersBackground = &AddColumn(panel, "_mailDisplayersBackground");
    _mailDisplayersBackground->ChildLayout.Horizontal = Align::Center;
    _closeButton = &SecondaryButton(panel, "_closeButton", Localize("UI_CANCEL"));
}

// `mailManager` is kept by pointer and read again on later refreshes and taps, so it must outlive
// the popup.
void MailBoxPopup::Initialize(CloseRequester closeRequester, MailManager& mailManager,
                              std::function<void(const Shared::MailInfo&)> openMail) {
    InitializeBase(std::move(closeRequester), true);
    _mailManager = &mailManager;
    _openMail = std::move(openMail);
    _mailBoxTitleText->SetText(Localize("UI_MAILBOX_TITLE"));
    _emptyText->SetText(Localize("UI_MAILBOX_EMPTY"));
    _closeButton->onClick().Clear();
    _closeButton->onClick().Add([this] { Close(false); });
    // Comes last because it reads _mailManager, which is set above.
    Refresh();
}

// Rebuilds the rows from nothing, so a mail completed or received since the last call shows only
// after another call.
void MailBoxPopup::Refresh() {
    _mailDisplayersBackground->DestroyChildren();
    const auto mails = _mailManager->GetMailInfosOrderedByDescendingValidAt();
    _emptyText->SetActive(mails.empty());
    int row = 0;
    for (const Shared::MailInfo* mail : mails) {
        VexelButton& button =
            SecondaryButton(*_mailDisplayersBackground, Format("MailDisplayer{0}", row++), mail->Subject);
        button.SetWidth(820);
        // A completed mail only looks disabled; its row still opens the mail.
        if (_mailManager->HasCompleted(mail->Id))
            button.SetShape(DisabledButtonShape());
        // The row keeps the id and not the pointer, because the manager may drop the mail's entry
        // while the row stands. The tap looks the id up afresh, and does nothing if the mail is no
        // longer listed.
        const std::int64_t id = mail->Id;
        button.onClick().Clear();
        button.onClick().Add([this, id] {
            for (const Shared::MailInfo* listed : _mailManager->GetMailInfosOrderedByDescendingValidAt())
                if (listed->Id == id)
                    _openMail(*listed);
        });
    }
}

}  // namespace Vexel
