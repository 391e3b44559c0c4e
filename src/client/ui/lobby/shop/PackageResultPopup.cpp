/*
 * Presents what a package gave in three stages: a robot cut-scene, the items one by one, then all
 * of them together as a grid of cards. The popup keeps the acquired lists and walks them with one
 * running index; the next button opens the following item, and skip-all jumps to the grid. Which
 * of the character displayer and the robot is active tells the button handlers which stage is on.
 * The grid's cards and their paused tweens are prepared when the popup is initialized and played
 * only when the last stage begins. The free functions at the end open the popup, queue a second
 * result behind an open one, and close it.
 */
#include "client/ui/lobby/shop/PackageResultPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
namespace GameConstants = Shared::GameConstants;

namespace {

// Times are in seconds. An ordinary card grows to 1.3 in 0.12 and settles at 1 in 0.08, so its
// sequence lasts 0.2; a valuable one waits 0.6 first and lasts 0.8.
constexpr float PopSeconds = 0.12f;
constexpr float SettleSeconds = 0.08f;
constexpr float PopScale = 1.3f;
constexpr float ValuableWait = 0.6f;
constexpr float ItemCardCellWidth = PackageResultCard::Width;
constexpr float ItemCardCellHeight = PackageResultCard::Height;
constexpr float ItemCardSpacing = 24;

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

const Shared::HeroStaticData& HeroOf(const Shared::HeroData& hero) {
    return Data().Heroes().Get(hero.HeroType);
}

// Tells a repeat from a first copy by the record alone: a new hero stands at its rarity's starting
// grade with no promotion points. A higher grade or a single point means that the player had the
// hero already.
bool IsOwnedBefore(const Shared::HeroData& hero) {
    return hero.Grade != GameConstants::InitialGrade(HeroOf(hero).Rarity) || hero.PromotionPoint != 0;
}

// The same test for kits, whose starting grade is C for all of them, with no rarity to look up.
bool IsOwnedBefore(const Shared::DisguiseKitData& kit) {
    return kit.Grade != Shared::DisguiseGrade::C || kit.PromotionPoint != 0;
}

}  // namespace

// Looks the points up by the starting grade of the hero's rarity, never by its present grade, so a
// hero promoted several times yields the same points as one just obtained.
std::int64_t CompensationPointsOf(const Shared::HeroData& hero) {
    return Data()
        .Heroes()
        .GetHeroPromotionData(GameConstants::InitialGrade(HeroOf(hero).Rarity))
        .CompensationPromotionPoint;
}

// The kit itself does not matter, since all kits start at grade C. Without a promotion row for C
// the answer is 0.
std::int64_t CompensationPointsOf(const Shared::DisguiseKitData&) {
    const auto* promotion = Data().Disguises().FindDisguiseKitPromotion(Shared::DisguiseGrade::C);
    return promotion ? promotion->CompensationPromotionPoint : 0;
}

// The total result

PackageTotalResultDisplayer::PackageTotalResultDisplayer() {
    // No layout of its own: the effects it spawns stand where their cards are.
    SetSize({1000, 1300});
    ReceivesInput = false;
    _resultMessageText = &AddText(*this, "_resultMessageText", "", HeadingText().Tinted(Theme::Colors::Gold),
                                  {.Size = {900, 90}, .Pin = {Anchor::Top, {0, 0}}});
    _resultItemGroup = &Place(AddChild<Widget>("_resultItemGroup"), {.Pin = {Anchor::Top, {0, -130}}});
    // The width is exactly four cells and the three gaps between them, matching the grid's four
    // columns; change the column count and this sum together.
    _resultItemGroup->SetWidth(4 * ItemCardCellWidth + 3 * ItemCardSpacing);
    _resultItemGroup->SetChildLayout({.Kind = LayoutKind::Grid,
                                      .Spacing = ItemCardSpacing,
                                      .Horizontal = Align::Center,
                                      .Columns = 4,
                                      .CellSize = {ItemCardCellWidth, ItemCardCellHeight}});
}

