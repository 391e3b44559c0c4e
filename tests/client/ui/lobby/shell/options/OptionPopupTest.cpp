/*
 * Checks the option popup of a lobby and the free functions that clean, check and name what it
 * shows. The plain tests call those functions with tables of input and expected result. The
 * fixture tests open a lobby and the popup, step half a second before using it, and then read its
 * widgets, the stored settings or the log. They reach the popup through OpenOptionPopup(), which
 * gives null once it has closed, so a reference to it holds only while it stays open.
 */
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/stage/hud/StageJoystick.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIProbe.h"

namespace Vexel {
namespace {

class OptionPopupTest : public LobbyFixture {};

// A Latin letter weighs one and a Hangul syllable two. Eight syllables make exactly 16 and stay,
// while a ninth would make 18. Fifteen letters and a syllable would make 17, so the syllable goes
// and the result weighs only 15: a cut may end below the limit but never above it.
TEST(OptionPopupNickname, KeepsTheLongestBeginningOfWeightSixteen) {
    const std::string hangul20 = "가나다라마바사아자차카타파하가나다라마바";
    const struct {
        std::string Typed, Kept;
    } cases[] = {
        {"Starfarer", "Starfarer"},
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        // Twenty Hangul syllables weigh 40: the first eight are kept, not none.
        {hangul20, "가나다라마바사아"},
        // Typed one at a time, the ninth syllable goes and the eighth, which fits, stays.
        {"가나다라마바사아자", "가나다라마바사아"},
        {"가나다라마바사아자차카", "가나다라마바사아"},
        // A two-unit character that would cross 16 is left out whole.
        {"ABCDEFGHIJKLMNO가", "ABCDEFGHIJKLMNO"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutNicknameToWeight(c.Typed, OptionPopup::NICKNAME_MAX_COUNT), c.Kept) << c.Typed;
}

// White space goes from the middle as well as from both ends, so a name made of nothing else
// becomes empty. U+200B stays because Unicode does not class it as white space, despite its name.
TEST(OptionPopupNickname, LosesTheWhiteSpaceOfEveryScript) {
    const struct {
        std::string Typed, Sent;
    } cases[] = {
        {" Star farer\t", "Starfarer"},
        // Full-width, no-break and thin spaces, and a line separator.
        {"\u3000\u3000", ""},
        {"별빛\u3000Rover\u00A0", "별빛Rover"},
        {"Ro\u2009ok\u2028", "Rook"},
        // Characters that only look thin stay.
        {"가\u200B나", "가\u200B나"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveWhiteSpace(c.Typed), c.Sent) << c.Typed;
}

TEST_F(OptionPopupTest, TheOptionsOpenOnceAndTheBackKeyClosesThemBeforeAskingToQuit) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    UIProbe::Tap("_menuButton");
    StepSeconds(0.2f);
    UIProbe::Tap("_optionButton");
    StepSeconds(0.5f);
    ASSERT_NE(root.OpenOptionPopup(), nullptr);
    // A second request while the popup is open logs an error and adds nothing, so the list still
    // holds one popup.
    root.AddOptionPopup();
    EXPECT_EQ(root.Popups().size(), 1u);
    EXPECT_EQ(TakeErrors(), Lines{"옵션 팝업 창이 이미 있는데 또 열려고 했음. 로직 잘못됨. 수정하세요."});
    // True means that a popup was there to close. The later false means that nothing was left,
    // which is when the back key may go on to the question about quitting.
    EXPECT_TRUE(root.CheckAndCloseAnyPopup());
    StepSeconds(0.5f);
    EXPECT_EQ(root.OpenOptionPopup(), nullptr);
    EXPECT_FALSE(root.CheckAndCloseAnyPopup());
}

TEST_F(OptionPopupTest, TheJoystickAndVibrationChoicesAreStored) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    // The checks read the stored setting, not the toggle. Tapping both choices in turn makes sure
    // that at least the second tap changes the value, whatever was stored before; the vibration
    // toggles below follow the same pattern.
    UIProbe::Tap("_dynamicJoystickTypeToggle");
    EXPECT_EQ(StageJoystick::GetCurrentJoystickTypeSetting(), JoystickType::Dynamic);
    UIProbe::Tap("_floatingJoystickTypeToggle");
    EXPECT_EQ(StageJoystick::GetCurrentJoystickTypeSetting(), JoystickType::Floating);
    EXPECT_EQ(UIProbe::TextOf(*popup._joystickDescriptionText), "The joystick stays where you touch.");
    UIProbe::Tap("_vibrationOffToggle");
    EXPECT_FALSE(EngineGlobal::Sounds().ReadVibrationStatus());
    UIProbe::Tap("_vibrationONToggle");
    EXPECT_TRUE(EngineGlobal::Sounds().ReadVibrationStatus());
}

// A player who reads only Chinese finds Chinese under its own name; the entries keep the order of the language values,
// so the entry chosen is the language stored.
TEST_F(OptionPopupTest, TheLanguagesStandUnderTheirOwnNamesInTheOrderOfTheirValues) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    EXPECT_EQ(popup._languageDropdown->Options(),
              (std::vector<std::string>{"한국어", "English", "繁體中文", "简体中文", "日本語", "Português",
                                        "Tiếng Việt", "ไทย", "Español"}));
    // The cast holds only because an entry's index equals its language's value: English is the
    // second entry and has the value 1. A language inserted in one order but not in the other
    // would make the dropdown store the wrong one.
    EXPECT_EQ(popup._languageDropdown->Value(), static_cast<int>(LanguageType::English));
}

// The popup offers two of the three modes: a stored fixed joystick lights neither, and a text that names no mode reads
// as the moving one, with a warning.
TEST_F(OptionPopupTest, AStoredJoystickModeOutsideTheTwoChoicesLightsNoneOrReadsAsMoving) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    // Stored before the popup opens, so that its toggles are first set from this value.
    Preferences::Current().SetString(StageJoystick::JOYSTICK_KEY, "Fixed");
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    EXPECT_FALSE(popup._dynamicJoystickTypeToggle->IsOn());
    EXPECT_FALSE(popup._floatingJoystickTypeToggle->IsOn());
    // The description belongs to the chosen toggle, so with neither lit it stays empty.
    EXPECT_EQ(UIProbe::TextOf(*popup._joystickDescriptionText), "");
    // Drops what opening the lobby and the popup logged, so that only the warning of the next read
    // is compared.
    Logger.Clear();
    Preferences::Current().SetString(StageJoystick::JOYSTICK_KEY, "Sideways");
    EXPECT_EQ(StageJoystick::GetCurrentJoystickTypeSetting(), JoystickType::Dynamic);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{"JoystickType 설정이 잘못됨. Fixed"});
}

