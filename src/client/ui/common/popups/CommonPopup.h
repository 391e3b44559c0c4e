// The generic dialogs: a titled message with one button or with a left and a right one, the same with the details
// that support needs for a fatal server error, a server notice with its picture, and a bare message with OK.
// Screens open them through their scene's UI root, never by hand.
#pragma once

#include "base/async/Task.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/protocols/ServiceDocuments.h"

namespace Vexel {

class CommonPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Popups/CommonPopup";

    CommonPopup();

    // One centre button, which runs the action if there is one and then closes the popup.
    void InitializeCommonPopup(const std::string& title, const std::string& message, const std::string& buttonText,
                               std::function<void()> buttonAction, CloseRequester closeRequester);
    // A left and a right button instead.
    void Initialize(const std::string& title, const std::string& message, const std::string& leftButtonText,
                    std::function<void()> leftButtonAction, const std::string& rightButtonText,
                    std::function<void()> rightButtonAction, CloseRequester closeRequester);

protected:
    Image* _panel;
    Label* _titleText;
    Label* _messageText;
    Widget* _buttons;
    VexelButton* _centerButton;
    VexelButton* _leftButton;
    VexelButton* _rightButton;

private:
    void SetTexts(const std::string& title, const std::string& message);
    void Bind(VexelButton& button, const std::string& text, std::function<void()> action);
};

class ErrorMessagePopup : public CommonPopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Popups/ErrorMessagePopup";

    ErrorMessagePopup();

    void InitializeErrorMessagePopup(std::int64_t accountId, const std::string& applicationVersion,
                                     const std::string& protocolName, const std::string& title,
                                     const std::string& message, const std::string& buttonText,
                                     std::function<void()> buttonAction, CloseRequester closeRequester);

private:
    Label* _accountIdText;
    Label* _clientVersionText;
    Label* _protocolText;
};

class NoticePopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Popups/NoticePopup";

    NoticePopup();
    ~NoticePopup() override;

    void Initialize(const NoticeInformation& notice, CloseRequester closeRequester);
    void Initialize(const std::string& title, const std::string& message, const std::string& imageUrl,
                    const std::string& okButtonText, CloseRequester closeRequester);

private:
    static Task<> DownloadImage(Handle<NoticePopup> popup, std::string imageUrl);
    void ShowImage(const std::string& bytes);

    Label* _titleText;
    Label* _messageText;
    Image* _image;
    VexelButton* _okButton;
    Label* _okButtonText;
    std::unique_ptr<class DownloadedPicture> _picture;
};

class CommonMessagePopup : public BasePopup {
public:
    CommonMessagePopup();

    // The OK action is required.
    void Initialize(const std::string& message, const std::string& okButtonText, std::function<void()> okButtonAction,
                    CloseRequester closeRequester);

private:
    Label* _messageText;
    VexelButton* _okButton;
    Label* _okButtonText;
};

}  // namespace Vexel
