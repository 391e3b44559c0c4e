/*
 * Builds and refreshes the lobby's standing bars: the wallet with its counters, the player's name,
 * level and portrait, and the navigation bar. The wallet creates all its counters once, and the
 * mode methods then merely choose which pills are visible and at what height, while `UpdateLogic`
 * writes fresh amounts into shown and hidden ones alike. The navigation bar builds one button per
 * page that the lobby offers, and a tap passes the content lock before it asks the root to change
 * the page. Selecting a page there changes just the buttons' look and animation, not the page
 * itself.
 */
#include "client/ui/lobby/shell/LobbyBars.h"

#include <algorithm>
#include <limits>

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Vexel {

namespace {

// Three counters take 900 of the bar's 1040, which leaves 140 for the gaps between them. No mode
// of the wallet shows more than three at once.
constexpr float CounterWidth = 300;
constexpr float BarWidth = 1040;
constexpr float ExpBarWidth = 420;

// A pill with the resource's icon at its left and its amount beside it.
Label& Counter(Widget& row, std::string name, Color tint, const char* icon) {
    auto& pill = Theme::AddPanel(row, name + "Group");
    pill.SetSize({CounterWidth, 96});
    // The icon's name is the label's with its ending replaced: "_gemAmountText" becomes
    // "_gemIcon". The name must therefore end in "AmountText"; one shorter than those ten
    // characters would make the length wrap around.
    auto& picture = pill.AddChild<Image>(name.substr(0, name.size() - std::string_view("AmountText").size()) + "Icon");
    picture.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    picture.SetSize({60, 60});
    picture.PinTo(Anchor::Left, {14, 0});
    picture.ReceivesInput = false;
    // The name is moved here, so both uses of it above have to come first.
    auto& text = Theme::AddText(pill, std::move(name), "", Theme::NumberText().Tinted(tint).OnOneLine());
    text.StretchOverParent(Insets(70, 0, 8, 0));
    return text;
}

// The caption of each page's button on the navigation bar.
const char* NavigationCaption(LobbyPageType page) {
    switch (page) {
        case LobbyPageType::ShopPage: return "UI_CONTENT_SHOP";
        case LobbyPageType::AvatarPage: return "UI_CONTENT_AVATAR";
        case LobbyPageType::MainLobbyPage: return "UI_CONTENT_CONQUEST";
        case LobbyPageType::ChallengePage: return "UI_CONTENT_CHALLENGE";
        case LobbyPageType::EvolutionPage: return "UI_CONTENT_EVOLUTION";
        // The battle page has no button on the bar, so its null caption is not asked for by
        // `NavigationBarGroup::Initialize`.
        case LobbyPageType::BattlePage: break;
    }
    return nullptr;
}

// The content that gates a page of the navigation bar.
std::optional<Shared::ContentType> ContentOfPage(LobbyPageType page) {
    switch (page) {
        case LobbyPageType::ShopPage: return Shared::ContentType::Shop;
        case LobbyPageType::AvatarPage: return Shared::ContentType::Avatar;
        case LobbyPageType::ChallengePage: return Shared::ContentType::Challenge;
        case LobbyPageType::EvolutionPage: return Shared::ContentType::Evolution;
        // The main page is gated by no content, so its button skips the lock check and can be used
        // at any time.
        case LobbyPageType::MainLobbyPage:
        case LobbyPageType::BattlePage: break;
    }
    return std::nullopt;
}

}  // namespace

LobbyWalletBarGroup::LobbyWalletBarGroup() {
    SetSize({BarWidth, 150});
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = Theme::Spacing, .Horizontal = Align::Center});
    _staminaAmountText = &Counter(*this, "_staminaAmountText", Theme::Colors::Positive, "Commons/Icon/Stamina_Icon");
    // `Counter` returns the label; its parent is the pill, and that is where extras such as the
    // fill and the recovery time have to hang so that they are hidden together with the counter.
    auto& staminaGroup = static_cast<Widget&>(*_staminaAmountText->Parent());
    _staminaFillImage = &staminaGroup.AddChild<Image>("_staminaFillImage", Theme::PillShape(Theme::Colors::Positive));
    _staminaFillImage->SetIgnoresLayout(true);
    _staminaFillImage->PinTo(Anchor::BottomLeft, {12, 8});
    _staminaRecoveryTime = &Theme::AddText(staminaGroup, "_staminaRecoveryTime", "",
                                           Theme::CaptionText().Tinted(Theme::Colors::TextDim).OnOneLine());
    _staminaRecoveryTime->SetIgnoresLayout(true);
    _staminaRecoveryTime->SetSize({CounterWidth, 44});
    // The offset of -40 lets the time hang below the pill instead of covering the amount.
    _staminaRecoveryTime->PinTo(Anchor::Bottom, {0, -40});
    _gemAmountText = &Counter(*this, "_gemAmountText", Theme::Colors::Gem, "Commons/Icon/Gem_Icon");
    _goldAmountText = &Counter(*this, "_goldAmountText", Theme::Colors::Gold, "Commons/Icon/Gold_Icon");
    _rocketFuelAmountText =
        &Counter(*this, "_rocketFuelAmountText", Theme::Colors::Primary, "Commons/Icon/RocketFuelIcon");
    _temporarySpaceCoinAmountText =
        &Counter(*this, "_temporarySpaceCoinAmountText", Theme::Colors::Gem, "Commons/Icon/TemporarySpaceCoinIcon");
    auto& coinGroup = static_cast<Widget&>(*_temporarySpaceCoinAmountText->Parent());
    _temporarySpaceCoinRemainingTimeText =
        &Theme::AddText(coinGroup, "_temporarySpaceCoinRemainingTimeText", "",
                        Theme::CaptionText().Tinted(Theme::Colors::TextDim).OnOneLine());
    _temporarySpaceCoinRemainingTimeText->SetIgnoresLayout(true);
    _temporarySpaceCoinRemainingTimeText->SetSize({CounterWidth, 44});
    _temporarySpaceCoinRemainingTimeText->PinTo(Anchor::Bottom, {0, -40});
    _permanentSpaceCoinAmountText =
        &Counter(*this, "_permanentSpaceCoinAmountText", Theme::Colors::Gold, "Commons/Icon/PermanentSpaceCoinIcon");
    _hologramDiscAmountText =
        &Counter(*this, "_hologramDiscAmountText", Theme::Colors::Secondary, "Commons/Icon/HologramDiscIcon");
    _energyCoreAmountText =
        &Counter(*this, "_energyCoreAmountText", Theme::Colors::Positive, "Commons/Icon/EnergyCoreIcon");
    _heroElementAmountText =
        &Counter(*this, "_heroElementAmountText", Theme::Colors::Primary, "Commons/Icon/CharacterTicketIcon");
    _subHeroElementAmountText =
        &Counter(*this, "_subHeroElementAmountText", Theme::Colors::Secondary, "Commons/Icon/SubCharacterTicketIcon");
    _specialDNAAmountText =
        &Counter(*this, "_specialDNAAmountText", Theme::Colors::Positive, "Commons/Icon/SpecialDNAIcon");
    // The array's index is taken as the slot's numeric value, here and in `UpdateLogic` and
    // `SetAvatarPageEquipmentMode`. The slots must therefore run from 0 without gaps and in the
    // array's length.
    for (int slot = 0; slot < std::ssize(_equipmentElementAmountTexts); ++slot) {
        const auto equipmentSlot = static_cast<Shared::EquipmentSlot>(slot);
        _equipmentElementAmountTexts[slot] =
            &Counter(*this, "_equipmentElement" + EnumName(equipmentSlot) + "AmountText", Theme::Colors::Text,
                     IconPathExtensions::TicketIconPath(equipmentSlot).c_str());
    }
    // Hides the counters that the default mode does not use, so the bar does not start with every
    // pill in its row.
    SetDefaultMode();
}

