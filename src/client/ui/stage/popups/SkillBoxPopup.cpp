/*
 * Plays a vending machine that reveals up to MaxRewards prizes and grants them when the popup is
 * continued. Initialize settles the prizes, which are either the skills passed in or, if there are
 * none, randomly drawn meat and gold. Once the popup has opened, one long sequence shows the
 * coins, inserts them and turns each prize into a capsule that flies to its card. OnRevealFinished
 * then offers the continue button, and Apply hands out the prizes and closes. Prize, capsule and
 * card share an index, and the number of coin indices sets how many steps are played.
 */
#include "client/ui/stage/popups/SkillBoxPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/LevelUpBonusGold.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr const char* BallActive = "Stages/UIs/Popups/SkillBoxPopup/ball_active.png";
constexpr const char* BallActiveTranscendent = "Stages/UIs/Popups/SkillBoxPopup/ball_active_s.png";
constexpr const char* BallPassive = "Stages/UIs/Popups/SkillBoxPopup/ball_passive.png";
constexpr const char* MachineCover = "Stages/UIs/Popups/SkillBoxPopup/Cover";
// Track for the looping clip of several coins. The single coins use their number plus one, tracks
// 2 to 6, and the machine's own clips use track 0, so none of them replaces another.
constexpr int CoinLoopTrack = 7;
// Playback speed of the "gacha" and "out" clips. PlayResultList divides their lengths by it, so
// that its waits end together with the clips.
constexpr float GachaSpeed = 1.5f;
constexpr float CapsuleSize = 96;
// The order in which coin numbers are used up. A box takes as many from the front as it has
// prizes, so two prizes use coins 3 and 1.
constexpr std::array<int, SkillBoxPopup::MaxRewards> CoinOrder = {3, 1, 5, 2, 4};
// Up to three result cards have room to be as large as the level-up's, so that their texts can be read; five take
// the narrow size.
constexpr Vec2 RoomyCardSize{250, 450};
constexpr int MostRoomyCards = 3;

// Three prizes get cards of 250 x 450, four already get the narrow size. Hidden cards are sized
// too, so no card keeps the size of an earlier box.
void SizeResultCards(const std::array<SkillSelectorButton*, SkillBoxPopup::MaxRewards>& cards, std::size_t shown) {
    const Vec2 size =
        shown <= MostRoomyCards ? RoomyCardSize : Vec2{SkillSelectorButton::Width, SkillSelectorButton::Height};
    for (SkillSelectorButton* card : cards)
        card->SetSize(size);
}

const Sprite* LoadSprite(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

// The capsule's colour in the machine, its picture, and the attachment of the leaving capsule.
struct BallLook {
    const char* InnerAttachment;
    const char* Background;
    const char* OutAttachment;
};

// The transcendent level changes the look of active and watch skills only; a passive skill is
// orange at any level. A skill type without a case throws.
BallLook BallLookOf(const Shared::SkillStaticData& skill) {
    const bool transcendent = skill.Level == Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL;
    switch (skill.skillType) {
        case Shared::SkillType::Active:
        case Shared::SkillType::Watch:
            return transcendent ? BallLook{"b_red", BallActiveTranscendent, "redball"}
                                : BallLook{"b_blue", BallActive, "blueball"};
        case Shared::SkillType::Passive: return {"b_orange", BallPassive, "orangeball"};
    }
    throw NotImplementedException(
        Format("스킬 타입 [{0}]에 대한 처리가 구현되지 않았습니다.", EnumName(skill.skillType)));
}

// For boxes without skills: gold looks like a passive skill's capsule, and the other reward like
// an active skill's.
BallLook BallLookOf(SkillSelectorRewardType type) {
    return type == SkillSelectorRewardType::Gold ? BallLook{"b_orange", BallPassive, "orangeball"}
                                                 : BallLook{"b_blue", BallActive, "blueball"};
}

// The inner capsule slots: "b_blue" for the first, then "b_blue2", "b_blue3" and on.
std::string InnerSlotName(int index) {
    // Index 4 gives "b_blue5". The name belongs to the slot and stays the same whatever colour of
    // attachment is put into it.
    return index == 0 ? std::string("b_blue") : Format("b_blue{0}", index + 1);
}

}  // namespace