// Gives back every card from the previous result. Equipment pieces and equipment tickets share one
// list because both are RewardItemCards from the same path; a card returned under another path
// would end up among instances of a different type.
void PackageTotalResultDisplayer::ReturnCards() {
    ResourcePool& pool = ResourcePool::Instance();
    const auto putBack = [&pool](Widget& card, const char* path) {
        // Tweens are stopped before the card leaves, as a running one would go on scaling a card
        // that the pool may already have given to another screen.
        Tweens::Kill(card);
        card.SetParent(nullptr, Keep::Local);
        pool.PutBackInstance(path, card);
    };
    for (auto* card : _resultCharacterCards)
        putBack(*card, PackageCharacterCard::TEMPLATE_PATH);
    for (auto* card : _resultDisguiseKitCards)
        putBack(*card, PackageDisguiseKitCard::TEMPLATE_PATH);
    for (auto* card : _resultEquipmentCards)
        putBack(*card, RewardItemCard::TEMPLATE_PATH);
    _resultCharacterCards.clear();
    _resultDisguiseKitCards.clear();
    _resultEquipmentCards.clear();
}

// Builds the whole grid in advance, hidden: every card starts at scale 0 with a paused sequence.
// Cards stand in the order heroes, kits, equipment, tickets, and the sequences are stored in that
// same order, which later becomes the order of appearance.
void PackageTotalResultDisplayer::Initialize(const std::vector<Shared::HeroData>& acquiredHeroes,
                                             const std::vector<Shared::DisguiseKitData>& acquiredDisguiseKits,
                                             const std::vector<Shared::EquipmentData>& acquiredEquipments,
                                             const Shared::SlotAmounts& acquiredEquipmentElements) {
    ReturnCards();
    _resultMessageText->SetText(Localize("SHOP_PRODUCT_CLAIMED"));
    for (Tween& sequence : _itemDisplaySequences)
        sequence.Kill();
    _itemDisplaySequences.clear();
    // The largest float keeps Update from turning any card until the display sequence has ended
    // and set a real time.
    _switchAt = std::numeric_limits<float>::max();
    _isForeground = true;
    ResourcePool& pool = ResourcePool::Instance();
    for (const Shared::HeroData& hero : acquiredHeroes) {
        auto& card = pool.InstantiateFromResource<PackageCharacterCard>(PackageCharacterCard::TEMPLATE_PATH);
        card.Initialize(HeroOf(hero), hero, CompensationPointsOf(hero));
        _resultCharacterCards.push_back(&card);
        // A hero is valuable by rarity, a kit in every case, equipment by a grade above B, and a
        // ticket never. This choice governs only the card's effect and wait; HasSpecialItem, which
        // picks the cut-scene, applies its own limits.
        CreateItemDisplaySequence(card, HeroOf(hero).Rarity == Shared::Rarity::Special);
    }
    for (const Shared::DisguiseKitData& kit : acquiredDisguiseKits) {
        auto& card = pool.InstantiateFromResource<PackageDisguiseKitCard>(PackageDisguiseKitCard::TEMPLATE_PATH);
        card.Initialize(kit, CompensationPointsOf(kit));
        _resultDisguiseKitCards.push_back(&card);
        CreateItemDisplaySequence(card, true);
    }
    for (const Shared::EquipmentData& equipment : acquiredEquipments) {
        auto& card = pool.InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetSize({ItemCardCellWidth, ItemCardCellWidth});
        card.InitializeForEquipment(equipment.EquipmentId, equipment.Grade, 1);
        _resultEquipmentCards.push_back(&card);
        CreateItemDisplaySequence(card, equipment.Grade > Grade::B);
    }
    for (const auto& [slot, amount] : acquiredEquipmentElements) {
        // Slots with nothing in them get no card, so the grid has no tickets for an amount of
        // zero.
        if (amount <= 0)
            continue;
        auto& card = pool.InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.SetSize({ItemCardCellWidth, ItemCardCellWidth});
        card.InitializeForEquipmentTicket(slot, amount);
        _resultEquipmentCards.push_back(&card);
        CreateItemDisplaySequence(card, false);
    }
    // Places the cards in their cells now that all are in the group. The effects read their card's
    // position later, so the layout has to be settled before the sequences play.
    _resultItemGroup->RebuildLayout();
}