// Shows exactly the given counters and hides the rest by switching their pills, so each mode needs
// to name just what it wants. A new counter has to be added to this list as well, or no mode would
// hide it. The order on screen stays that of creation, whatever the order of the arguments.
void LobbyWalletBarGroup::ShowGroups(std::initializer_list<const Label*> shown) {
    std::vector<Label*> counters{_staminaAmountText,
                                 _gemAmountText,
                                 _goldAmountText,
                                 _rocketFuelAmountText,
                                 _temporarySpaceCoinAmountText,
                                 _permanentSpaceCoinAmountText,
                                 _hologramDiscAmountText,
                                 _energyCoreAmountText,
                                 _heroElementAmountText,
                                 _subHeroElementAmountText,
                                 _specialDNAAmountText};
    counters.insert(counters.end(), _equipmentElementAmountTexts.begin(), _equipmentElementAmountTexts.end());
    for (Label* counter : counters)
        counter->Parent()->SetActive(std::ranges::find(shown, counter) != shown.end());
}

// The avatar page hides the user's bar, so its wallet takes that place.
void LobbyWalletBarGroup::PlaceAt(float anchoredY) {
    // Without a parent there is nothing to pin to, so a mode set that early changes the visible
    // counters and leaves the position alone.
    if (ParentWidget())
        PinTo(Anchor::Top, {0, anchoredY});
}