SkillBoxSkillCapsule::SkillBoxSkillCapsule() {
    SetSize({CapsuleSize, CapsuleSize});
    _background = &AddChild<Image>("_background");
    _background->StretchOverParent();
    _icon = &AddChild<Image>("_icon");
    _icon->StretchOverParent(Insets(18));
}

SkillBoxPopup::SkillBoxPopup() {
    Image& panel = PopupPanel(*this, "_panel", 1000);
    _titleText = &AddTitle(panel, "_titleText", "");
    Widget& machine = panel.AddChild<Widget>("_machine");
    machine.SetSize({900, 720});
    _vendingMachine = &machine.AddChild<RigView>("_vendingMachine", VENDING_MACHINE_PATH);
    _vendingMachine->StretchOverParent();
    // The reveal sequences run on unscaled time and wait for this rig's clips, so the rig has to
    // follow the same clock or the two would drift apart when game time is slowed or stopped.
    _vendingMachine->GetRig().UseUnscaledTime = true;
    Image& glass = machine.AddChild<Image>(
        "_glass",
        Shape{.Top = Color{0.55f, 0.85f, 1, 0.22f}, .Radius = 40, .Border = Color{1, 1, 1, 0.5f}, .BorderWidth = 6});
    // Over the machine's window of reels, which stands low and a little right of its middle, so that the capsules
    // lie behind the glass where the reels turn.
    glass.PinTo(Anchor::Center, {12, -80});
    glass.SetSize({480, 200});
    glass.SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center});
    for (int i = 0; i < MaxRewards; ++i) {
        Image& ball = glass.AddChild<Image>(Format("_inBall{0}", i));
        ball.SetSize({84, 84});
        _inBallBackgrounds[i] = &ball;
        _inBallSkills[i] = &ball.AddChild<Image>(Format("_inBallSkill{0}", i));
        _inBallSkills[i]->StretchOverParent(Insets(20));
    }
    _coverImage = &machine.AddChild<Image>("_coverImage");
    _coverImage->PinTo(Anchor::Center, {0, -200});
    _coverImage->SetSize({260, 150});
    _coverImage->SetSprite(LoadSprite(MachineCover));
    // The capsule that leaves the machine sits at the same place as the cover. PrepareOutBall
    // dresses it while it is hidden, and it is shown when the "out" clip starts.
    _outBallBackground = &machine.AddChild<Image>("_outBallBackground");
    _outBallBackground->PinTo(Anchor::Center, {0, -200});
    _outBallBackground->SetSize({CapsuleSize, CapsuleSize});
    _outBallSkill = &_outBallBackground->AddChild<Image>("_outBallSkill");
    _outBallSkill->StretchOverParent(Insets(18));
    _fullCoinFireworkParticle = &machine.AddChild<RigView>("_fullCoinFireworkParticle", FULL_FIREWORK_PATH);
    _fullCoinFireworkParticle->StretchOverParent();
    _fullCoinFireworkParticle->ReceivesInput = false;
    _mediumCoinFireworkParticle = &machine.AddChild<RigView>("_mediumCoinFireworkParticle", MEDIUM_FIREWORK_PATH);
    _mediumCoinFireworkParticle->StretchOverParent();
    _mediumCoinFireworkParticle->ReceivesInput = false;

    _resultCardGroup = &AddRow(panel, "_resultCardGroup");
    _resultCardGroup->EditChildLayout()->Spacing = 12;
    _resultCardGroup->EditChildLayout()->Horizontal = Align::Center;
    for (int i = 0; i < MaxRewards; ++i)
        _skillSlots[i] = &_resultCardGroup->AddChild<SkillSelectorButton>(Format("_skillSlot{0}", i));
    _resultScreen = &panel.AddChild<Image>("_resultScreen", InsetShape());
    _resultScreen->SetIgnoresLayout(true);

    _autoSkipText = &AddText(panel, "_autoSkipText", "", CaptionText().Tinted(Colors::TextDim));
    _autoSkipTimeSlider = &panel.AddChild<HudBar>("_autoSkipTimeSlider", Colors::Secondary, 20);
    _autoSkipTimeSlider->SetWidth(600);
    Widget& buttons = AddColumn(panel, "_buttons");
    // After a press on skip, both buttons are hidden until the reveal ends. The minimum height
    // keeps their column from collapsing meanwhile.
    buttons.SetMinSize({0, ButtonHeight});
    _continueButton = &PrimaryButton(buttons, "_continueButton");
    _skipButton = &SecondaryButton(buttons, "_skipButton");

    // The capsules fly over everything, from the machine's mouth to the cards.
    for (int i = 0; i < MaxRewards; ++i) {
        _resultCapsules[i] = &AddChild<SkillBoxSkillCapsule>(Format("_resultCapsule{0}", i));
        _resultCapsules[i]->SetIgnoresLayout(true);
        _resultCapsules[i]->ReceivesInput = false;
    }
}