TEST(OptionPopupInput, EmailAndPasswordFieldsKeepOnlyWhatTheyMayHold) {
    EXPECT_EQ(FilterEmailInput("ro ok+1@mail.example<>", 128), "rook+1@mail.example");
    // These signs are rare but allowed before the @ of a mail address, so the filter must let them
    // through.
    EXPECT_EQ(FilterEmailInput("a`b{c}|~@x.y", 128), "a`b{c}|~@x.y");
    EXPECT_EQ(FilterEmailInput(std::string(130, 'a'), 128).size(), 128u);
    // The two escaped bytes are one accented letter in UTF-8. Both go, along with the space and
    // the tab, so no half character is left behind.
    EXPECT_EQ(FilterPasswordInput("pa ss\tw\xC3\xA9rd!", 32), "passwrd!");
    EXPECT_EQ(FilterPasswordInput(std::string(33, 'x'), 32), std::string(32, 'x'));
}

// Equal passwords are not enough: in the third case the two empty ones match and are still
// refused. An address without an @ fails even with good passwords.
TEST(OptionPopupInput, TheEmailPageSendsOnlyAValidAddressWithThePasswordTypedTwice) {
    const struct {
        const char *Email, *Password, *Confirmation;
        bool Valid;
    } cases[] = {
        {"rook@mail.example", "secret1", "secret1", true},
        {"rook@mail.example", "secret1", "secret2", false},
        {"rook@mail.example", "", "", false},
        {"rook", "secret1", "secret1", false},
        {"", "secret1", "secret1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckEmailAndPasswordValidFormat(c.Email, c.Password, c.Confirmation), c.Valid) << c.Email;
}

TEST(OptionPopupServerRow, TheReviewAndDevelopmentAddressesComeBeforeTheList) {
    Shared::ServiceGroupList list;
    list.ServiceGroups = {{.ServiceName = "Andromeda", .ServiceAddress = "https://a.test/"}};
    const std::string review = "https://review.test/", dev = "https://dev.test/";
    EXPECT_EQ(ServerNameOf("https://review.test/", review, dev, &list), "REVIEW");
    EXPECT_EQ(ServerNameOf("https://dev.test/", review, dev, &list), "DEV");
    EXPECT_EQ(ServerNameOf("https://a.test/", review, dev, &list), "Andromeda");
    EXPECT_EQ(ServerNameOf("https://a.test", review, dev, &list), "UNKNOWN");  // compared as written
    // A null list is accepted and gives UNKNOWN, even for an address that the list above would
    // name.
    EXPECT_EQ(ServerNameOf("https://a.test/", review, dev, nullptr), "UNKNOWN");
}

TEST_F(OptionPopupTest, TheServerListShowsEachServerOnceAndNoButtonOnTheCurrentOne) {
    // Makes the first server of the list below the current one; it is set before the lobby opens.
    Services.Server.BaseAddress = [] { return Uri("https://a.test/"); };
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    Shared::ServiceGroupList servers;
    servers.ServiceGroups = {{.ServiceName = "Andromeda", .ServiceAddress = "https://a.test/"},
                             {.ServiceName = "Cassiopeia", .ServiceAddress = "https://c.test/", .AllocationWeight = 0},
                             {.ServiceName = "Draco", .ServiceAddress = "https://d.test/"}};
    popup.AddServerSelectorPopup(servers);
    // Adding the list again must replace the rows, not append to them: three are expected, not
    // six.
    popup.AddServerSelectorPopup(servers);
    Step();
    const auto& rows = popup._serverSelectorPopup->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].Get()->_changeButton->IsActive());
    // A weight of 0 only changes the caption to FULL; the button can still be tapped, so a player
    // may move to a full server.
    EXPECT_EQ(UIProbe::TextOf(*rows[1].Get()->_changeButton->ButtonText()), "FULL");
    EXPECT_TRUE(rows[1].Get()->_changeButton->IsClickable());
    EXPECT_EQ(UIProbe::TextOf(*rows[2].Get()->_changeButton->ButtonText()), "Change");
    // Counts the widgets themselves, so rows dropped from the list but left in the container would
    // show up here.
    EXPECT_EQ(popup._serverSelectorPopup->_serverSelectorContainer->ChildCount(), 3);
    // Cancelling the confirmation keeps the player where they are.
    UIProbe::Tap(*rows[2].Get()->_changeButton);
    Step();
    UIProbe::Tap("_rightButton");
    StepSeconds(0.5f);
    // The same popup object still stands, so cancelling neither closed the options nor rebuilt the
    // lobby.
    EXPECT_EQ(root.OpenOptionPopup(), &popup);
    UIProbe::Tap(*popup._serverSelectorPopup->_closeButton);
    // Closing only deactivates the selector; the option popup keeps it, so it can still be read
    // here.
    EXPECT_FALSE(popup._serverSelectorPopup->IsActive());
}