void LobbyWalletBarGroup::SetDefaultMode() {
    PlaceAt(DefaultY);
    ShowGroups({_gemAmountText, _goldAmountText, _staminaAmountText});
}

void LobbyWalletBarGroup::SetSpaceDefenceGroupMode() {
    PlaceAt(DefaultY);
    ShowGroups({_rocketFuelAmountText, _temporarySpaceCoinAmountText, _permanentSpaceCoinAmountText});
}

void LobbyWalletBarGroup::SetDungeonGroupMode() {
    PlaceAt(DefaultY);
    ShowGroups({_hologramDiscAmountText, _energyCoreAmountText});
}

void LobbyWalletBarGroup::SetEvolutionPageMode() {
    PlaceAt(DefaultY);
    ShowGroups({_gemAmountText, _goldAmountText, _specialDNAAmountText});
}

void LobbyWalletBarGroup::SetAvatarPageCharacterMode(bool showMainHeroElement) {
    // Remembered for `SetAvatarPageEquipmentMode`, which falls back to the same hero counter when
    // no single slot is chosen.
    _showsMainHeroElement = showMainHeroElement;
    PlaceAt(AvatarPageY);
    ShowGroups({_goldAmountText, showMainHeroElement ? _heroElementAmountText : _subHeroElementAmountText});
}

void LobbyWalletBarGroup::SetAvatarPageEquipmentMode(Shared::EquipmentSlot targetSlot) {
    PlaceAt(AvatarPageY);
    // One slot's list shows only that slot's scrolls; the list of every slot shows the hero's elixir instead.
    const int slot = static_cast<int>(targetSlot);
    // A value outside the array, on either side, means that no single slot is chosen. The check
    // also keeps the index below within its bounds.
    if (slot < 0 || slot >= std::ssize(_equipmentElementAmountTexts))
        ShowGroups({_goldAmountText, _showsMainHeroElement ? _heroElementAmountText : _subHeroElementAmountText});
    else
        ShowGroups({_goldAmountText, _equipmentElementAmountTexts[slot]});
}

// Lays a button over the whole pill of each counter that has a shop, so a tap anywhere on it leads
// there. Every call adds new buttons, so it should run once per wallet. Each listener holds its
// own copy of `goTo`, and the caller's function need not live on; whatever that function refers to
// must.
void LobbyWalletBarGroup::BindShopButtons(const std::function<void(GoToContentType)>& goTo) {
    const auto bind = [&](Label& counter, std::string name, GoToContentType type) {
        auto& button = static_cast<Widget*>(counter.Parent())->AddChild<Button>(std::move(name));
        button.StretchOverParent();
        button.SetOnClick([goTo, type] { goTo(type); });
        return &button;
    };
    _gemShopButton = bind(*_gemAmountText, "_gemShopButton", GoToContentType::GemShop);
    _goldShopButton = bind(*_goldAmountText, "_goldShopButton", GoToContentType::GoldShop);
    _staminaShopButton = bind(*_staminaAmountText, "_staminaShopButton", GoToContentType::StaminaShop);
    _rocketFuelShopButton = bind(*_rocketFuelAmountText, "_rocketFuelShopButton", GoToContentType::RocketFuelShop);
    _hologramDiscShopButton =
        bind(*_hologramDiscAmountText, "_hologramDiscShopButton", GoToContentType::HologramDiscShop);
}