// Clamps the count to what the machine can hold. Three prizes give {3, 1, 5}; zero or less gives
// an empty list, and more than MaxRewards gives the full order.
std::vector<int> SkillBoxPopup::CalculateCoinIndices(int rewardCount) {
    const int count = std::clamp(rewardCount, 0, MaxRewards);
    return {CoinOrder.begin(), CoinOrder.begin() + count};
}

// Resets the popup and settles the prizes before the machine appears, as the later steps take
// their number and contents from what is stored here.
void SkillBoxPopup::Initialize(Handle<PlayerCharacter> owner, std::vector<Shared::SkillKey> acquiredSkills,
                               const std::vector<Shared::SkillKey>& candidateSkills, bool isAutoPlay, Random& random,
                               CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _resultCardGroup->SetActive(true);
    // The cards are shrunk to nothing, not deactivated; PlayResultList scales each one up when its
    // capsule arrives.
    for (SkillSelectorButton* slot : _skillSlots)
        slot->SetLocalScale(0);
    _resultScreen->SetActive(false);
    _outBallBackground->SetActive(false);

    // Skills beyond MaxRewards are dropped here. They are neither shown nor learnt, since Apply
    // works from this same list.
    _acquiredSkills = std::move(acquiredSkills);
    if (_acquiredSkills.size() > MaxRewards)
        _acquiredSkills.resize(MaxRewards);
    _availableCoinIndices = CalculateCoinIndices(static_cast<int>(_acquiredSkills.size()));

    _skipButton->SetActive(true);
    _skipButton->ButtonText()->SetText(Localize("UI_SKIP"));
    _skipButton->onClick().Clear();
    // Skip speeds the sequence up and does not jump to its end, so the callbacks that dress and
    // hide capsules still run on the way. Before the sequence has started there is nothing to
    // speed up, and the button stays for a later press.
    _skipButton->onClick().Add([this] {
        if (!_vendingMachineAniamtion.IsActive())
            return;
        _vendingMachineAniamtion.SetSpeed(SkipTimeScale);
        _skipButton->SetActive(false);
    });

    _fullCoinFireworkParticle->SetActive(false);
    _mediumCoinFireworkParticle->SetActive(false);
    for (SkillBoxSkillCapsule* capsule : _resultCapsules)
        capsule->SetActive(false);

    _owner = owner;
    _isAutoPlay = isAutoPlay;
    _isRevealFinished = false;
    _isApplied = false;
    // Emptied for both kinds of box, because the drawing of rewards appends to this list.
    _rewardTypes.clear();
    if (!_acquiredSkills.empty())
        InitializeForAcquiredSkills(candidateSkills);
    else
        InitializeForEmptyAcquiredSkill(random);

    _titleText->SetText(Localize("UI_SKILLBOX_TITLE"));
    _continueButton->ButtonText()->SetText(Localize("UI_CONTINUE"));
    _autoSkipText->SetActive(false);
    _autoSkipTimeSlider->SetActive(false);
    // The machine's entrance is a sequence of its own and starts at once; the coins wait for
    // OnPopupOpenAnimationFinished.
    VendingMachineAppear().SetAutoKill(false);
}

// Fills the cards with the skills won and the machine's window with the candidates, which are for
// show and have no part in what is granted.
void SkillBoxPopup::InitializeForAcquiredSkills(const std::vector<Shared::SkillKey>& candidateSkills) {
    _continueButton->onClick().Clear();
    _continueButton->onClick().Add([this] { Apply(); });
    _continueButton->SetActive(false);
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    SizeResultCards(_skillSlots, _acquiredSkills.size());
    for (int i = 0; i < MaxRewards; ++i) {
        const bool shown = i < static_cast<int>(_acquiredSkills.size());
        _skillSlots[i]->SetActive(shown);
        if (shown)
            _skillSlots[i]->InitializeForSkillBox(skills.Get(_acquiredSkills[i]));
    }
    // With no candidates, the won skills fill the window. That list is not empty on this path, so
    // the modulo below never divides by zero.
    const std::vector<Shared::SkillKey>& inner = candidateSkills.empty() ? _acquiredSkills : candidateSkills;
    for (int i = 0; i < MaxRewards; ++i) {
        // Wraps round when there are fewer skills than capsules: three candidates fill five
        // capsules as 0, 1, 2, 0, 1.
        const Shared::SkillStaticData& skill = skills.Get(inner[i % inner.size()]);
        ShowInnerBall(i, skill.IconResourcePath.empty() ? nullptr : LoadSprite(skill.IconResourcePath),
                      BallLookOf(skill).InnerAttachment);
    }
}

