/*
 * Runs the challenge page, a strip two screens wide with the mode buttons on the left and one
 * mode's group on the right. A tap on a button calls one of the ScrollTo methods, and they all end
 * in SlideTo, which shows the right group, slides the strip and switches the wallet bar; a group's
 * back button returns the same way. RegisterChallengeEntry connects the page to the lobby: locks,
 * badges, popup templates, the way to the disc shop and the page's factory. Initialize has to run
 * before any scrolling, as it creates the strip and the groups.
 */
#include "client/ui/lobby/battle_entry/ChallengePage.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/RewardDisplayerPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/battle_entry/ChapterChallengeGroup.h"
#include "client/ui/lobby/battle_entry/DeployCharactersPopup.h"
#include "client/ui/lobby/battle_entry/DungeonGroup.h"
#include "client/ui/lobby/battle_entry/ModeBadges.h"
#include "client/ui/lobby/battle_entry/QuickEscapePopup.h"
#include "client/ui/lobby/battle_entry/SpaceCoinExchangeShop.h"
#include "client/ui/lobby/battle_entry/SpaceCoinPackages.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/battle_entry/SpecialDefenceAssignmentPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Also the distance of a slide: the strip is 2160 wide and moves 1080 to bring its right half into
// view.
constexpr float ScreenWidth = 1080;
constexpr float ScreenHeight = 1920;

}  // namespace

// The returned header holds only pointers to the two widgets, which are added to the group and
// live as long as it does. The callback is moved into the back button, so the caller need not keep
// it.
ModeGroupHeader AddModeGroupHeader(Widget& group, const std::string& title, std::function<void()> back) {
    ModeGroupHeader header;
    header.TitleText = &AddText(group, "_titleText", title, TitleText());
    header.TitleText->SetSize({800, 110});
    header.TitleText->PinTo(Anchor::Top, {0, -330});
    header.BackButton = &SecondaryButton(group, "_backButton", "<");
    // Without this the button's own minimum size could keep it from shrinking to the size set
    // next.
    header.BackButton->SetMinSize({});
    header.BackButton->SetSize({130, 110});
    header.BackButton->PinTo(Anchor::TopLeft, {30, -330});
    header.BackButton->SetInteractable(true);
    header.BackButton->onClick().Clear();
    header.BackButton->onClick().Add(std::move(back));
    return header;
}