// Runs as a card's sequence starts. The effect becomes a child of the displayer and not of the
// group, since the grid would otherwise give it a cell and push the cards along.
void PackageTotalResultDisplayer::SpawnEffect(const Widget& card, bool isValuable) {
    const char* path = isValuable ? EQUIPMENT_RARE_PARTICLE_PATH : ITEM_PARTICLE_PATH;
    auto& effect = AddChild<RigView>("_effect", path);
    effect.SetSize({ItemCardCellWidth * 1.4f, ItemCardCellWidth * 1.4f});
    effect.ReceivesInput = false;
    effect.SetPosition(card.Position());
    if (isValuable) {
        effect.SetLocalScale(1);
        effect.Play("Epic_fx", false);
        return;
    }
    // The ordinary effect pops together with its card: from 0 to 1.3 in 0.12 seconds while fading
    // in to 0.5. It is then set to plain white and grows on to 1.5 in another 0.1.
    effect.SetLocalScale(0);
    effect.Play("Gem_fx2", false);
    effect.GetRig().AddAnimation(0, "Gem_fx", false, PopSeconds);
    Tweens::Sequence(effect)
        .SetUnscaled()
        .Append(Tweens::Scale(effect, PopScale, PopSeconds))
        .Join(Tweens::Fade(effect, 0.5f, PopSeconds).From(0))
        .AppendCallback([&effect] { effect.SetColor(Color::White); })
        .Append(Tweens::Scale(effect, 1.5f, 0.1f));
}

// Prepares a card's entrance without starting it. The effect is tied to OnStart because creating
// it here would show it long before its card's turn.
void PackageTotalResultDisplayer::CreateItemDisplaySequence(Widget& card, bool isValuable) {
    card.SetParent(_resultItemGroup, Keep::Local);
    card.SetLocalPosition({});
    card.SetLocalScale(0);
    Tween sequence =
        Tweens::Sequence(card).SetUnscaled().OnStart([this, &card, isValuable] { SpawnEffect(card, isValuable); });
    // The card is still at scale 0 during this wait, so the effect of a valuable item plays alone
    // for 0.6 seconds before the card pops out of it.
    if (isValuable)
        sequence.AppendInterval(ValuableWait);
    sequence.Append(Tweens::Scale(card, PopScale, PopSeconds)).Append(Tweens::Scale(card, 1, SettleSeconds));
    _itemDisplaySequences.push_back(sequence.Pause());
}

void PackageTotalResultDisplayer::PlayResultDisplaySequence(std::function<void()> onCompleted) {
    Tween master = Tweens::Sequence(*this).SetUnscaled();
    float start = 0, end = 0;
    for (std::size_t i = 0; i < _itemDisplaySequences.size(); ++i) {
        const Tween sequence = _itemDisplaySequences[i];
        master.InsertCallback(start, [sequence] { sequence.Restart(); });
        // The end is the latest finish so far, not the last card's. If a valuable card starts at 0
        // and an ordinary one at 0.1, they finish at 0.8 and 0.3, and the end stays at 0.8.
        end = std::max(end, start + sequence.Duration());
        start += NextCardStart * sequence.Duration();
    }
    // With no cards at all the end is 0, so the callback still comes and the caller is not left
    // waiting.
    master.InsertCallback(end, [this, done = std::move(onCompleted)] {
        // Setting the time to now makes the next Update turn the cards at once; the period counts
        // only between later turns.
        _switchAt = GameTime::Now();
        if (done)
            done();
    });
}

void PackageTotalResultDisplayer::Update() {
    Widget::Update();
    if (GameTime::Now() < _switchAt)
        return;
    // Adding to the planned time instead of to the current one keeps the rhythm even when a frame
    // comes late.
    _switchAt += SWITCHING_PERIOD;
    // One flag drives all hero and kit cards, so they turn in step, including those that joined
    // the grid last. Equipment and ticket cards have no second side here and stay as they are.
    for (PackageCharacterCard* card : _resultCharacterCards)
        _isForeground ? card->TurnToBackground() : card->TurnToForeground();
    for (PackageDisguiseKitCard* card : _resultDisguiseKitCards)
        _isForeground ? card->TurnToBackground() : card->TurnToForeground();
    _isForeground = !_isForeground;
}

// The popup