TEST_F(OptionPopupTest, TheVolumesStoreSilenceDifferentlyAndBothShowTheSilentIcon) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    // At the slider's minimum the music stores 0, while the effects store the minimum itself. Code
    // that asks whether a sound is silent has to know which of the two it reads.
    popup._bgmVolumeSlider->SetValue(SoundManager::VOLUME_SLIDER_MINVALUE);
    popup._effectVolumeSlider->SetValue(SoundManager::VOLUME_SLIDER_MINVALUE);
    EXPECT_EQ(EngineGlobal::Sounds().GetBGMVolume(), 0);
    EXPECT_EQ(EngineGlobal::Sounds().GetEffectVolume(), SoundManager::VOLUME_SLIDER_MINVALUE);
    // Sprites are compared by address, which works because the pool hands out the same object for
    // the same path.
    const Sprite* silent = ResourcePool::Instance().LoadResource<Sprite>(OptionPopup::SOUND_OFF_ICON_PATH);
    EXPECT_EQ(popup._bgmSoundIcon->GetSprite(), silent);
    EXPECT_EQ(popup._effectSoundIcon->GetSprite(), silent);
    popup._bgmVolumeSlider->SetValue(0.5f);
    EXPECT_NE(popup._bgmSoundIcon->GetSprite(), silent);
}