void SelectChallengeButton::Initialize(const std::string& backgroundPath, const std::string& challengeIconPath,
                                       const std::string& nameText, const std::string& descriptionText,
                                       const std::vector<Shared::RewardItemType>& rewardItemTypes,
                                       const std::vector<Shared::PackageBoxId>& packageBoxIds,
                                       std::function<void()> onButtonClick, std::function<bool()> redDotCustomFunc) {
    // The button doubles as the mark of a first call. The widgets are built once, while everything
    // below this block runs on each call, so Initialize can be called again to show another mode.
    if (!_button) {
        SetSize({960, 420});
        _button = &SecondaryButton(*this, "_button");
        _button->StretchOverParent();
        // The mode's picture fills the face inside the button's rim, with its emblem in the corner.
        _background = &_button->AddChild<Image>("_background");
        _background->StretchOverParent(Insets(10));
        // The pictures lie on top of the button, so they must let the input through or a tap on
        // them would not reach it.
        _background->ReceivesInput = false;
        _challengeIcon = &_button->AddChild<Image>("_challengeIcon");
        _challengeIcon->SetSize({130, 130});
        _challengeIcon->PinTo(Anchor::TopLeft, {24, -24});
        _challengeIcon->ReceivesInput = false;
        // Packed closely: a description of two lines and a whole card must stay inside the button.
        auto& column = AddColumn(*_button, "Texts");
        column.EditChildLayout()->Horizontal = Align::Center;
        column.EditChildLayout()->Spacing = 8;
        column.PinTo(Anchor::Center, {0, 0});
        // The name sits on a band as wide as the name itself.
        Widget& nameRow = column.AddChild<Widget>("_nameRow");
        nameRow.SetSize({900, 100});
        _nameBackground = &nameRow.AddChild<Image>("_nameBackground", PillShape(Color{0, 0, 0, 0.45f}));
        _nameBackground->PinTo(Anchor::Center, {0, 0});
        _nameBackground->ReceivesInput = false;
        _nameText = &AddText(nameRow, "_nameText", "", TitleText().OnOneLine());
        _nameText->SetSize({900, 90});
        _nameText->PinTo(Anchor::Center, {0, 0});
        _descriptionText = &AddText(column, "_descriptionText", "", BodyText().Tinted(Colors::TextDim));
        _descriptionText->SetSize({900, 100});
        _rewardsBackground = &AddRow(column, "_rewardsBackground");
        // Added to the whole widget after the button, so the cover lies over the button and its
        // texts. It stays hidden until SetLocked shows it.
        _lockedImage = &AddPanel(*this, "_lockedImage");
        _lockedImage->StretchOverParent();
        _lockedText = &AddText(*_lockedImage, "_lockedText", "", HeadingText());
        _lockedText->StretchOverParent();
        _lockedImage->SetActive(false);
        // The badge asks the member through this lambda and does not hold the function itself.
        // That is why a later Initialize can replace the function without a new badge; with no
        // function set the answer is false and no dot shows.
        _redDot = &AddBadge(*this, [this] { return _redDotCustomFunc && _redDotCustomFunc(); });
    }
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(backgroundPath));
    _challengeIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(challengeIconPath));
    _nameText->SetText(nameText);
    // Measured after the name is set, since the width depends on the text: a name 400 wide gets a
    // band of 450, 25 to spare on each side.
    _nameBackground->SetSize({_nameText->PreferredWidth() + 50, 100});
    _descriptionText->SetText(descriptionText);
    // Cards of an earlier call go back to the pool first, or the row would show the old rewards
    // beside the new ones.
    ReturnCards();
    for (const Shared::RewardItemType type : rewardItemTypes) {
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetParent(_rewardsBackground, Keep::Local);
        // A pooled card may still carry the scale of the place that used it last, so it is reset
        // after the card joins this row.
        card.SetLocalScale(1);
        card.Initialize(type, 1);
        _rewardItemCards.push_back(&card);
    }
    // Boxes come after the plain rewards in the row. They use the same card template and the same
    // list, so ReturnCards can hand back both kinds alike.
    for (const Shared::PackageBoxId box : packageBoxIds) {
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetParent(_rewardsBackground, Keep::Local);
        card.SetLocalScale(1);
        card.InitializeForPackageBox(box, 1);
        _rewardItemCards.push_back(&card);
    }
    _button->SetInteractable(true);
    // Drops the handler of an earlier call, so that one tap opens one mode.
    _button->onClick().Clear();
    _button->onClick().Add(std::move(onButtonClick));
    _redDotCustomFunc = std::move(redDotCustomFunc);
}

// Emptying the list belongs to the return: a card left in it would be put back a second time by
// the next call, while it may already be in use elsewhere.
void SelectChallengeButton::ReturnCards() {
    for (RewardItemCard* card : _rewardItemCards)
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, card);
    _rewardItemCards.clear();
}

// Needs Initialize to have run, since the widgets do not exist before it. On unlocking, the old
// text stays in place but is hidden along with the cover, so callers may pass any text then.
void SelectChallengeButton::SetLocked(bool locked, const std::string& lockedText) {
    _button->SetEnabled(!locked);
    _lockedImage->SetActive(locked);
    if (locked)
        _lockedText->SetText(lockedText);
}

