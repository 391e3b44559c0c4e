/*
 * Builds each dialog's widgets once in its constructor; the Initialize methods then fill in the
 * texts and wire the buttons, so a dialog has no content before one of them has run. Every button
 * handler closes its popup after the caller's action. ErrorMessagePopup extends the panel that
 * CommonPopup has built and reuses its one-button form. NoticePopup shows its text at once and
 * lets a coroutine add the picture later, through a handle that tells whether the popup is still
 * there.
 */
#include "client/ui/common/popups/CommonPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/UITweenExtension.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace Vexel {

namespace {

constexpr float MessageHeight = 160;
constexpr float NoticeImageHeight = 420;

// The caller's action runs before the popup starts to close, so it may open the next popup on top.
void ReplaceClick(VexelButton& button, std::function<void()> action, BasePopup& popup) {
    // Drops the handler of an earlier Initialize; otherwise one tap would run the old action as
    // well as the new one.
    button.onClick().Clear();
    // The handler holds the popup by reference, which works because the button is part of that
    // popup.
    button.onClick().Add([action = std::move(action), &popup] {
        if (action)
            action();
        popup.Close(false);
    });
}

}  // namespace

// A picture that came over the network, on a texture of its own size.
class DownloadedPicture {
public:
    // The size is read before the bitmap moves into the sprite's callback, since _size is
    // initialised first. A bitmap of 640 by 300 gives a sprite of size {640, 300}. The callback
    // returns a copy, so it can be called again.
    explicit DownloadedPicture(Bitmap bitmap)
        : _size{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())},
          _sprite("NoticeImage", _atlas, {.Size = _size}, [bitmap = std::move(bitmap)] { return bitmap; }) {}

    const Sprite& Picture() const { return _sprite; }

private:
    // Members are initialised in this order: the sprite takes both the size and the atlas, so it
    // must stay last.
    Vec2 _size;
    Atlas _atlas{Atlas::TextureEach};
    Sprite _sprite;
};

// All three buttons exist from the start; the two initialisers choose which of them are active.
CommonPopup::CommonPopup() {
    using namespace ScreenKit;
    _panel = &PopupPanel(*this, "_panel");
    _titleText = &AddTitle(*_panel, "_titleText", "");
    _messageText = &AddText(*_panel, "_messageText", "");
    _messageText->SetMinSize({0, MessageHeight});
    _buttons = &AddRow(*_panel, "_buttons");
    _leftButton = &PrimaryButton(*_buttons, "_leftButton");
    _centerButton = &PrimaryButton(*_buttons, "_centerButton");
    _rightButton = &SecondaryButton(*_buttons, "_rightButton");
}

void CommonPopup::SetTexts(const std::string& title, const std::string& message) {
    _titleText->SetText(title);
    _messageText->SetText(message);
}

void CommonPopup::Bind(VexelButton& button, const std::string& text, std::function<void()> action) {
    // An earlier call may have hidden this button for the other layout.
    button.SetActive(true);
    if (Label* label = button.ButtonText())
        label->SetText(text);
    ReplaceClick(button, std::move(action), *this);
}

void CommonPopup::InitializeCommonPopup(const std::string& title, const std::string& message,
                                        const std::string& buttonText, std::function<void()> buttonAction,
                                        CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    SetTexts(title, message);
    Bind(*_centerButton, buttonText, std::move(buttonAction));
    _leftButton->SetActive(false);
    _rightButton->SetActive(false);
}

void CommonPopup::Initialize(const std::string& title, const std::string& message, const std::string& leftButtonText,
                             std::function<void()> leftButtonAction, const std::string& rightButtonText,
                             std::function<void()> rightButtonAction, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    SetTexts(title, message);
    _centerButton->SetActive(false);
    Bind(*_leftButton, leftButtonText, std::move(leftButtonAction));
    Bind(*_rightButton, rightButtonText, std::move(rightButtonAction));
    UITweenExtension::DOButtonInitialTween(*_leftButton);
    UITweenExtension::DOButtonInitialTween(*_rightButton);
}

// The base constructor has already run, so _panel and _buttons are valid here.
ErrorMessagePopup::ErrorMessagePopup() {
    using namespace ScreenKit;
    Image& details = _panel->AddChild<Image>("_details", InsetShape());
    // Taking the button row's index among the panel's children puts the details between the
    // message and the buttons, although they are created last.
    details.SetSiblingIndex(_buttons->SiblingIndex());
    details.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Spacing / 3, .Padding = Spacing});
    for (Label** label : {&_accountIdText, &_clientVersionText, &_protocolText})
        *label = &AddText(details, "", "", CaptionText().OnOneLine());
    _accountIdText->SetName("_accountIdText");
    _clientVersionText->SetName("_clientVersionText");
    _protocolText->SetName("_protocolText");
}