// Writes all the counters, hidden ones included, so a change of mode shows current amounts without
// a refresh of its own. The record is not constant because the hologram discs are refilled in it.
void LobbyWalletBarGroup::UpdateLogic(Shared::UserGameData& data, DateTime utcNow) {
    _goldAmountText->SetText(Shared::NumericText::ToShortNumericText(data.Gold));
    _gemAmountText->SetText(GemAmountText(data.GetTotalGemAmount()));
    _specialDNAAmountText->SetText(Shared::NumericText::ToShortNumericText(data.SpecialDNA));
    const StaminaDisplay stamina = DescribeStamina(data, utcNow);
    _staminaAmountText->SetText(stamina.Amount);
    // An empty text means that stamina is full or does not recover by time, and the line below the
    // pill disappears.
    _staminaRecoveryTime->SetActive(!stamina.RecoveryTime.empty());
    _staminaRecoveryTime->SetText(stamina.RecoveryTime);
    // The pill's 300 less 12 at each side gives 276 at full stamina; half full it is 138 wide.
    _staminaFillImage->SetSize({(CounterWidth - 24) * stamina.Fill, 10});
    // Fuel that has come due counts at once; the screens that spend it write it into the record.
    Shared::RocketFuelData fuel = data.RocketFuelData;
    // This works on the local copy, so the record's fuel stays as it was and repeated refreshes
    // add nothing to it.
    fuel.CheckAndUpdateFuels(utcNow, data.Subscriptions);
    _rocketFuelAmountText->SetText(
        Format("{0} / {1}", fuel.RocketFuels, Shared::RocketFuelData::GetMaxRocketFuels(utcNow, data.Subscriptions)));
    _temporarySpaceCoinAmountText->SetText(GemAmountText(data.TemporarySpaceCoin));
    _temporarySpaceCoinRemainingTimeText->SetText(TemporarySpaceCoinRemainingTimeText(data, utcNow));
    _permanentSpaceCoinAmountText->SetText(GemAmountText(data.PermanentSpaceCoin));
    _energyCoreAmountText->SetText(GemAmountText(data.EnergyCore));
    _heroElementAmountText->SetText(Shared::NumericText::ToShortNumericText(data.HeroElement));
    _subHeroElementAmountText->SetText(Shared::NumericText::ToShortNumericText(data.SubHeroElement));
    for (int slot = 0; slot < std::ssize(_equipmentElementAmountTexts); ++slot)
        _equipmentElementAmountTexts[slot]->SetText(Shared::NumericText::ToShortNumericText(
            data.GetEquipmentElementAmount(static_cast<Shared::EquipmentSlot>(slot))));
    // Unlike the fuel above, a refill that is due is applied to the player's record itself, before
    // the number is read from it.
    data.HologramDiscData.CheckAndRefillChances(utcNow);
    _hologramDiscAmountText->SetText(
        Format("{0} / {1}", data.HologramDiscData.HologramDiscs, Shared::GameConstants::HOLOGRAM_DISC_REFILL_AMOUNT));
}

// Shows zero hours and minutes when no exchange shop is running, when the player's shop status is
// due for a reset, or when the time is up. Above one day the minutes give way to days and hours.
std::string TemporarySpaceCoinRemainingTimeText(const Shared::UserGameData& data, DateTime utcNow) {
    const auto* schedule =
        Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(
            utcNow);
    // The schedule may be null, so the difference is taken only when there is one; the zero span
    // stands in until the test below returns.
    const TimeSpan remaining = schedule ? schedule->EndAt - utcNow : TimeSpan();
    if (!schedule || data.SpaceCoinExchangeShopStatusData.IsResetRequired(utcNow) || remaining <= TimeSpan())
        return Localize("UI_TIMESPAN_FORMAT_HOURS_MINUTES", 0, 0);
    if (remaining > LobbyWalletBarGroup::ONE_DAY)
        return Localize("UI_TIMESPAN_FORMAT_DAYS_HOURS", remaining.Days(), remaining.Hours());
    return Localize("UI_TIMESPAN_FORMAT_HOURS_MINUTES", remaining.Hours(), remaining.Minutes());
}