// Draws the number of prizes and then each prize. The count is at least 1, which the modulo for
// the inner capsules relies on.
void SkillBoxPopup::InitializeForEmptyAcquiredSkill(Random& random) {
    const int count = random.Range(1, MaxRewards + 1);
    Stage* stage = Stage::Current();
    for (int i = 0; i < count; ++i) {
        // Meat is the default. A reward turns to gold only if the roll succeeds, a stage is
        // running and the bonus taken from it is above zero.
        Reward reward{SkillSelectorRewardType::Meat, 0};
        // Rolls of 6500 to 9999 pass, which is 3500 out of 10000 or 35 percent. The roll comes
        // before the test for a stage, so the random source is used in either case.
        if (random.Range(0, 10000) > 6499 && stage)
            if (const std::int64_t gold = stage->Extension<LevelUpBonusGold>().TakeLevelUpBonusGoldAmount(); gold > 0)
                reward = {SkillSelectorRewardType::Gold, gold};
        _rewardTypes.push_back(reward);
    }
    // Replaces the empty list that Initialize worked out from the absent skills. Without this, no
    // coin would appear and no card would be revealed.
    _availableCoinIndices = CalculateCoinIndices(count);
    _continueButton->onClick().Clear();
    _continueButton->onClick().Add([this] { Apply(); });
    _continueButton->SetActive(false);
    SizeResultCards(_skillSlots, _rewardTypes.size());
    for (int i = 0; i < MaxRewards; ++i) {
        const bool shown = i < count;
        _skillSlots[i]->SetActive(shown);
        if (shown)
            _skillSlots[i]->InitialzieForSkillBox(_rewardTypes[i].Type, _rewardTypes[i].Amount);
    }
    for (int i = 0; i < MaxRewards; ++i) {
        const Reward& reward = _rewardTypes[i % count];
        ShowInnerBall(i, LoadSprite(reward.Type == SkillSelectorRewardType::Meat ? _recoveryIconPath : _goldIconPath),
                      BallLookOf(reward.Type).InnerAttachment);
    }
}

// An inner capsule waits unseen until the machine has appeared. Its colour is that of the slot's attachment.
void SkillBoxPopup::ShowInnerBall(int index, const Sprite* icon, const char* attachment) {
    static const std::pair<const char*, const char*> backgrounds[] = {
        {"b_blue", BallActive}, {"b_red", BallActiveTranscendent}, {"b_orange", BallPassive}};
    // Compared as text, because two equal literals need not share an address. An attachment that
    // is not in the table leaves the sprite as it was.
    for (const auto& [name, background] : backgrounds)
        if (std::string_view(name) == attachment)
            _inBallBackgrounds[index]->SetSprite(LoadSprite(background));
    _inBallSkills[index]->SetSprite(icon);
    _inBallBackgrounds[index]->SetLocalScale(1);
    _inBallBackgrounds[index]->SetLocalRotation(0);
    // Invisible but still active; VendingMachineAppear fades the ball and its icon in.
    _inBallBackgrounds[index]->SetAlpha(0);
    _inBallSkills[index]->SetAlpha(0);
    // The slot found is used directly, so the rig must have one for each index below MaxRewards.
    _vendingMachine->GetRig().FindSlot(InnerSlotName(index))->Attachment = attachment;
}