PackageResultPopup::PackageResultPopup() {
    Image& backdrop = Theme::AddBackdrop(*this, "_backdrop");
    backdrop.StretchOverParent();
    backdrop.BlocksPointer = true;
    _titleText = &AddText(*this, "_titleText", "", TitleText().OnOneLine(),
                          {.Size = {980, 120}, .Pin = {Anchor::Top, {0, -140}}, .Input = false});
    _revealCutsceneBoxRobotBeginPosition =
        &Place(AddChild<Widget>("_revealCutsceneBoxRobotBeginPosition"), {.Pin = {Anchor::Center, {0, -200}}});
    _revealCutsceneBoxRobotEndPosition =
        &Place(AddChild<Widget>("_revealCutsceneBoxRobotEndPosition"), {.Pin = {Anchor::Center, {0, 1400}}});
    _revealCutsceneBoxRobot = &Place(AddChild<RigView>("_revealCutsceneBoxRobot", BOX_ROBOT_PATH),
                                     {.Size = {760, 760}, .Pin = Anchor::Center, .Input = false});
    _characterDisplayer = &AddChild<AcquireAnimationDisplay>("_characterDisplayer");
    _totalResultDisplayer =
        &Place(AddChild<PackageTotalResultDisplayer>("_totalResultDisplayer"), {.Pin = {Anchor::Center, {0, 60}}});
    _skipAllButton = &Place(SecondaryButton(*this, "_skipAllButton"),
                            {.Size = {240, Theme::SmallButtonHeight}, .Pin = {Anchor::BottomRight, {-30, 128}}});
    _skipAllButtonText = _skipAllButton->ButtonText();
    _nextButton = &Place(PrimaryButton(*this, "_nextButton"),
                         {.Size = {460, Theme::ButtonHeight}, .Pin = {Anchor::Bottom, {0, 110}}});
    _nextButtonText = _nextButton->ButtonText();
}

// Decides only which robot animation plays. Any kit counts, equipment counts by its own grade, and
// a hero by the starting grade of its rarity, so promoting a common hero does not make it special.
bool PackageResultPopup::HasSpecialItem() const {
    if (!_acquiredDisguiseKits.empty())
        return true;
    for (const Shared::EquipmentData& equipment : _acquiredEquipments)
        if (equipment.Grade > Grade::C)
            return true;
    for (const Shared::HeroData& hero : _acquiredHeroes)
        if (GameConstants::InitialGrade(HeroOf(hero).Rarity) > Grade::C)
            return true;
    return false;
}

// Takes ownership of all the lists, since items are opened long after the caller has returned. The
// order matters: the lists must be stored before the total result is filled and before
// HasSpecialItem reads them.
void PackageResultPopup::Initialize(std::string packageName, bool isRarePackage,
                                    std::vector<Shared::EquipmentData> acquiredEquipments,
                                    std::vector<Shared::HeroData> acquiredHeroes,
                                    std::vector<Shared::DisguiseKitData> acquiredDisguiseKits,
                                    Shared::SlotAmounts acquiredEquipmentElements, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester), false);
    _packageName = std::move(packageName);
    _isRarePackage = isRarePackage;
    _acquiredEquipments = std::move(acquiredEquipments);
    _acquiredHeroes = std::move(acquiredHeroes);
    _acquiredDisguiseKits = std::move(acquiredDisguiseKits);
    _acquiredEquipmentElements = std::move(acquiredEquipmentElements);
    _nextOpeningIndex = 0;
    // Equipment elements are left out of the count. They are never opened singly and first appear
    // as ticket cards in the total result; a package with nothing else goes there straight from
    // the cut-scene.
    _acquiredItemCount =
        static_cast<int>(_acquiredHeroes.size() + _acquiredDisguiseKits.size() + _acquiredEquipments.size());
    _skipAllButtonText->SetText(Localize("SHOP_PRODUCT_SKIPALL_LABEL"));
    _nextButtonText->SetText(Localize("SHOP_PRODUCT_LOVEIT"));
    // Old listeners are cleared first, so initializing the popup again does not make one tap act
    // twice.
    _nextButton->onClick().Clear();
    _nextButton->onClick().Add([this] { OnNextButton(); });
    _skipAllButton->onClick().Clear();
    _skipAllButton->onClick().Add([this] { OnSkipAllButton(); });
    _totalResultDisplayer->Initialize(_acquiredHeroes, _acquiredDisguiseKits, _acquiredEquipments,
                                      _acquiredEquipmentElements);
    _totalResultDisplayer->SetActive(false);
    _titleText->SetText(_packageName);
    _revealCutsceneBoxRobot->SetActive(false);
    // The displayer has to be inactive until the first item, because OnNextButton and
    // OnSkipAllButton read its state as the sign that items are being opened.
    _characterDisplayer->SetActive(false);
    PlayRevealCutscene(HasSpecialItem());
}