TEST_F(OptionPopupTest, FainterEffectsWaitForTheEighthChapterAndTheEmailPageOpensOnRequest) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    // This state opens the popup on the account tab with the e-mail page already showing, without
    // a tap.
    root.AddOptionPopup(OptionPopup::InitialState::SetRecoveryEmail);
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    // Player(2) has not cleared chapter 8, so the toggle is locked and the text beside it says
    // when it opens.
    EXPECT_FALSE(popup._playerEffectWeakOnToggle->IsClickable());
    EXPECT_EQ(UIProbe::TextOf(*popup._playerEffectWeakUnlockDescriptionText), "Opens when chapter 8 is cleared.");
    EXPECT_TRUE(popup.IsAccountTabOpen());
    EXPECT_TRUE(popup._emailInputField->IsActiveInHierarchy());
    EXPECT_TRUE(popup._okEmailButton->IsActiveInHierarchy());
    // The button is visible from the start but stays dead until the address and both passwords
    // pass the check; below, the address comes last and completes them.
    EXPECT_FALSE(popup._okEmailButton->Interactable());
    EXPECT_FALSE(popup._switchAccountButton->IsActiveInHierarchy());
    // The new password is typed masked, in both fields, and reaches the check as typed.
    for (InputField* field : {popup._newPasswordInputField, popup._confirmPasswordInputField}) {
        // Seven characters typed show seven bullets. The mask changes only the displayed text, or
        // the check would not see the password itself.
        field->SetText("s3cret!");
        EXPECT_EQ(field->DisplayedText(), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022") << field->Name();
    }
    popup._emailInputField->SetText("rook@mail.example");
    EXPECT_TRUE(popup._okEmailButton->Interactable());
    UIProbe::Tap(*popup._cancelEmailButton);
    // Without an e-mail the account is a guest's: it may set one, and has no password to reset.
    EXPECT_EQ(UIProbe::TextOf(*popup._emailText), "GUEST");
    EXPECT_TRUE(popup._settingEmailButton->IsActiveInHierarchy());
    EXPECT_FALSE(popup._resetPasswordButton->IsActiveInHierarchy());
}

// The nickname row, with its change button shown as it is while the nickname may change, stays inside the popup.
TEST_F(OptionPopupTest, TheNicknameRowFitsThePopupWithItsChangeButton) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    // The nickname row stands on the account tab, which has to be open before its parts can be
    // measured.
    UIProbe::Tap(*popup._accountTabButton);
    popup._nicknameText->SetPlainText("Rook#77");
    // Shown by hand, since the row is at its fullest with the button and that is the layout to
    // measure.
    popup._changeNicknameButton->SetActive(true);
    EXPECT_EQ(UIProbe::FindOverflows(), std::vector<std::string>{});
    const Rect panel = dynamic_cast<const Widget&>(*popup.FindChild("_panel")).CanvasRect();
    // The intersection equals the part's own rectangle only if the part lies wholly inside the
    // panel; one that stuck out on any side would come back smaller.
    for (const Widget* part :
         {static_cast<const Widget*>(popup._changeNicknameButton), static_cast<const Widget*>(popup._nicknameText)})
        EXPECT_EQ(panel.Intersection(part->CanvasRect()), part->CanvasRect()) << part->Name();
}