// Skills are learnt in the order they were granted; a box of rewards heals for its meat and pays its gold.
void SkillBoxPopup::Apply() {
    // Continue can be pressed by hand or by the automatic countdown. The flag lets the prizes be
    // granted once, whichever comes first.
    if (_isApplied || IsClosing())
        return;
    _isApplied = true;
    PlayerCharacter* owner = _owner.Get();
    Stage* stage = Stage::Current();
    if (!_acquiredSkills.empty()) {
        // Without an owner or a stage the skills are skipped, but the popup still closes below.
        if (owner && stage)
            for (const Shared::SkillKey& skill : _acquiredSkills)
                owner->AcquireOrUpgradeSkill(skill.Id, *stage);
    } else {
        const auto meats = std::ranges::count(_rewardTypes, SkillSelectorRewardType::Meat, &Reward::Type);
        std::int64_t gold = 0;
        for (const Reward& reward : _rewardTypes)
            if (reward.Type == SkillSelectorRewardType::Gold)
                gold += reward.Amount;
        // Each meat heals a tenth of the maximum, in a single call for all of them. Three meats
        // with 1000 maximum HP and a rate of 1 heal 1000 x 0.1 x 3 = 300.
        if (meats > 0 && owner && stage)
            owner->RecoverHP(*stage, owner->MaxHP() * 0.1f * static_cast<float>(meats) *
                                         owner->HeroStats().EatingHPRecoveryRate.Value());
        if (gold > 0) {
            // Gold goes to the stage's present player character if there is one, and otherwise to
            // the owner given at the start.
            PlayerCharacter* payee = stage && stage->PC() ? stage->PC() : owner;
            if (payee)
                payee->GainGold(gold);
        }
    }
    // Ends the popup's tweens, among them the automatic countdown, which would otherwise press
    // continue again while the popup closes.
    Tweens::Kill(*this);
    _continueButton->onClick().Clear();
    _skipButton->onClick().Clear();
    Close(false);
}

void SkillBoxPopup::Close(bool skipAnimation) {
    BasePopup::Close(skipAnimation);
    // The owner is let go on closing, which is why Apply fetches it before it calls this.
    _owner = nullptr;
}

// Length at normal speed. For a clip the rig does not have it returns 0, so the wait built from it
// takes no time and the sequence goes on.
float SkillBoxPopup::ClipLength(const char* clip) const {
    const RigClip* found = _vendingMachine->GetRig().FindAnimation(clip);
    return found ? found->Duration : 0;
}

// Starts a clip on a track and sets the speed of that one entry, leaving the other tracks as they
// are.
void SkillBoxPopup::PlayMachine(int track, const std::string& clip, bool loop, float speed) {
    _vendingMachine->GetRig().SetAnimation(track, clip, loop).TimeScale = speed;
}

// Plays the entrance, waits for the clip's length, then fades in the inner capsules one after
// another at 0.02 seconds each.
Tween SkillBoxPopup::VendingMachineAppear() {
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    sequence.AppendCallback([this] {
        _outBallBackground->SetActive(false);
        _coverImage->SetActive(false);
        PlayMachine(0, "appear", false);
    });
    sequence.AppendInterval(ClipLength("appear"));
    for (int i = 0; i < MaxRewards; ++i) {
        sequence.Append(Tweens::Fade(*_inBallBackgrounds[i], 1, 0.02f));
        sequence.Join(Tweens::Fade(*_inBallSkills[i], 1, 0.02f));
    }
    return sequence;
}

// Shows and plays the given firework and hides the other. Passing null hides both.
void SkillBoxPopup::PlayFirework(RigView* firework) {
    for (RigView* each : {_fullCoinFireworkParticle, _mediumCoinFireworkParticle}) {
        each->SetActive(each == firework);
        if (each == firework)
            each->Play("play", true);
    }
}

Tween SkillBoxPopup::VendingMachineCoinAppear() {
    Tween sequence = Tweens::Sequence(*this);
    const int slots = static_cast<int>(_availableCoinIndices.size());
    // One or two coins have neither loop nor firework. Three or four use "coin_three" with the
    // medium firework, and five use "coin_five" with the full one.
    if (slots > 2) {
        const char* clip = slots > 4 ? "coin_five" : "coin_three";
        RigView* firework = slots > 4 ? _fullCoinFireworkParticle : _mediumCoinFireworkParticle;
        sequence.AppendCallback([this, clip, firework] {
            PlayMachine(CoinLoopTrack, clip, true);
            PlayFirework(firework);
        });
        sequence.AppendInterval(ClipLength(clip));
    } else {
        sequence.AppendCallback([this] { PlayFirework(nullptr); });
    }
    // The coins start 0.1 seconds apart, each on its own track: coin 3 plays "coin3" on track 4.
    // The slot is copied into the callback because the loop ends long before it runs.
    for (const int slot : _availableCoinIndices) {
        sequence.AppendCallback([this, slot] { PlayMachine(slot + 1, Format("coin{0}", slot), false); });
        sequence.AppendInterval(0.1f);
    }
    sequence.AppendInterval(0.4f);
    return sequence;
}