// Builds the whole page up front, with the three mode groups in the same place on the right half.
// They are hidden at first, and SlideTo decides which one is seen.
void ChallengePage::Initialize(LobbySceneUIRoot& root) {
    _root = &root;
    StretchOverParent();
    // Two screens side by side: the selection on the left, the chosen mode's group on the right.
    _challengeGroups = &AddChild<Widget>("_challengeGroups");
    _challengeGroups->SetSize({ScreenWidth * 2, ScreenHeight});
    _challengeGroups->PinTo(Anchor::Left, {0, 0});

    _selectChallengeGroup = &AddColumn(*_challengeGroups, "_selectChallengeGroup");
    _selectChallengeGroup->EditChildLayout()->Horizontal = Align::Center;
    _selectChallengeGroup->EditChildLayout()->Vertical = Align::Center;
    _selectChallengeGroup->EditChildLayout()->Spacing = 40;
    _selectChallengeGroup->SetSize({ScreenWidth, ScreenHeight});
    _selectChallengeGroup->PinTo(Anchor::Left, {0, -60});
    _chapterChallengeButton = &_selectChallengeGroup->AddChild<SelectChallengeButton>("_chapterChallengeButton");
    // The callbacks capture the page and read the player data through _root when they are called,
    // so the red dot follows later changes to the player.
    _chapterChallengeButton->Initialize(
        "Lobbys/UIs/ChallengePages/ChapterChallengeBackground", "Lobbys/UIs/ChallengePages/ChapterChallengeIcon",
        Localize("UI_CHAPTER_CHALLENGE_NAME"), Localize("UI_CHAPTER_CHALLENGE_DESCRIPTION"),
        {Shared::RewardItemType::Gem, Shared::RewardItemType::SpecialDNA}, {},
        [this] { ScrollToChapterChallengeGroup(true); },
        [this] { return CheckChapterChallengeGroupRedDotStatus(_root->PlayerData()); });

    _spaceDefenceButton = &_selectChallengeGroup->AddChild<SelectChallengeButton>("_spaceDefenceButton");
    // One item type and one package box give this button two cards, the star candy first.
    _spaceDefenceButton->Initialize(
        "Lobbys/UIs/ChallengePages/SpaceDefenceBackground", "Lobbys/UIs/ChallengePages/SpaceDefenceIcon",
        Localize("UI_SPACE_DEFENCE_NAME"), Localize("UI_SPACE_DEFENCE_DESCRIPTION"),
        {Shared::RewardItemType::StarCandy}, {Shared::PackageBoxId::EpicEquipmentRandomBox},
        [this] { ScrollToSpaceDefenceGroup(true); },
        [this] { return CheckSpaceDefenceGroupRedDotStatus(_root->PlayerData()); });

    _dungeonButton = &_selectChallengeGroup->AddChild<SelectChallengeButton>("_dungeonButton");
    _dungeonButton->Initialize(
        "Lobbys/UIs/ChallengePages/DungeonBackground", "Lobbys/UIs/ChallengePages/DungeonIcon",
        Localize("UI_DUNGEON_NAME"), Localize("UI_DUNGEON_DESCRIPTION"),
        {Shared::RewardItemType::StarCandy, Shared::RewardItemType::Gem, Shared::RewardItemType::EnergyCore}, {},
        [this] { ScrollToDungeonGroup(true); },
        [this] { return CheckDungeonGroupRedDotStatus(_root->Locker(), _root->MutablePlayerData()); });

    _chapterChallengeGroup = &_challengeGroups->AddChild<ChapterChallengeGroup>("_chapterChallengeGroup");
    _chapterChallengeGroup->SetSize({ScreenWidth, ScreenHeight});
    _chapterChallengeGroup->PinTo(Anchor::Right, {0, 0});
    _chapterChallengeGroup->Initialize(root, [this] { ScrollToSelectChallengeGroup(true); });
    _chapterChallengeGroup->SetActive(false);

    // The group works on the cached player's discs, which the disc shop changes in place.
    Shared::UserGameData* cached = GameClient::CachedPlayerData();
    // Without a cached player, as in a preview, the page keeps its own copy of the discs. It is a
    // member, not a local, because the dungeon group goes on working with it after Initialize
    // returns. With a cached player no copy is made, so purchases in the shop are seen by the
    // group.
    _dungeonDiscs = cached ? nullptr : std::make_unique<Shared::HologramDiscData>(root.PlayerData().HologramDiscData);
    _spaceDefenceGroup = &_challengeGroups->AddChild<SpaceDefenceGroup>("_spaceDefenceGroup");
    _spaceDefenceGroup->SetSize({ScreenWidth, ScreenHeight});
    _spaceDefenceGroup->PinTo(Anchor::Right, {0, 0});
    _spaceDefenceGroup->Initialize(root, [this] { ScrollToSelectChallengeGroup(true); });
    _spaceDefenceGroup->SetActive(false);

    _dungeonGroup = &_challengeGroups->AddChild<DungeonGroup>("_dungeonGroup");
    _dungeonGroup->SetSize({ScreenWidth, ScreenHeight});
    _dungeonGroup->PinTo(Anchor::Right, {0, 0});
    _dungeonGroup->Initialize(
        root, [this] { ScrollToSelectChallengeGroup(true); }, cached ? cached->HologramDiscData : *_dungeonDiscs);
    _dungeonGroup->SetActive(false);
}

// Opening the page starts at the selection, without a slide. If the selection is already current,
// SlideTo returns at once.
void ChallengePage::OnPageOpened(LobbySceneUIRoot&, int) {
    ScrollToSelectChallengeGroup(false);
}

// Brings the player back to the mode they played. Other stage types leave the page where it is.
void ChallengePage::OnReturnedFromStage(Shared::StageType stageType) {
    if (stageType == Shared::StageType::Defence)
        ScrollToSpaceDefenceGroup(false);
    else if (stageType == Shared::StageType::Dungeon)
        ScrollToDungeonGroup(false);
}

