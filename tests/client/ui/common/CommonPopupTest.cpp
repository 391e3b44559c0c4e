/*
 * Opens the shared dialogs through Root and checks their texts, their buttons and the moment their
 * actions run. The order differs by dialog: an OK or Cancel action runs while its popup is still
 * there, a notice's action only after the popup has gone. The notice tests replace
 * Services.DownloadImage, so a picture either fails to arrive or comes from memory. Most checks
 * wait 0.3 seconds after opening or tapping, to let the popup's animation pass.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/support/UITesting.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class CommonPopupTest : public UITest {
protected:
    CommonPopupTest() { SampleData(); }

    std::string Shown(std::string_view path) { return UIProbe::TextOf(UIProbe::Get(path)); }
    // Find gives null for a widget that is not on show, which is how these tests see that a button
    // is hidden.
    bool IsShown(std::string_view path) { return UIProbe::Find(path) != nullptr; }
};

TEST_F(CommonPopupTest, AnOKCancelDialogRunsTheChosenActionBeforeItCloses) {
    std::vector<std::string> calls;
    Root->AddOKCancelPopup(
        "Leave the guild?", "You can join another one tomorrow.", "Leave",
        [&] { calls.push_back("ok " + std::to_string(Root->Popups().size())); }, "Stay",
        [&] { calls.push_back("cancel"); });
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown("_centerButton"));
    EXPECT_EQ(Shown("_leftButton"), "Leave");
    EXPECT_EQ(Shown("_rightButton"), "Stay");
    UIProbe::Tap("_leftButton");
    StepSeconds(0.3f);
    EXPECT_EQ(calls, (Lines{"ok 1"})) << "the popup is still there while its action runs";
    EXPECT_FALSE(Root->HasAnyPopup());
}

TEST_F(CommonPopupTest, ReusingADialogShowsOnlyTheButtonsOfItsLastSetUp) {
    // The first set-up uses the centre button alone, the second the left and right ones. The
    // second has to hide what the first had shown.
    auto& popup = Root->CreateAndAddPopup<CommonPopup>(CommonPopup::TEMPLATE_PATH, true);
    popup.InitializeCommonPopup("A", "B", "OK", nullptr, [](bool) {});
    popup.Initialize("A", "B", "Yes", nullptr, "No", nullptr, [](bool) {});
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown("_centerButton"));
    EXPECT_TRUE(IsShown("_leftButton"));
    EXPECT_TRUE(IsShown("_rightButton"));
}

TEST_F(CommonPopupTest, AnErrorShowsTheAccountAsAPlainNumberAndTheRequestName) {
    bool restarted = false;
    Root->AddErrorMessagePopup({.Title = "Request error SE",
                                .Message = "Something went wrong on the server. The game will restart.",
                                .OkButtonText = "OK",
                                .ProtocolName = "ReadUserGameData",
                                .AppVersion = "0.1.0",
                                .AccountId = 1234567,
                                .OkButtonAction = [&] { restarted = true; }});
    StepSeconds(0.3f);
    // The number has no grouping signs: 1234567, not 1,234,567.
    EXPECT_EQ(Shown("_accountIdText"), "1234567");
    EXPECT_EQ(Shown("_protocolText"), "ReadUserGameData");
    EXPECT_EQ(UIProbe::FindOverflows(), Lines{});
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "ErrorMessagePopup.png");
    UIProbe::Tap("_centerButton");
    EXPECT_TRUE(restarted);
}

TEST_F(CommonPopupTest, ANoticeWhosePictureCannotBeFetchedStillReads) {
    Services.DownloadImage = [](std::string url) -> Task<std::string> {
        throw SystemErrorException("Could not reach " + url);
        // Never reached, but the co_return makes the lambda a coroutine. Without it the exception
        // would leave the call itself and not come through the task.
        co_return std::string();
    };
    bool done = false;
    Root->AddNoticePopup({.Id = 7,
                          .Title = "Maintenance",
                          .Description = "We are back at 10:00 UTC.",
                          .ImageUrl = "https://example.invalid/notice.png"},
                         [&] { done = true; });
    StepSeconds(0.3f);
    // The failed download ends as exactly one warning in the log, and the notice opens without its
    // image.
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{"Could not reach https://example.invalid/notice.png"});
    EXPECT_FALSE(IsShown("_image"));
    EXPECT_EQ(Shown("_messageText"), "We are back at 10:00 UTC.");
    EXPECT_EQ(Shown("_okButton"), "OK");
    UIProbe::Tap("_okButton");
    EXPECT_FALSE(done) << "not before it is gone";
    StepSeconds(0.3f);
    EXPECT_TRUE(done);
}

// A downloaded picture is drawn from a texture of its own size, which the window lets go of once copied, rather than
// from a page of the size of the largest picture it could be.
TEST_F(CommonPopupTest, ANoticeShowsItsDownloadedPictureFromATextureOfItsOwnSize) {
    // The picture goes through a file because SavePng writes to a path. Its bytes are read back in
    // binary mode, so that no line-end conversion can alter them.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "vexel-notice-picture.png";
    Bitmap(300, 120, Pixel{40, 90, 200, 255}).SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    std::filesystem::remove(file);
    // The captured bytes live in the lambda and not in the coroutine, so the lambda must stay in
    // Services while a download runs.
    Services.DownloadImage = [bytes](std::string) -> Task<std::string> { co_return bytes; };

    Root->AddNoticePopup({.Id = 7, .Title = "Maintenance", .ImageUrl = "https://example.invalid/notice.png"}, [] {});
    StepSeconds(0.3f);
    const auto* image = dynamic_cast<const Image*>(&UIProbe::Get("_image"));
    // The cast gives null if the widget is not an Image, so this must hold before the sprite is
    // read.
    ASSERT_TRUE(image && image->GetSprite());
    const TextureRegion& region = image->GetSprite()->Region();
    EXPECT_EQ(region.Source->Width(), 300);
    EXPECT_EQ(region.Source->Height(), 120);
    EXPECT_TRUE(region.Source->IsSealed());
    EXPECT_EQ(region.Source->Pixels().At(150, 60), (Pixel{40, 90, 200, 255}));
}

}  // namespace
}  // namespace Vexel