// Computes the stamina at the given moment from the stored amount and the time of last use, and
// changes nothing in the record. The recovery text is filled only while stamina is below its
// maximum and a recovery interval exists.
StaminaDisplay DescribeStamina(const Shared::UserGameData& data, DateTime utcNow) {
    using namespace Shared::StaminaLogic;
    const int current = CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, utcNow);
    const int max = CalculateMaxStamina(data.Subscriptions, utcNow);
    // The cast comes before the division, so 15 of 60 gives 0.25 rather than 0. A maximum of 0
    // would divide by zero and gives an empty bar instead. Stamina above the maximum keeps its
    // true number in the text, while the bar stops at full.
    StaminaDisplay shown{.Amount = Format("{0}", current) + Format("/{0}", max),
                         .Fill = max > 0 ? std::clamp(static_cast<float>(current) / max, 0.0f, 1.0f) : 0};
    if (current >= max)
        return shown;
    const std::int64_t interval =
        Shared::StaticDataRepository::Instance().GameService().StaminaRecoveryInterval.Ticks() /
        TimeSpan::TicksPerSecond;
    // The interval is the divisor of the remainder below. One shorter than a second is cut to 0 by
    // the division above and ends here too.
    if (interval <= 0)
        return shown;
    const std::int64_t since = (utcNow - data.StaminaLastUsedAt).Ticks() / TimeSpan::TicksPerSecond;
    // With an interval of 300 s and 320 s gone by, the remainder is 20 and 280 are left, shown as
    // 4:40. Adding the interval and taking the remainder again handles a last use that lies ahead
    // of the clock: -10 becomes 290, which leaves 10. On an exact multiple the full interval is
    // shown, so the text does not stop at 0:00.
    const std::int64_t left = interval - ((since % interval) + interval) % interval;
    shown.RecoveryTime = Format("{0}:{1:D2}", left / 60, left % 60);
    return shown;
}

// The space coins and energy cores go through this as well, so they are shortened from the same
// threshold as gems.
std::string GemAmountText(std::int64_t gems) {
    return Shared::NumericText::ToShortNumericText(gems, Shared::GameConstants::GEM_THRESHOLD_TO_SHORTEN);
}

LobbyUserInfoGroup::LobbyUserInfoGroup() {
    SetSize({BarWidth, 130});
    auto& panel = Theme::AddPanel(*this, "Panel");
    panel.StretchOverParent();
    TextStyle left = Theme::HeadingText().OnOneLine();
    left.Horizontal = TextAlign::Left;
    _profileImage = &AddChild<Image>("_profileImage", Theme::InsetShape());
    _profileImage->SetSize({110, 110});
    _profileImage->PinTo(Anchor::Left, {12, 0});
    _elementIcon = &_profileImage->AddChild<Image>("_elementIcon");
    _elementIcon->SetSize({44, 44});
    _elementIcon->PinTo(Anchor::BottomRight, {6, -6});
    _nickname = &Theme::AddText(*this, "_nickname", "", left);
    // The name ends where the level begins, and a long one shrinks to its room rather than run into it.
    _nickname->SetSize({280, 80});
    _nickname->PinTo(Anchor::Left, {140, 0});
    _level = &Theme::AddText(*this, "_level", "", Theme::HeadingText().Tinted(Theme::Colors::Gold).OnOneLine());
    _level->SetSize({140, 70});
    // Measured from the bar's left, the name spans 140 to 420, the level 430 to 570 and the
    // experience bar 590 to 1010. Widening one of them means moving its neighbours.
    _level->PinTo(Anchor::Right, {-ExpBarWidth - 50, 12});
    auto& well = AddChild<Image>("ExpWell", Theme::InsetShape());
    well.SetSize({ExpBarWidth, 30});
    well.PinTo(Anchor::Right, {-30, 0});
    _expInImage = &well.AddChild<Image>("_expInImage", Theme::PillShape(Theme::Colors::Secondary));
    // Pinned at the left of its well, so a change of width makes it grow to the right.
    _expInImage->PinTo(Anchor::Left, {0, 0});
    // Below the wallet bar that hangs under this one, beside the picture's column: the gain's plate is some 90 high
    // and travels 30 either way about this point, so it rises up to the wallet bar's foot and never under it.
    _statUpStartTransform = &AddChild<Widget>("_statUpStartTransform");
    _statUpStartTransform->ReceivesInput = false;
    _statUpStartTransform->PinTo(Anchor::BottomLeft, {320, -235});
}

// The portrait is not part of this: it stays without a picture until `UpdateProfileImage` is
// called with the chosen hero.
void LobbyUserInfoGroup::Initialize(const std::string& nickname, int accountLevel, std::int64_t accountExp) {
    UpdateNickname(nickname);
    UpdateAccountLevel(accountLevel, accountExp);
}

void LobbyUserInfoGroup::UpdateNickname(const std::string& nickname) {
    _nickname->SetPlainText(LocalizerExtensions::TrimAndLocalizeNickname(Localizer::Instance(), nickname));
}