void ErrorMessagePopup::InitializeErrorMessagePopup(std::int64_t accountId, const std::string& applicationVersion,
                                                    const std::string& protocolName, const std::string& title,
                                                    const std::string& message, const std::string& buttonText,
                                                    std::function<void()> buttonAction, CloseRequester closeRequester) {
    InitializeCommonPopup(title, message, buttonText, std::move(buttonAction), std::move(closeRequester));
    _accountIdText->SetText(std::to_string(accountId));
    _clientVersionText->SetText(applicationVersion);
    _protocolText->SetText(protocolName);
}

NoticePopup::NoticePopup() {
    using namespace ScreenKit;
    Image& panel = PopupPanel(*this, "_panel");
    _titleText = &AddTitle(panel, "_titleText", "");
    _image = &panel.AddChild<Image>("_image");
    _image->SetHeight(NoticeImageHeight);
    _messageText = &AddText(panel, "_messageText", "");
    _messageText->SetMinSize({0, MessageHeight});
    _okButton = &PrimaryButton(panel, "_okButton");
    _okButtonText = _okButton->ButtonText();
}

// Defined here, where DownloadedPicture is a complete type: the header only declares the class,
// and the unique_ptr needs its full definition to delete it.
NoticePopup::~NoticePopup() = default;

void NoticePopup::Initialize(const NoticeInformation& notice, CloseRequester closeRequester) {
    Initialize(notice.Title, notice.Description, notice.ImageUrl, Localize("UI_OK"), std::move(closeRequester));
}

void NoticePopup::Initialize(const std::string& title, const std::string& message, const std::string& imageUrl,
                             const std::string& okButtonText, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(title);
    _messageText->SetText(message);
    _okButtonText->SetText(okButtonText);
    ReplaceClick(*_okButton, nullptr, *this);
    // The image stays hidden until ShowImage has a decoded picture, so a notice without a URL, or
    // with a failed download, shows only text.
    _image->SetActive(false);
    const UIServices* services = UIServices::TryCurrent();
    if (services && services->DownloadImage && !imageUrl.empty())
        DownloadImage(Handle<NoticePopup>(this), imageUrl);
}

// Static, with its arguments taken by value, so that the coroutine frame owns the URL and a handle
// instead of a raw this while it is suspended. The popup may be destroyed during the download.
Task<> NoticePopup::DownloadImage(Handle<NoticePopup> popup, std::string imageUrl) {
    std::string bytes;
    try {
        const UIServices* services = UIServices::TryCurrent();
        if (!services || !services->DownloadImage)
            co_return;
        Task<std::string> download = services->DownloadImage(imageUrl);
        bytes = co_await download;
    } catch (const std::exception& error) {
        // A failed download is only logged; the notice stays open without its picture.
        Log::I().Warn(error.what());
        co_return;
    }
    // A notice closed meanwhile took its download with it.
    if (NoticePopup* open = popup.Get(); open && !open->IsDestroyed())
        open->ShowImage(bytes);
}

void NoticePopup::ShowImage(const std::string& bytes) {
    try {
        // The new picture is built completely before it is assigned, so an exception leaves
        // _picture as it was and the image untouched.
        _picture = std::make_unique<DownloadedPicture>(Bitmap::Decode(bytes));
    } catch (const std::exception& error) {
        Log::I().Warn(error.what());
        return;
    }
    // The image gets a pointer into _picture, so that object must live for as long as the sprite
    // is shown.
    _image->SetSprite(&_picture->Picture());
    _image->SetActive(true);
}

CommonMessagePopup::CommonMessagePopup() {
    using namespace ScreenKit;
    Image& panel = PopupPanel(*this, "_panel");
    _messageText = &AddText(panel, "_messageText", "");
    _messageText->SetMinSize({0, MessageHeight});
    _okButton = &PrimaryButton(panel, "_okButton");
    _okButtonText = _okButton->ButtonText();
}

void CommonMessagePopup::Initialize(const std::string& message, const std::string& okButtonText,
                                    std::function<void()> okButtonAction, CloseRequester closeRequester) {
    // Checked before anything is changed, so a refused call leaves the popup as it was. It also
    // lets the click handler call the action without a test.
    if (!okButtonAction)
        throw LogicErrorException("CommonMessagePopup needs an OK action.");
    InitializeBase(std::move(closeRequester));
    _messageText->SetText(message);
    _okButtonText->SetText(okButtonText);
    UITweenExtension::DOButtonInitialTween(*_okButton);
    _okButton->onClick().Clear();
    _okButton->onClick().Add([this, action = std::move(okButtonAction)] {
        action();
        UITweenExtension::DOButtonInitialTween(*_okButton, 0);
        Close(false);
    });
}

}  // namespace Vexel