// The captions of a tab stand in one column, whatever follows each of them and whichever account page is shown.
TEST_F(OptionPopupTest, TheCaptionsOfATabStartInOneColumn) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    // A row's caption is found by name: a row called X has a child called XLabel. Rows without one
    // and hidden rows are passed over, so a caption named otherwise is not checked at all.
    const auto captionsStartAlike = [this](const Widget& tab, const char* page) {
        SCOPED_TRACE(page);
        StepSeconds(0.1f);
        std::vector<float> starts;
        for (const auto& child : tab.Children()) {
            const auto* row = dynamic_cast<const Widget*>(child.get());
            const Node* caption = row && row->IsActiveInHierarchy() ? row->FindChild(row->Name() + "Label") : nullptr;
            if (const auto* label = dynamic_cast<const Widget*>(caption); label && label->IsActiveInHierarchy())
                starts.push_back(label->CanvasRect().X);
        }
        // Guards against passing on nothing, should the naming change and no caption be found. A
        // failure here leaves only the lambda, and the test goes on to the next page.
        ASSERT_GE(starts.size(), 3u);
        for (const float start : starts)
            EXPECT_NEAR(start, starts.front(), 1);
    };
    captionsStartAlike(*popup._optionTab, "options");
    UIProbe::Tap(*popup._accountTabButton);
    captionsStartAlike(*popup._accountTab, "account");
    // The page changes inside the same tab, so the same container is measured again with other
    // rows showing.
    popup.SetChangeNicknamePage();
    captionsStartAlike(*popup._accountTab, "nickname");
    popup.SetChangeEmailPage();
    captionsStartAlike(*popup._accountTab, "e-mail");
}

TEST_F(OptionPopupTest, TheOptionPopupsCloseActionRunsAfterItIsAskedToClose) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    int closed = 0;
    root.AddOptionPopup(OptionPopup::InitialState::Normal, [&closed] { ++closed; });
    StepSeconds(0.5f);
    UIProbe::Tap(*root.OpenOptionPopup()->_closeButton);
    // Checked before any further step: the action has run once by the time the tap returns, and
    // the popup is expected gone only after the half second below.
    EXPECT_EQ(closed, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(root.OpenOptionPopup(), nullptr);
}

// The open tab is dark and the other one lit, with the same faces as the mission centre's tabs.
TEST_F(OptionPopupTest, TheOpenTabIsDarkAndTheOtherOneLit) {
    LobbySceneUIRoot& root = OpenLobby(Player(2));
    root.AddOptionPopup();
    StepSeconds(0.5f);
    OptionPopup& popup = *root.OpenOptionPopup();
    ResourcePool& pool = ResourcePool::Instance();
    const Sprite* lit = pool.LoadResource<Sprite>("Lobbys/UIs/MissionCenters/MissionCenterInteractableButton");
    const Sprite* dark = pool.LoadResource<Sprite>("Lobbys/UIs/MissionCenters/MissionCenterNotInteractableButton");
    // Checks both tabs on each call, so a switch that darkens one tab without lighting the other
    // fails. The open tab differs in its sprite and in its tint, whose blue falls from 1 to
    // 35/255.
    const auto expectOpen = [&](VexelButton& open, VexelButton& other) {
        EXPECT_EQ(open.GetSprite(), dark) << open.Name();
        EXPECT_FLOAT_EQ(open.GetColor().B, 35 / 255.0f) << open.Name();
        EXPECT_EQ(other.GetSprite(), lit) << other.Name();
        EXPECT_FLOAT_EQ(other.GetColor().B, 1) << other.Name();
    };
    expectOpen(*popup._optionTabButton, *popup._accountTabButton);
    UIProbe::Tap(*popup._accountTabButton);
    expectOpen(*popup._accountTabButton, *popup._optionTabButton);
    // Going back to the first tab shows that the faces follow each switch and are not just set
    // once.
    UIProbe::Tap(*popup._optionTabButton);
    expectOpen(*popup._optionTabButton, *popup._accountTabButton);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {}  // namespace
}  // namespace Vexel