// Sends the coins in with the same order and spacing. Each "in" clip uses the track on which that
// coin appeared, so it takes the place of the coin's earlier clip.
Tween SkillBoxPopup::VendingMachineCoinIn() {
    Tween sequence = Tweens::Sequence(*this);
    for (const int slot : _availableCoinIndices) {
        sequence.AppendCallback([this, slot] { PlayMachine(slot + 1, Format("coin{0}_in", slot), false); });
        sequence.AppendInterval(0.1f);
    }
    sequence.AppendInterval(0.4f);
    return sequence;
}

// Dresses the leaving capsule for one prize, both as the image drawn over the machine and as the
// rig's attachment. It has to run before the "gacha" clip starts. The index refers to the skills
// or to the rewards, whichever list the box uses.
void SkillBoxPopup::PrepareOutBall(int index) {
    const char* background = nullptr;
    const char* attachment = nullptr;
    const Sprite* icon = nullptr;
    if (!_acquiredSkills.empty()) {
        const Shared::SkillStaticData& skill =
            Shared::StaticDataRepository::Instance().Skills().Get(_acquiredSkills[index]);
        const BallLook look = BallLookOf(skill);
        background = look.Background;
        attachment = look.OutAttachment;
        icon = skill.IconResourcePath.empty() ? nullptr : LoadSprite(skill.IconResourcePath);
    } else {
        const Reward& reward = _rewardTypes[index];
        const BallLook look = BallLookOf(reward.Type);
        background = look.Background;
        attachment = look.OutAttachment;
        icon = LoadSprite(reward.Type == SkillSelectorRewardType::Meat ? _recoveryIconPath : _goldIconPath);
    }
    _outBallSkill->SetSprite(icon);
    _outBallBackground->SetSprite(LoadSprite(background));
    _outBallBackground->SetLocalScale(1.5f);
    _outBallBackground->SetLocalRotation(0);
    // The slot is called "blueball" whatever it holds; its colour comes from the attachment.
    _vendingMachine->GetRig().FindSlot("blueball")->Attachment = attachment;
}

// Builds one step for each prize: the machine turns, a capsule comes out, flies to its card, and
// the card pops up with a flash. The whole list is built before the first step plays, so values
// read outside the callbacks are those of the moment of building.
Tween SkillBoxPopup::PlayResultList() {
    Tween sequence = Tweens::Sequence(*this);
    // Takes the inserted coins off their tracks before the machine starts to turn.
    sequence.AppendCallback([this] {
        for (const int slot : _availableCoinIndices)
            _vendingMachine->GetRig().ClearTrack(slot + 1);
    });
    const float gacha = ClipLength("gacha") / GachaSpeed;
    const float out = ClipLength("out") / GachaSpeed;
    const int count = static_cast<int>(_availableCoinIndices.size());
    for (int i = 0; i < count; ++i) {
        SkillBoxSkillCapsule& capsule = *_resultCapsules[i];
        SkillSelectorButton& card = *_skillSlots[i];
        Image& flash = card.BackgroundImage().AddChild<Image>("FadeImageObj");
        // The flash uses the card's own background sprite, so it has the same outline as the card.
        flash.SetSprite(card.BackgroundImage().GetSprite());
        flash.StretchOverParent();
        flash.ReceivesInput = false;
        flash.SetColor({0, 0, 0, 0});
        Tween step = Tweens::Sequence(*this);
        step.AppendCallback([this, i] {
            PrepareOutBall(i);
            PlayMachine(0, "gacha", false, GachaSpeed);
        });
        step.AppendInterval(gacha);
        step.AppendCallback([this] {
            // The coin loop rests while a capsule comes out. It is started again afterwards if the
            // box has more than two prizes.
            _vendingMachine->GetRig().ClearTrack(CoinLoopTrack);
            _coverImage->SetActive(true);
            _outBallBackground->SetActive(true);
            PlayMachine(0, "out", false, GachaSpeed);
        });
        step.AppendInterval(out);
        step.AppendCallback([this, count, &capsule] {
            if (count > 2) {
                PlayMachine(CoinLoopTrack, count > 4 ? "coin_five" : "coin_three", true);
                _coverImage->SetActive(false);
            }
            capsule.SetActive(true);
            // The flying capsule copies the pictures and the place of the one at the machine's
            // mouth before that one is hidden and its icon cleared, so the two seem to be a single
            // capsule.
            capsule.Background().SetSprite(_outBallBackground->GetSprite());
            capsule.Icon().SetSprite(_outBallSkill->GetSprite());
            capsule.SetLocalScale(2);
            capsule.SetPosition(_outBallBackground->Position());
            _outBallBackground->SetActive(false);
            _outBallSkill->SetSprite(nullptr);
            _vendingMachine->GetRig().ClearTrack(0);
        });
        // The target is read while the sequence is being built. The cards must have their final
        // places by then and must not move during the reveal.
        step.Append(Tweens::Move(capsule, card.Position(), 0.15f));
        // The flash begins dark and fades while the card grows from nothing to 1.2. It then turns
        // white and brightens as the card settles at 1, and is made invisible at the end.
        step.AppendCallback([&flash, &card] {
            flash.SetColor({0, 0, 0, 0.8f});
            flash.SetLocalScale(1);
        });
        step.Append(Tweens::Scale(card, 1.2f, 0.3f));
        step.Join(Tweens::Fade(flash, 0, 0.3f));
        step.AppendCallback([&flash, &capsule] {
            flash.SetColor({1, 1, 1, 0});
            capsule.SetActive(false);
        });
        step.Append(Tweens::Fade(flash, 1, 0.2f));
        step.Join(Tweens::Scale(card, 1, 0.1f));
        step.AppendCallback([&flash] { flash.SetAlpha(0); });
        // Steps start one machine cycle apart, though each lasts 0.65 seconds longer for the
        // flight and the flash. The next turn thus begins as the last capsule sets off. At that
        // moment the capsule must have copied its sprites before PrepareOutBall replaces them for
        // the next prize.
        sequence.Insert(static_cast<float>(i) * (gacha + out), step);
    }
    return sequence;
}

