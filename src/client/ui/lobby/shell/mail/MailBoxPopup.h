// The mailbox: the player's mails newest first, a row each with its sender, date, days left and first rewards, and
// the mail itself with its body, every reward and the claim button.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/MailData.h"

namespace Vexel {

class MailManager;
class RewardItemCard;
class CustomFuncRedDotSensor;

// Claims or marks a mail, then runs the action once it is completed.
using CompleteMailAction = std::function<void(std::int64_t mailId, std::function<void()> onCompleted)>;

// What a row and the mail itself share: the sender, the date and the reward cards.
struct MailFace {
    Image* SenderImage = nullptr;
    Label* DateText = nullptr;
    Widget* RewardItemCardsBackground = nullptr;
    std::vector<RewardItemCard*>* RewardItemCards = nullptr;

    void Show(const Shared::MailInfo& mailInfo, const std::string& dateText, std::size_t placedCards) const;
};

class MailDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MailBoxes/MailDisplayer";
    // Cards beyond these wait for the mail itself.
    static constexpr std::size_t RowCards = 2;

    MailDisplayer();
    void Initialize(const Shared::MailInfo& mailInfo, bool hasCompleted, CompleteMailAction completeMail);
    bool HasCompleted() const { return _hasCompleted; }

    Image* _senderImage = nullptr;
    Label* _subjectText = nullptr;
    Label* _dateText = nullptr;
    Widget* _rewardItemCardsBackground = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    VexelButton* _button = nullptr;
    Widget* _completed = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    void MarkCompleted();

    Shared::MailInfo _mailInfo;
    bool _hasCompleted = false;
    CompleteMailAction _completeMail;
};

class MailInfoPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MailBoxes/MailInfoPopup";

    MailInfoPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const Shared::MailInfo& mailInfo,
                    bool hasCompleted, CompleteMailAction completeMail);

    VexelButton* _closeButton = nullptr;
    Image* _senderImage = nullptr;
    Label* _dateText = nullptr;
    Label* _subjectText = nullptr;
    Label* _bodyText = nullptr;
    Widget* _rewardItemCardsBackground = nullptr;
    std::vector<RewardItemCard*> _rewardItemCards;
    Widget* _completed = nullptr;
    VexelButton* _claimButton = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    void MarkCompleted();

    Shared::MailInfo _mailInfo;
    bool _hasCompleted = false;
    CompleteMailAction _completeMail;
};

class MailBoxPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MailBoxes/MailBoxPopup";

    MailBoxPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, MailManager& mailManager);
    // One row per listed mail, the rows of the last fill given back.
    void FillList(MailManager& mailManager);

    VexelButton* _closeButton = nullptr;
    Label* _mailBoxTitleText = nullptr;
    Widget* _mailDisplayersBackground = nullptr;
    std::vector<MailDisplayer*> _mailDisplayers;
};

}  // namespace Vexel