void LobbyUserInfoGroup::UpdateAccountLevel(int accountLevel, std::int64_t currentExp) {
    _level->SetText(Format("Lv {0}", accountLevel));
    const std::int64_t need = Shared::StaticDataRepository::Instance().AccountLevels().GetExpForLevelUp(accountLevel);
    // The highest level asks for the largest figure there is, and its bar stands full.
    const bool top = need == std::numeric_limits<std::int64_t>::max();
    // `currentExp` counts within the present level: 50 of 200 gives 0.25 and a bar 105 wide. A
    // need of 0 or less counts as full, which also keeps the division away from zero.
    const float fill = need > 0 && !top ? std::clamp(static_cast<float>(currentExp) / need, 0.0f, 1.0f) : 1.0f;
    _expInImage->SetSize({ExpBarWidth * fill, 30});
    // At 0 the pill is hidden, so no shape of zero width is drawn.
    _expInImage->SetActive(fill > 0);
}

void LobbyUserInfoGroup::UpdateProfileImage(HeroType selectedHero, const Shared::UserGameData& data) {
    const auto& repository = Shared::StaticDataRepository::Instance();
    // The face comes from the kit that the player displays on this hero, with hidden kits taken
    // into account, while the element below comes from the hero, whatever the kit.
    const Shared::DisguiseKitId kit = Shared::DisguiseExtension::GetDisplayedDisguiseKitId(
        data.SelectedDisguiseKits, data.HiddenDisguiseKits, selectedHero);
    ResourcePool& pool = ResourcePool::Instance();
    _profileImage->SetSprite(
        pool.LoadResource<Sprite>(repository.Disguises().GetDisguiseKitImagePath(kit).LD_FaceImagePath));
    _elementIcon->SetSprite(
        pool.LoadResource<Sprite>(IconPathExtensions::IconPath(repository.Heroes().Get(selectedHero).ElementType)));
}

// The same path serves the button's moving icon and the still sprite of its icon target, so both
// must be found under it. The battle page has no button and gives null.
const char* NavigationBarGroup::IconAnimationPath(LobbyPageType page) {
    switch (page) {
        case LobbyPageType::ShopPage: return "Lobbys/UIs/NavigationBar/Shop_IconAnimation";
        case LobbyPageType::AvatarPage: return "Lobbys/UIs/NavigationBar/Clothes_IconAnimation";
        case LobbyPageType::MainLobbyPage: return "Lobbys/UIs/NavigationBar/Conquest_IconAnimation";
        case LobbyPageType::ChallengePage: return "Lobbys/UIs/NavigationBar/Challenge_IconAnimation";
        case LobbyPageType::EvolutionPage: return "Lobbys/UIs/NavigationBar/Evolution_IconAnimation";
        case LobbyPageType::BattlePage: break;
    }
    return nullptr;
}

// Builds the bar from the pages that the lobby's features offer at this moment, so the features
// have to be registered before. It adds children and entries without removing old ones and is
// meant to run once per bar.
void NavigationBarGroup::Initialize(LobbySceneUIRoot& root) {
    SetSize({1080, NavigationBarHeight});
    PinTo(Anchor::Bottom, {0, 0});
    auto& backing = Theme::AddPanel(*this, "Backing");
    backing.StretchOverParent();
    // Otherwise the backing would take a place in the row beside the buttons.
    backing.SetIgnoresLayout(true);
    SetChildLayout({.Kind = LayoutKind::Row,
                    .Spacing = Theme::Spacing,
                    .Padding = Theme::Spacing,
                    .Horizontal = Align::Center,
                    .Vertical = Align::Center});
    // The main page is taken without a feature, so the list has at least one entry and the
    // division by its count below is sound.
    std::vector<LobbyPageType> pages;
    for (const LobbyPageType page : {LobbyPageType::ShopPage, LobbyPageType::AvatarPage, LobbyPageType::MainLobbyPage,
                                     LobbyPageType::ChallengePage, LobbyPageType::EvolutionPage})
        if (page == LobbyPageType::MainLobbyPage || LobbyFeatures::Current().FindPage(page))
            pages.push_back(page);
    // The buttons share the bar's width, so that a few pages get captions of a readable size.
    const auto count = static_cast<float>(pages.size());
    // With a spacing of 20, for instance, five pages get (1080 - 40 - 80) / 5 = 192 each. A single
    // page would get 1040 and is held to 320.
    const float width = std::min(320.0f, (1080 - 2 * Theme::Spacing - (count - 1) * Theme::Spacing) / count);
    // Room for all entries is made beforehand, so adding a button does not move the earlier ones
    // and references to them stay valid during the loop.
    _buttons.reserve(pages.size());
    for (const LobbyPageType page : pages)
        AddNavigationButton(root, page, width);
    if (const NavigationButton* challenge = NavigationButtonOf(LobbyPageType::ChallengePage)) {
        // The modes that the challenge page holds land on its icon when they open.
        for (auto [target, name] : {std::pair{&_spaceDefenceIconTarget, "_spaceDefenceIconTarget"},
                                    std::pair{&_dungeonIconTarget, "_dungeonIconTarget"}}) {
            // Sprite, size and place are copied from the challenge button's own target, so both
            // extra targets lie exactly over its icon. They take no input and start disabled.
            Image& icon = *challenge->_buttonIconTarget;
            *target = &challenge->_button->AddChild<Image>(name);
            (*target)->SetSprite(icon.GetSprite());
            (*target)->SetSize(icon.Size());
            (*target)->PinTo(Anchor::Top, icon.AnchoredPosition());
            (*target)->ReceivesInput = false;
            (*target)->SetEnabled(false);
        }
    }
    // Set before the last call below, which then sees no change of page and merely sets shapes and
    // enabled states. The main button's select animation is started by the loop in between, once.
    _currentNavigation = LobbyPageType::MainLobbyPage;
    for (NavigationButton& button : _buttons)
        if (button.Page == LobbyPageType::MainLobbyPage)
            SelectButton(button);
    SelectButton(LobbyPageType::MainLobbyPage);
}