// The robot plays its animation once at the begin position, then moves up out of the way, and the
// end of that move opens the first item. The package's rarity chooses the skin, and its contents
// choose the animation.
void PackageResultPopup::PlayRevealCutscene(bool hasSpecialItem) {
    _nextButton->SetActive(false);
    _revealCutsceneBoxRobot->SetLocalPosition(_revealCutsceneBoxRobotBeginPosition->LocalPosition());
    Rig& robot = _revealCutsceneBoxRobot->GetRig();
    robot.SetSkins({_isRarePackage ? "skin_violet" : "skin_yellow"});
    robot.SetToSetupPose();
    TrackEntry& entry = robot.SetAnimation(0, hasSpecialItem ? "gacha_speciol" : "gacha_nomal", false);
    _revealCutsceneBoxRobot->SetActive(true);
    entry.OnComplete = [this, &entry] {
        entry.OnComplete = nullptr;
        // Skip-all may have ended the cut-scene already: the robot's walk off then opens nothing.
        if (!_revealCutsceneBoxRobot->IsActive())
            return;
        _robotMove = Tweens::LocalMoveY(*_revealCutsceneBoxRobot, _revealCutsceneBoxRobotEndPosition->LocalPosition().Y,
                                        RobotMoveSeconds)
                         .SetUnscaled()
                         .OnComplete([this] {
                             // This lasts no longer than the next call: whether OpenNextItem shows
                             // an item or the total result, it hides the button until that display
                             // has finished.
                             _nextButton->SetActive(true);
                             OpenNextItem();
                         });
    };
}

// Maps the running index onto the three lists laid end to end: heroes, kits, equipment. With 2
// heroes, 1 kit and 3 pieces of equipment, index 2 is the kit and index 4 is equipment 4 - 2 - 1 =
// 1, the second piece. The index must be below the item count.
void PackageResultPopup::RevealItem(int index) {
    const auto heroes = static_cast<int>(_acquiredHeroes.size());
    const auto kits = static_cast<int>(_acquiredDisguiseKits.size());
    // The next button returns only once the displayer reports that its animation is over, so an
    // item cannot be tapped away halfway.
    const auto showNext = [this] { _nextButton->SetActive(true); };
    if (index < heroes) {
        const Shared::HeroData& hero = _acquiredHeroes[static_cast<std::size_t>(index)];
        // Repeats are shown as promotions with their compensation points, first copies as new
        // arrivals.
        if (IsOwnedBefore(hero))
            _characterDisplayer->InitializeWithPromotedCharacter(
                HeroOf(hero), hero, CompensationPointsOf(hero), [] {}, showNext);
        else
            _characterDisplayer->InitializeWithNewCharacter(HeroOf(hero), hero, showNext);
        return;
    }
    if (index < heroes + kits) {
        const Shared::DisguiseKitData& kit = _acquiredDisguiseKits[static_cast<std::size_t>(index - heroes)];
        if (IsOwnedBefore(kit))
            _characterDisplayer->InitializeWithPromotedDisguiseKit(
                kit, CompensationPointsOf(kit), [] {}, showNext);
        else
            _characterDisplayer->InitializeWithNewDisguiseKit(kit, showNext);
        return;
    }
    const Shared::EquipmentData& equipment = _acquiredEquipments[static_cast<std::size_t>(index - heroes - kits)];
    _characterDisplayer->InitializeWithEquipment(Data().Equipments().Get(equipment.EquipmentId), equipment.Grade,
                                                 showNext);
}

void PackageResultPopup::OpenNextItem() {
    // Reached after the last item, and at once when there were none to open singly.
    if (_nextOpeningIndex >= _acquiredItemCount) {
        ShowTotalResult();
        return;
    }
    // The index counts from 0 and the title from 1, so the first of six items reads "1/6" after
    // the package's name.
    _titleText->SetText(Format("{0} {1}/{2}", _packageName, _nextOpeningIndex + 1, _acquiredItemCount));
    _characterDisplayer->SetActive(true);
    _nextButton->SetActive(false);
    RevealItem(_nextOpeningIndex);
    ++_nextOpeningIndex;
}