// The mode's group takes the right screen, and the strip slides one screen to show it.
void ChallengePage::SlideTo(Group group, Widget* modeGroup, bool withAnimation) {
    // A repeated request for the current group changes nothing: no new slide, no second OnSelected
    // and no wallet update.
    if (_currentGroup == group)
        return;
    _currentGroup = group;
    _chapterChallengeGroup->SetActiveChapterChallengeBar(group == Group::ChapterChallengeGroup);
    // Null on the way back to the selection. The mode's group then stays active, so it remains
    // visible while it slides out and the right half does not go blank.
    if (modeGroup) {
        _chapterChallengeGroup->SetActive(modeGroup == _chapterChallengeGroup);
        _dungeonGroup->SetActive(modeGroup == _dungeonGroup);
        _spaceDefenceGroup->SetActive(modeGroup == _spaceDefenceGroup);
        modeGroup->SetActive(true);
    }
    // The strip is pinned by its left edge, so 0 shows the left screen and -1080 the right one.
    const float target = group == Group::SelectChallengeGroup ? 0 : -ScreenWidth;
    Widget& strip = *_challengeGroups;
    // An earlier slide may still be running, and two tweens would both write the strip's position.
    // The new one starts from where the strip is now: a slide stopped at -400 goes back to 0
    // without a jump.
    Tweens::Kill(strip);
    Tween slide =
        Tweens::Value(strip, strip.AnchoredPosition().X, target, withAnimation ? SlideSeconds : 0, [&strip](float x) {
            strip.SetAnchoredPosition({x, 0});
        });
    // Waits for the end of the slide, so the group's own reaction does not run while it is still
    // moving in.
    if (group == Group::SpaceDefenceGroup)
        slide.OnComplete([this] { _spaceDefenceGroup->OnSelected(); });
    // The wallet bar changes at once and does not wait for the slide. The selection and the
    // chapter challenges share the default mode.
    LobbyWalletBarGroup& wallet = _root->WalletBarGroup();
    if (group == Group::SpaceDefenceGroup)
        wallet.SetSpaceDefenceGroupMode();
    else if (group == Group::DungeonGroup)
        wallet.SetDungeonGroupMode();
    else
        wallet.SetDefaultMode();
}

void ChallengePage::ScrollToSelectChallengeGroup(bool withAnimation) {
    // No mode's group is passed, so SlideTo leaves the active states of the groups alone.
    SlideTo(Group::SelectChallengeGroup, nullptr, withAnimation);
}

void ChallengePage::ScrollToChapterChallengeGroup(bool withAnimation) {
    SlideTo(Group::ChapterChallengeGroup, _chapterChallengeGroup, withAnimation);
}

void ChallengePage::ScrollToSpaceDefenceGroup(bool withAnimation) {
    SlideTo(Group::SpaceDefenceGroup, _spaceDefenceGroup, withAnimation);
}

void ChallengePage::ScrollToDungeonGroup(bool withAnimation) {
    SlideTo(Group::DungeonGroup, _dungeonGroup, withAnimation);
}

namespace {

ChallengePage* ChallengePageOf(LobbySceneUIRoot& root) {
    // A null page stays null through the cast, so callers test the result before using it.
    return static_cast<ChallengePage*>(root.PageOf(LobbyPageType::ChallengePage));
}

// A mode's entry on the selection group takes no tap while its content is locked, and says why.
ContentLook ModeEntryLook(Shared::ContentType type, SelectChallengeButton* ChallengePage::*button) {
    // The member pointer lets one function serve several buttons. Type and button are captured by
    // value, because the returned callback runs long after this call has ended.
    return [type, button](LobbySceneUIRoot& root, bool unlocked) {
        if (ChallengePage* page = ChallengePageOf(root)) {
            // A content type without a row in the lock table gets an empty description, but the
            // button is still locked or unlocked as told.
            const auto* row = Shared::StaticDataRepository::Instance().ContentLocks().Get(type);
            (page->*button)->SetLocked(!unlocked, row ? row->ContentLockedDescription : std::string());
        }
    };
}

// The unlocked content's icon flies to the challenge button's icon, or to that of the mode it opens.
ContentIcon ChallengeNavigationIcon(Image* (NavigationBarGroup::*target)() const = nullptr) {
    // The target is looked up when the callback runs, not at registration, when no navigation bar
    // is at hand. Without a target function the icon flies to the challenge page's own button.
    return {.Picture = "Lobbys/UIs/NavigationBar/Challenge_Icon",
            .Target = [target](LobbySceneUIRoot& root) -> Widget* {
                const NavigationBarGroup& bar = root.NavigationBar();
                return target ? (bar.*target)() : bar.IconTargetOf(LobbyPageType::ChallengePage);
            }};
}

}  // namespace