// The icon stands on the button's upper edge, partly above it, and the caption under it.
NavigationButton& NavigationBarGroup::AddNavigationButton(LobbySceneUIRoot& root, LobbyPageType page, float width) {
    // A reference into `_buttons`, valid as long as the vector does not grow beyond what
    // `Initialize` reserved. The listeners below therefore capture the button and the page instead
    // of this entry.
    NavigationButton& entry = _buttons.emplace_back();
    entry.Page = page;
    VexelButton& button =
        ScreenKit::SecondaryButton(*this, "_goTo" + EnumName(page) + "Button", Localize(NavigationCaption(page)));
    entry._button = &button;
    // Clears the minimum size, so that the shared width can hold even when many pages make it
    // narrow.
    button.SetMinSize({});
    button.SetSize({width, 136});
    // The icon is 88 high and stands 26 above the button's edge, so it reaches 62 down into it;
    // the caption's upper inset is that same 62. The two have to be changed together.
    button.ButtonText()->StretchOverParent(Insets(8, 62, 8, 12));
    entry._buttonIconTarget = &button.AddChild<Image>("_buttonIconTarget");
    entry._buttonIconTarget->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(IconAnimationPath(page)));
    entry._iconAnimation = &button.AddChild<RigView>("_iconAnimation", IconAnimationPath(page));
    for (Widget* icon : {static_cast<Widget*>(entry._buttonIconTarget), static_cast<Widget*>(entry._iconAnimation)}) {
        icon->SetSize({88, 88});
        icon->PinTo(Anchor::Top, {0, 26});
        icon->ReceivesInput = false;
    }
    // This still image is not drawn beside the moving icon; it marks the icon's place and carries
    // its sprite for callers of `IconTargetOf`.
    entry._buttonIconTarget->SetEnabled(false);
    button.SetInteractable(true);
    button.onClick().Clear();
    // The lock is asked at each tap, not when the bar is built, so a content that opens later
    // needs no new listener. The root is held by reference and has to outlive the bar's buttons.
    button.onClick().Add([&root, page] {
        if (const std::optional<Shared::ContentType> content = ContentOfPage(page);
            content && root.RefuseLockedContent(*content))
            return;
        // The main page has a method of its own on the root; the others share `ChangeToPage`.
        if (page == LobbyPageType::MainLobbyPage)
            root.ChangeToMainLobbyPage();
        else
            root.ChangeToPage(page);
    });

    RigView& icon = *entry._iconAnimation;
    // Read after the icon has been pinned, since both sequences measure from this place. An
    // earlier reading would send the icon back to the wrong spot.
    const Vec2 rest = icon.AnchoredPosition();
    button.SetButtonScale({UnselectedScale, UnselectedScale});
    // Both sequences are built once and kept for the button's life: without `SetAutoKill(false)` a
    // finished one could not be restarted, and `Pause` keeps them from playing during
    // construction.
    entry._buttonSelectAnimation = Tweens::Sequence(button)
                                       .Append(Tweens::Scale(button, SelectedScale, SelectSeconds))
                                       .Join(Tweens::AnchorMove(icon, rest + SelectedIconOffset, SelectSeconds))
                                       .OnComplete([&button] {
                                           // The tween changes the widget's scale; this gives the
                                           // button's own resting scale the same value at the end,
                                           // so the two agree.
                                           button.SetButtonScale({SelectedScale, SelectedScale});
                                       })
                                       .SetAutoKill(false)
                                       .Pause();
    entry._buttonUnselectAnimation = Tweens::Sequence(button)
                                         .Append(Tweens::Scale(button, UnselectedScale, SelectSeconds))
                                         .Join(Tweens::AnchorMove(icon, rest, SelectSeconds))
                                         .OnComplete([&button] {
                                             button.SetButtonScale({UnselectedScale, UnselectedScale});
                                         })
                                         .SetAutoKill(false)
                                         .Pause();

    // A page whose feature registered no check gets no badge at all.
    if (const LobbyFeatures::NavigationBadgeCheck* check = LobbyFeatures::Current().FindNavigationBadge(page)) {
        auto& sensor = button.AddChild<NavigationButtonRedDotSensor>("_redDotSensor");
        // On the corner, where a lock stands, clear of the icon's right edge.
        PinBadgeOnCorner(sensor);
        // The check is copied into the closure, so it does not rely on the pointer into the
        // registry. The root is held by reference.
        sensor.Initialize([&root, check = *check] { return check(root); });
        entry._redDotSensor = &sensor;
    }
    return entry;
}

