#include "client/ui/lobby/shell/MainLobbyPage.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

void MainLobbyPage::Initialize(LobbySceneUIRoot& root) {
    StretchOverParent();
    // Narrow enough that the buttons on either side stand clear of it.
    auto& card = ScreenKit::PopupPanel(*this, "ChapterPanel", 800);
    card.ChildLayout = {
        .Kind = LayoutKind::Column, .Spacing = Theme::Spacing, .Padding = Theme::Padding, .Horizontal = Align::Center};
    card.PinTo(Anchor::Center, {0, 160});
    _chapterNumberText =
        &Theme::AddText(card, "_chapterNumberText", "", Theme::HeadingText().Tinted(Theme::Colors::Gold));
    _chapterButton = &ScreenKit::SecondaryButton(card, "_chapterButton");
    _chapterButton->SetSize({700, 300});
    _chapterNameText = _chapterButton->ButtonText();
    _chapterNameText->SetStyle(Theme::TitleText());
    _chapterNameText->SetName("_chapterNameText");
    _chapterRecordText =
        &Theme::AddText(card, "_chapterRecordText", "", Theme::BodyText().Tinted(Theme::Colors::TextDim));
    _chapterRecordText->SetSize({700, 70});

    _prevChapterButton = &ScreenKit::SecondaryButton(*this, "_prevChapterButton", "<");
    _prevChapterButton->MinSize = {};
    _prevChapterButton->SetSize({110, 160});
    _prevChapterButton->PinTo(Anchor::Left, {20, 160});
    _nextChapterButton = &ScreenKit::SecondaryButton(*this, "_nextChapterButton", ">");
    _nextChapterButton->MinSize = {};
    _nextChapterButton->SetSize({110, 160});
    _nextChapterButton->PinTo(Anchor::Right, {-20, 160});

    _menuButton = &ScreenKit::SecondaryButton(*this, "_menuButton", "≡");
    _menuButton->MinSize = {};
    _menuButton->SetSize({110, 110});
    _menuButton->PinTo(Anchor::TopRight, {-20, -330});
    _menuButton->onClick().Clear();
    _menuButton->onClick().Add([&root] { root.AddOptionPopup(); });
    // What waits behind the menu: a mail to complete, or a guest account without a recovery e-mail.
    AddBadge(*_menuButton, [&root] {
        return (root.Mails() && root.Mails()->HasAnyUncompletedMails()) ||
               CheckRecoveryEmailRedDot(GameClient::CachedPlayerData()) != RedDotStatus::None;
    });

    _mailBoxButton = &ScreenKit::SecondaryButton(*this, "_mailBoxButton", "✉");
    _mailBoxButton->MinSize = {};
    _mailBoxButton->SetSize({110, 110});
    _mailBoxButton->PinTo(Anchor::TopRight, {-20, -470});
    _mailBoxButton->onClick().Clear();
    _mailBoxButton->onClick().Add([&root] { root.AddMailBoxPopup(); });
    // Lit while a mail of the open mailbox waits to be completed.
    auto& mailBadge = _mailBoxButton->AddChild<CustomFuncRedDotSensor>("_redDotSensor");
    mailBadge.PinTo(Anchor::TopRight, {-6, -6});
    mailBadge.Initialize([&root] {
        return root.Locker().IsUnlocked(Shared::ContentType::MailBox) && root.Mails() &&
               root.Mails()->HasAnyUncompletedMails();
    });

    _buttonRow = &Theme::AddColumn(*this, "_buttonRow");
    _buttonRow->ChildLayout.Horizontal = Align::Center;
    _buttonRow->PinTo(Anchor::Bottom, {0, NavigationBarHeight + 140});

    _unlimitedStaminaEventButton = &AddChild<UnlimitedStaminaEventButton>("_unlimitedStaminaEventButton");
    _unlimitedStaminaEventButton->PinTo(Anchor::Bottom);
    const Shared::UserGameData& data = root.PlayerData();
    _unlimitedStaminaEventButton->Initialize(data.UnlimitedStaminaEventStatusData, data.ClearedHighestChapter);

    _chapterButton->onClick().Clear();
    _chapterButton->onClick().Add([&root] { root.ChangeToBattlePage(); });
    _prevChapterButton->onClick().Clear();
    _prevChapterButton->onClick().Add(
        [&root] { root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() - 1); });
    _nextChapterButton->onClick().Clear();
    _nextChapterButton->onClick().Add(
        [&root] { root.ChangeToBattlePageWithSelectedChapterTransition(root.SeletedChapterNumber() + 1); });
}

void MainLobbyPage::ShowChapter(int chapterNumber) {
    const auto* chapter = Shared::StaticDataRepository::Instance().Chapters().FindChapter(chapterNumber);
    if (!chapter)
        throw LogicErrorException(
            Format("The lobby shows chapter {0}, which is not in the static data.", chapterNumber));
    _chapterNumberText->SetText(Localize("UI_CHAPTER_NUMBER_LABEL", chapterNumber));
    _chapterNameText->SetText(chapter->ChapterName);
    _prevChapterButton->SetActive(chapterNumber > 1);
    _nextChapterButton->SetActive(chapterNumber < FinalChapterNumber());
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

}  // namespace Vexel