// Starts the reveal once the popup is fully open. A running or finished reveal is not started
// again. The three parts are built here, so the prizes and coin indices must be settled
// beforehand.
void SkillBoxPopup::OnPopupOpenAnimationFinished() {
    if (_vendingMachineAniamtion.IsActive() || _isRevealFinished)
        return;
    _vendingMachineAniamtion = Tweens::Sequence(*this)
                                   .Append(VendingMachineCoinAppear())
                                   .Append(VendingMachineCoinIn())
                                   .Append(PlayResultList())
                                   .SetUnscaled()
                                   .SetAutoKill(false)
                                   .OnComplete([this] { OnRevealFinished(); });
}

// Swaps skip for continue. Without auto play the popup then waits for the player; with it, a
// countdown presses continue.
void SkillBoxPopup::OnRevealFinished() {
    if (_isRevealFinished)
        return;
    _isRevealFinished = true;
    _continueButton->SetActive(true);
    _skipButton->SetActive(false);
    if (!_isAutoPlay)
        return;
    // The countdown is shown only for a box of skills. For meat and gold it runs all the same, but
    // unseen.
    const bool showCountdown = !_acquiredSkills.empty();
    _autoSkipText->SetActive(showCountdown);
    _autoSkipTimeSlider->SetActive(showCountdown);
    _autoSkipTimeSlider->SetValue(0);
    _autoSkipText->SetText(Localize("UI_SKILLBOX_AUTO_SKIP_MESSAGE", static_cast<int>(AutoContinueSeconds)));
    // The value runs from 0 to AutoContinueSeconds in that many seconds at a linear pace, so it
    // equals the seconds elapsed. At the end it invokes the button, which takes the same way
    // through Apply as a press by hand.
    Tweens::Value(*this, 0, AutoContinueSeconds, AutoContinueSeconds,
                  [this](float elapsed) {
                      _autoSkipTimeSlider->SetValue(elapsed / AutoContinueSeconds);
                      const float left = AutoContinueSeconds - elapsed;
                      // Adding 0.99 before the cast rounds up: 2.4 seconds left reads 3, and
                      // exactly 2 reads 2.
                      _autoSkipText->SetText(Localize("UI_SKILLBOX_AUTO_SKIP_MESSAGE", static_cast<int>(left + 0.99f)));
                  })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([this] { _continueButton->onClick().Invoke(); });
}

}  // namespace Vexel
