/*
 * Drives the lobby's review question through taps on its hearts and buttons, and checks the
 * popup's state and the info log after each. The fixture signs in account 31 over a transport that
 * always fails, then opens the lobby. One test runs several ratings through the same lobby, the
 * other switches the account under it to see who is asked again.
 */
#include <algorithm>

#include "base/Clock.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shell/ReviewPopup.h"
#include "engine/ui/UIProbe.h"
#include "network/api/Http.h"

namespace Vexel {
namespace {

struct NoServer final : IHttpTransport {
    // With no co_return this is a plain function, so the exception leaves the call itself and no
    // task is ever returned.
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

class ReviewPopupTest : public LobbyFixture {
protected:
    void SetUp() override {
        Client.Initialize({.Logger = &Logger, .Transport = &Server, .Clock = &Clock});
        SignInAs(31);
        OpenLobby(Player(0));
    }

    void SignInAs(std::int64_t accountId) { Client.CS().SetSessionInfo(accountId, "GV_a", "token"); }

    ReviewPopup* Open() { return Lobby->OpenPopupOfKind<ReviewPopup>(LobbySceneUIRoot::ReviewKind); }

    // Matches a whole line at info level; part of a line does not count.
    bool Logged(const std::string& line) {
        const Lines info = Logger.Lines(LogLevel::Info);
        return std::ranges::find(info, line) != info.end();
    }

    // Client holds pointers to the transport and the clock, so it is declared after them and
    // destroyed first.
    NoServer Server;
    SystemClock Clock;
    GameClient Client;
};

// Only five hearts go to the store's prompt; fewer close the question and stay on the device; none sends nothing.
TEST_F(ReviewPopupTest, FiveHeartsOpenTheStoresPromptAndFewerOnlyClose) {
    const struct {
        int Hearts;
        bool Closes, Prompts;
    } cases[] = {{0, false, false}, {4, true, false}, {5, true, true}};
    for (const auto& c : cases) {
        Logger.Clear();
        // The case without hearts leaves its popup open, so it is closed here before the next case
        // opens its own.
        Lobby->ClosePopupOfKind(ReviewPopup::TEMPLATE_PATH, true);
        Step();
        // This opens the question even for an account already asked, as account 31 is from the
        // second case on; CheckAndOpenReviewPopup would refuse.
        Lobby->AddReviewPopup();
        ReviewPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->_summitButton->Interactable());
        // Four hearts tap index 3, which lights hearts 0 to 3 and leaves heart 4 off; zero would
        // give index -1.
        if (c.Hearts > 0)
            UIProbe::Tap(*popup->_ratingButtons[c.Hearts - 1]);
        EXPECT_EQ(popup->Rating(), c.Hearts);
        EXPECT_EQ(popup->_summitButton->Interactable(), c.Hearts > 0) << c.Hearts;
        for (int heart = 0; heart < ReviewPopup::HeartCount; ++heart)
            EXPECT_EQ(popup->_ratingButtons[heart]->GetSprite(),
                      ResourcePool::Instance().LoadResource<Sprite>(
                          heart < c.Hearts ? ReviewPopup::HEART_ON_IMAGE_PATH : ReviewPopup::HEART_OFF_IMAGE_PATH))
                << c.Hearts << " hearts, heart " << heart;
        UIProbe::Tap(*popup->_summitButton);
        StepSeconds(0.3f);
        EXPECT_EQ(Open() == nullptr, c.Closes) << c.Hearts;
        EXPECT_EQ(Logged("BeginRequestReview"), c.Prompts) << c.Hearts;
        EXPECT_EQ(Logged("Review Request Flow has completed."), c.Prompts) << c.Hearts;
    }
}

// The question counts as asked from the moment it shows, closed or answered, and for that account only.
TEST_F(ReviewPopupTest, AnAccountIsAskedOnceWhateverItAnswersAndAnotherAccountIsAskedAgain) {
    EXPECT_FALSE(ReviewPopup::HasReviewed());
    Lobby->AddReviewPopup();
    ReviewPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ReviewPopup::HasReviewed());
    UIProbe::Tap(*popup->_closeButton);
    StepSeconds(0.3f);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_FALSE(Lobby->CheckAndOpenReviewPopup());
    EXPECT_EQ(Open(), nullptr);

    // Only the session changes, the lobby stays, so HasReviewed must follow the account signed in
    // at the time of the call.
    SignInAs(32);
    EXPECT_FALSE(ReviewPopup::HasReviewed());
    EXPECT_TRUE(Lobby->CheckAndOpenReviewPopup());
    EXPECT_NE(Open(), nullptr);
}

}  // namespace
}  // namespace Vexel