void NavigationButtonRedDotSensor::Initialize(std::function<RedDotStatus()> check) {
    NavigationButtonRedDotSensorBase::Initialize();
    _check = std::move(check);
}

// A second select before the first has finished plays it again from its beginning; the sequence going the other way
// stands still, so that the two never pull at the button together.
void NavigationBarGroup::SelectButton(NavigationButton& button) {
    button._buttonUnselectAnimation.Pause();
    button._buttonSelectAnimation.Restart();
    button._iconAnimation->Play("move", true);
}

void NavigationBarGroup::UnSelectButton(NavigationButton& button) {
    button._buttonSelectAnimation.Pause();
    button._buttonUnselectAnimation.Restart();
    button._iconAnimation->Play("idle", false);
}

// Has two parts. A real change of page plays the old button's way back and the new one's way out,
// while shapes and enabled states are set on every call, also for the page already shown. For a
// page without a button the old one is still unselected, and all buttons end up in the secondary
// shape and enabled.
void NavigationBarGroup::SelectButton(LobbyPageType page) {
    if (page != _currentNavigation) {
        for (NavigationButton& button : _buttons)
            if (button.Page == _currentNavigation)
                UnSelectButton(button);
        // Recorded before the new button is selected, so a repeated call for the same page does
        // not restart its animation.
        _currentNavigation = page;
        for (NavigationButton& button : _buttons)
            if (button.Page == page)
                SelectButton(button);
    }
    for (NavigationButton& button : _buttons) {
        const bool selected = button.Page == page;
        button._button->SetShape(selected ? Theme::PrimaryButtonShape() : Theme::SecondaryButtonShape());
        // The current page's button takes no tap, so the page is not rebuilt under the player; the challenge page's
        // takes it to bring its page back to the choice of modes.
        button._button->SetEnabled(!selected || button.Page == LobbyPageType::ChallengePage);
    }
}

// Null when the bar has no button for the page, because no feature offers it or it does not belong
// on the bar. The pointer leads into `_buttons` and should not be kept across a rebuild of the
// bar.
const NavigationButton* NavigationBarGroup::NavigationButtonOf(LobbyPageType page) const {
    for (const NavigationButton& button : _buttons)
        if (button.Page == page)
            return &button;
    return nullptr;
}

// Callers have to allow for null; the shortcut rows of the insufficient item popup hide themselves
// on it.
VexelButton* NavigationBarGroup::ButtonOf(LobbyPageType page) const {
    const NavigationButton* button = NavigationButtonOf(page);
    return button ? button->_button : nullptr;
}

// Gives the still image, not the moving icon. It is disabled but keeps its size, place and sprite,
// which is what something flying to the button needs.
Image* NavigationBarGroup::IconTargetOf(LobbyPageType page) const {
    const NavigationButton* button = NavigationButtonOf(page);
    return button ? button->_buttonIconTarget : nullptr;
}

}  // namespace Vexel
