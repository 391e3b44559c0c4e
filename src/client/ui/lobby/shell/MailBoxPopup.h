// The mailbox: the player's mails newest first, and the mail itself with its claim button.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/MailData.h"

namespace Vexel {

class MailManager;

class MailInfoPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MailBoxes/MailInfoPopup";

    MailInfoPopup();
    // `completeMail` claims or marks the mail and calls back once it is completed.
    void Initialize(CloseRequester closeRequester, const Shared::MailInfo& mailInfo, bool hasCompleted,
                    std::function<void(std::function<void()> onCompleted)> completeMail);
    void ShowCompleted(bool hasCompleted);

    Label* _subjectText = nullptr;
    Label* _bodyText = nullptr;
    VexelButton* _acquireButton = nullptr;
    VexelButton* _closeButton = nullptr;
};

class MailBoxPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MailBoxes/MailBoxPopup";

    MailBoxPopup();
    void Initialize(CloseRequester closeRequester, MailManager& mailManager,
                    std::function<void(const Shared::MailInfo&)> openMail);
    void Refresh();

    Label* _mailBoxTitleText = nullptr;
    Widget* _mailDisplayersBackground = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _emptyText = nullptr;

private:
    MailManager* _mailManager = nullptr;
    std::function<void(const Shared::MailInfo&)> _openMail;
};

}  // namespace Vexel