// The common end of both ways through the popup, by the last item or by skip-all. It switches off
// the displayer and the robot, after which either button handler would close the popup instead of
// opening more.
void PackageResultPopup::ShowTotalResult() {
    _titleText->SetText(_packageName);
    _nextButtonText->SetText(Localize("SHOP_PRODUCT_LOVEIT"));
    // The cut-scene's walk off may still be under way; it must not open an item over the cards.
    _robotMove.Kill();
    _characterDisplayer->SetActive(false);
    _skipAllButton->SetActive(false);
    _nextButton->SetActive(false);
    _revealCutsceneBoxRobot->SetActive(false);
    _totalResultDisplayer->SetActive(true);
    // The button comes back only when every card has appeared, and from then on it closes the
    // popup.
    _totalResultDisplayer->PlayResultDisplaySequence([this] { _nextButton->SetActive(true); });
}

void PackageResultPopup::OnNextButton() {
    if (_characterDisplayer->IsActive())
        OpenNextItem();
    else
        Close(false);
}

void PackageResultPopup::OnSkipAllButton() {
    // The robot is checked too, because during the cut-scene no item is on show yet and the tap
    // must still lead to the cards, not close the popup before the player has seen them.
    if (_characterDisplayer->IsActive() || _revealCutsceneBoxRobot->IsActive())
        ShowTotalResult();
    else
        Close(false);
}

void CloseShopPackageResultPopup(LobbySceneUIRoot& root, bool skipAnimation) {
    if (!root.FindPopupOfKind(PackageResultPopup::Kind)) {
        Log::I().Warn("패키지 결과창이 없는데 닫으려했음. 로직 잘못됨 수정하세요.");
        return;
    }
    root.ClosePopupOfKind(PackageResultPopup::TEMPLATE_PATH, skipAnimation);
}

// Returns the popup only if it opened right away. Null can also mean that the result is queued
// behind the one on show, in which case it opens later by itself and its afterClosing goes with
// it.
PackageResultPopup* AddShopPackageResultPopUp(LobbySceneUIRoot& root, std::string packageName, bool isRarePackage,
                                              std::vector<Shared::EquipmentData> acquiredEquipments,
                                              std::vector<Shared::HeroData> acquiredHeroes,
                                              std::vector<Shared::DisguiseKitData> acquiredDisguiseKits,
                                              Shared::SlotAmounts acquiredEquipmentElements,
                                              std::function<void()> afterClosing) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<PackageResultPopup>(PackageResultPopup::Kind, close);
    if (!popup) {
        // Two boxes opened while the first answer was on its way: the second's items are the player's already, so
        // they are shown once the first result has gone rather than never.
        if (root.FindPopupOfKind(PackageResultPopup::Kind))
            root.OpenOnceKindHasGone(
                PackageResultPopup::Kind,
                [&root, packageName = std::move(packageName), isRarePackage,
                 acquiredEquipments = std::move(acquiredEquipments), acquiredHeroes = std::move(acquiredHeroes),
                 acquiredDisguiseKits = std::move(acquiredDisguiseKits),
                 acquiredEquipmentElements = std::move(acquiredEquipmentElements),
                 afterClosing = std::move(afterClosing)]() mutable {
                    // The queued call goes through this function again, so if yet another result
                    // popup has opened by then, it simply queues once more. The lambda is mutable
                    // because it moves its captures out, which leaves them good for a single run.
                    AddShopPackageResultPopUp(root, std::move(packageName), isRarePackage,
                                              std::move(acquiredEquipments), std::move(acquiredHeroes),
                                              std::move(acquiredDisguiseKits), std::move(acquiredEquipmentElements),
                                              std::move(afterClosing));
                });
        return nullptr;
    }
    popup->Initialize(std::move(packageName), isRarePackage, std::move(acquiredEquipments), std::move(acquiredHeroes),
                      std::move(acquiredDisguiseKits), std::move(acquiredEquipmentElements),
                      [&root, after = std::move(afterClosing)](bool skipAnimation) {
                          // The popup is asked to close before the caller's callback runs, so a
                          // callback that opens a further screen does so after the request to
                          // close this one.
                          CloseShopPackageResultPopup(root, skipAnimation);
                          if (after)
                              after();
                      });
    return popup;
}

}  // namespace Vexel