// Meant to be called once per feature registry and pool, before the lobby opens any of these
// screens. The callbacks receive the root when they run and keep no pointer to a page, so they
// also work while the page has not been created.
void RegisterChallengeEntry(LobbyFeatures& features, ResourcePool& pool) {
    features.RegisterContentLook(
        Shared::ContentType::Challenge,
        [](LobbySceneUIRoot& root, bool unlocked) {
            // The bar may have no button for this page, and then there is nothing to lock.
            VexelButton* button = root.NavigationBar().ButtonOf(LobbyPageType::ChallengePage);
            if (!button)
                return;
            ShowNavigationLock(*button, !unlocked);
        },
        ChallengeNavigationIcon());
    // Asked for the whole page, so the navigation button can show a dot while the selection with
    // its own dots is out of sight.
    features.RegisterNavigationBadge(LobbyPageType::ChallengePage, [](LobbySceneUIRoot& root) {
        return CheckChallengeNavigationRedDotStatus(root.Locker(), root.MutablePlayerData()) ? RedDotStatus::Updated
                                                                                             : RedDotStatus::None;
    });
    // The modes of the challenge page are reached through its button on the navigation bar.
    features.RegisterContentLook(Shared::ContentType::SpaceDefence,
                                 ModeEntryLook(Shared::ContentType::SpaceDefence, &ChallengePage::_spaceDefenceButton),
                                 ChallengeNavigationIcon(&NavigationBarGroup::SpaceDefenceIconTarget));
    features.RegisterContentLook(Shared::ContentType::Dungeon,
                                 ModeEntryLook(Shared::ContentType::Dungeon, &ChallengePage::_dungeonButton),
                                 ChallengeNavigationIcon(&NavigationBarGroup::DungeonIconTarget));
    // Ties each template path to the class to create for it.
    pool.RegisterTemplate<SpaceCoinExchangeShopPopup>(SpaceCoinExchangeShopPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ConvertTemporarySpaceCoinPopup>(ConvertTemporarySpaceCoinPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<DeployCharactersPopup>(DeployCharactersPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<SelectSpecialDefenceAssignmentPopup>(SelectSpecialDefenceAssignmentPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<HologramDiscShopPopup>(HologramDiscShopPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<QuickEscapePopup>(QuickEscapePopup::TEMPLATE_PATH);
    pool.RegisterTemplate<SpaceCoinPackageItem>(SpaceCoinPackageItem::TEMPLATE_PATH);
    pool.RegisterTemplate<SpaceCoinPackageIAPProduct>(SpaceCoinPackageIAPProduct::TEMPLATE_PATH);
    pool.RegisterTemplate<ChapterChallengeDetailPopup>(ChapterChallengeDetailPopup::TEMPLATE_PATH);
    pool.RegisterTemplate<ChapterChallengeCharacterQuickSelectPopup>(
        ChapterChallengeCharacterQuickSelectPopup::TEMPLATE_PATH);
    features.RegisterGoToContent(GoToContentType::HologramDiscShop, [](LobbySceneUIRoot& root) {
        Shared::UserGameData* data = GameClient::CachedPlayerData();
        BasePopup::CloseRequester close;
        // Tested before the popup is added, so that no empty shop is left open when there is no
        // player to sell to.
        if (!data)
            return;
        auto* shop = root.AddPopupOfKind<HologramDiscShopPopup>(HologramDiscShopPopup::Kind, close);
        if (!shop)
            return;
        // Once the shop closes, the dungeon's enter button takes the discs bought.
        shop->Initialize(
            root,
            [&root, close](bool skipAnimation) {
                // The requester is captured by value, as the local one is gone by the time the
                // shop closes. The button is refreshed after the close request, and only if the
                // page exists.
                close(skipAnimation);
                if (ChallengePage* page = ChallengePageOf(root))
                    page->GetDungeonGroup().UpdateEnterButtonValidity();
            },
            data->HologramDiscData);
    });
    features.RegisterPage(LobbyPageType::ChallengePage, [](LobbySceneUIRoot& root, Widget& parent) -> LobbyPage& {
        auto& page = parent.AddChild<ChallengePage>("_challengePage");
        // The page must be initialized before it is returned, because opening it scrolls at once
        // and uses the strip and the groups.
        page.Initialize(root);
        return page;
    });
}

}  // namespace Vexel
