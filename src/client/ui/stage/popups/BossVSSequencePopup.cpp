/*
 * Plays the meeting of boss and hero as one timed sequence on unscaled time, then closes the
 * popup. Initialize fills in pictures and names and hides them; OnPopupOpenAnimationFinished
 * records where the fighters rest, builds the sequence and stores its handle. In a started dungeon
 * the sequence pauses itself at 3 s, and a press on the full-screen button resumes it.
 * ShowFighters relies on the recorded places, so it must not run before they are set.
 */
#include "client/ui/stage/popups/BossVSSequencePopup.h"

#include <algorithm>
#include <cctype>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

std::string UpperCase(std::string text) {
    // Works byte by byte. The parameter is an unsigned char because toupper is undefined for
    // negative values other than EOF, which a plain char above 127 could become.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A picture by its address, or none with the error given when the data names none.
const Sprite* IllustrationOf(const std::string& address, const char* missing) {
    if (address.empty()) {
        Log::I().Error(missing);
        return nullptr;
    }
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

BossVSSequencePopup::BossVSSequencePopup() {
    _backgroundImage = &AddChild<Image>("_backgroundImage", Shape{.Top = Color::Black});
    _backgroundImage->StretchOverParent();
    _backgroundPattern1 = &AddChild<Image>(
        "_backgroundPattern1", Shape{.Top = Color{0.9f, 0.1f, 0.15f, 0.55f}, .Bottom = Color{0.4f, 0, 0.05f, 0}});
    _backgroundPattern1->PinTo(Anchor::Top, {0, -360});
    _backgroundPattern1->SetSize({1080, 560});
    _backgroundPattern2 = &AddChild<Image>(
        "_backgroundPattern2", Shape{.Top = Color{0.1f, 0.3f, 0.9f, 0}, .Bottom = Color{0.2f, 0.5f, 1, 0.55f}});
    _backgroundPattern2->PinTo(Anchor::Bottom, {0, 360});
    _backgroundPattern2->SetSize({1080, 560});
    _bossImage = &AddChild<Image>("_bossImage");
    _bossImage->PinTo(Anchor::Center, {160, 380});
    _bossImage->SetSize({760, 760});
    _playerImage = &AddChild<Image>("_playerImage");
    _playerImage->PinTo(Anchor::Center, {-180, -420});
    _playerImage->SetSize({680, 680});
    _vsAnimation = &AddChild<RigView>("_vsAnimation", VS_ANIMATION_PATH);
    _vsAnimation->PinTo(Anchor::Center);
    _vsAnimation->SetSize({360, 360});
    // The sequence also runs unscaled, so the two keep pace when game time is slowed or stopped.
    _vsAnimation->GetRig().UseUnscaledTime = true;
    _bossLabelText = &AddChild<Label>("_bossLabelText", "", TitleText().Sized(72).Tinted(Colors::Negative).OnOneLine());
    _bossLabelText->PinTo(Anchor::Top, {-200, -240});
    _bossName = &AddChild<Label>("_bossName", "", TitleText().Sized(88).OnOneLine());
    _bossName->PinTo(Anchor::Top, {0, -330});
    _bossDescription = &AddChild<Label>("_bossDescription", "", BodyText());
    _bossDescription->PinTo(Anchor::Top, {0, -440});
    _playerName = &AddChild<Label>("_playerName", "", TitleText().Sized(80).Tinted(Colors::Secondary).OnOneLine());
    _playerName->PinTo(Anchor::Bottom, {160, 300});
    _dungeonTouchToStartButton = &AddChild<VexelButton>("_dungeonTouchToStartButton");
    _dungeonTouchToStartButton->SetShape(std::nullopt);
    // Covers the whole popup, so a press anywhere counts. It has no shape of its own.
    _dungeonTouchToStartButton->StretchOverParent();
    _touchToStartText = &AddChild<Label>("_touchToStartText", "", HeadingText().OnOneLine());
    _touchToStartText->PinTo(Anchor::Bottom, {0, 140});
    // The text lies over the button and must let presses through to it.
    _touchToStartText->ReceivesInput = false;
}

// Sets the state from which the sequence starts: fighters inactive and black, names and patterns
// transparent. It does not start the sequence.
void BossVSSequencePopup::Initialize(Shared::CharacterType bossType, Shared::HeroType heroType,
                                     Shared::DisguiseKitId disguiseKitId, bool isDungeonStarted,
                                     CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester), false);
    _isDungeonStarted = isDungeonStarted;
    _transparentColor = {1, 1, 1, 0};
    // An empty handle lets the next OnPopupOpenAnimationFinished build a sequence for the new pair
    // of fighters.
    _bossVSAnimationSequence = {};
    const Shared::StaticDataRepository& data = Shared::StaticDataRepository::Instance();

    _bossImage->SetActive(false);
    _bossImage->SetSprite(IllustrationOf(data.MonsterImagePaths().Get(bossType).IllustImagePath,
                                         "보스 일러스트 정보가 없습니다. 확인이 필요합니다."));
    // Black tints the picture into a silhouette; the sequence turns it white, its natural colours,
    // between 0.5 and 0.7 s.
    _bossImage->SetColor({0, 0, 0, 1});
    _bossName->SetText(UpperCase(data.Monsters().Get(bossType).MonsterName));
    _bossName->SetColor(_transparentColor);
    _bossLabelText->SetText("BOSS");
    _bossLabelText->SetColor(_transparentColor);

    _playerImage->SetActive(false);
    _playerImage->SetSprite(
        IllustrationOf(data.Disguises().GetDisguiseKitImagePath(disguiseKitId).LD_WholeBodyImagePath,
                       "플레이어 일러스트 정보가 없습니다. 확인이 필요합니다."));
    _playerImage->SetColor({0, 0, 0, 1});
    _playerName->SetText(UpperCase(data.Heroes().Get(heroType).HeroName));
    _playerName->SetColor(_transparentColor);

    _backgroundImage->SetColor({0, 0, 0, 0});
    _backgroundPattern1->SetColor(_transparentColor);
    _backgroundPattern2->SetColor(_transparentColor);
    _bossDescription->SetActive(false);
    _vsAnimation->SetActive(false);

    _dungeonTouchToStartButton->SetActive(false);
    // Cleared first, so that a repeated Initialize does not leave two handlers on the button.
    _dungeonTouchToStartButton->onClick().Clear();
    _dungeonTouchToStartButton->onClick().Add([this] {
        if (_bossVSAnimationSequence.IsActive())
            _bossVSAnimationSequence.Play();
    });
    _touchToStartText->SetAlpha(0);
    _touchToStartText->SetActive(false);
    _touchToStartText->SetText(Localize("UI_DUNGEON_BOSS_TOUCH_TO_START_LABEL"));
}

// Puts the fighters off to their sides, the boss 1000 to the left of its place and the hero 900 to
// the right. The moves in the sequence name only their ends, so these positions are where they
// come in from.
void BossVSSequencePopup::ShowFighters() {
    _bossImage->SetActive(true);
    _playerImage->SetActive(true);
    _bossImage->SetLocalPosition(_bossPlace + Vec2{-1000, 0});
    _playerImage->SetLocalPosition(_playerPlace + Vec2{900, 0});
    _vsAnimation->SetActive(true);
    _vsAnimation->Play("animation", false);
}

// Builds the sequence first, since that records the places, and shows the fighters directly, so
// the preview does not depend on the jump running the callback at 0.3 s. Should the callback run
// as well, it repeats the same setup.
void BossVSSequencePopup::ShowAtForPreview(float seconds) {
    OnPopupOpenAnimationFinished();
    ShowFighters();
    _bossVSAnimationSequence.Goto(seconds);
}

void BossVSSequencePopup::OnPopupOpenAnimationFinished() {
    // A second call while the sequence lives is ignored; it would take the places of moving
    // pictures for their resting places.
    if (_bossVSAnimationSequence.IsActive())
        return;
    // Read before anything moves, as the targets below and ShowFighters are offsets from these
    // places.
    const Vec2 boss = _bossImage->LocalPosition();
    const Vec2 player = _playerImage->LocalPosition();
    Tween sequence = Tweens::Sequence(*this).SetUnscaled();
    sequence.Insert(0, Tweens::Fade(*_backgroundImage, 0.5f, 0.3f));
    _bossPlace = boss;
    _playerPlace = player;
    sequence.InsertCallback(0.3f, [this] { ShowFighters(); });
    // The boss rushes from -1000 to -100 beside its place in 0.2 s, then covers the last 100
    // slowly until 3.5 s. The hero mirrors it, from 900 to 100 on the right.
    sequence.Insert(0.3f, Tweens::LocalMove(*_bossImage, boss + Vec2{-100, 0}, 0.2f).SetEase(Ease::OutQuart));
    sequence.Insert(0.3f, Tweens::LocalMove(*_playerImage, player + Vec2{100, 0}, 0.2f).SetEase(Ease::OutQuart));
    sequence.Insert(0.3f, Tweens::Fade(*_backgroundPattern1, 1, 0.3f));
    sequence.Insert(0.3f, Tweens::Fade(*_backgroundPattern2, 1, 0.3f));
    sequence.Insert(0.5f, Tweens::LocalMove(*_bossImage, boss, 3).SetEase(Ease::Linear));
    sequence.Insert(0.5f, Tweens::LocalMove(*_playerImage, player, 3).SetEase(Ease::Linear));
    sequence.Insert(0.5f, Tweens::Tint(*_bossImage, Color::White, 0.2f));
    sequence.Insert(0.5f, Tweens::Tint(*_playerImage, Color::White, 0.2f));
    // The names and the boss label come in later and more slowly, from 1.0 to 2.2 s.
    for (Label* label : {_bossName, _playerName, _bossLabelText})
        sequence.Insert(1.0f, Tweens::Fade(*label, 1, 1.2f));
    // Only a started dungeon waits for the player; otherwise the sequence runs through to its end.
    if (_isDungeonStarted)
        sequence.InsertCallback(3.0f, [this] {
            _dungeonTouchToStartButton->SetActive(true);
            _touchToStartText->SetActive(true);
            // A sequence of its own, so it goes on pulsing while the main one is paused. One round
            // takes 0.7 + 0.2 + 0.7 = 1.6 s.
            Tweens::Sequence(*_touchToStartText)
                .Append(Tweens::Fade(*_touchToStartText, 1, 0.7f))
                .AppendInterval(0.2f)
                .Append(Tweens::Fade(*_touchToStartText, 0, 0.7f))
                .SetLoops(Tween::Forever)
                .SetUnscaled();
            // Goes through the member, which is assigned below, long before this callback runs.
            // The button's handler resumes the same handle.
            _bossVSAnimationSequence.Pause();
        });
    // The fade-out sits at the same time as the pause, so in a dungeon it plays after the press.
    sequence.Insert(3.0f, Tweens::Fade(*_backgroundImage, 0, 0.4f));
    for (Graphic* graphic :
         std::initializer_list<Graphic*>{_bossImage, _playerImage, _bossName, _playerName, _bossLabelText,
                                         _backgroundPattern1, _backgroundPattern2, _touchToStartText})
        sequence.Insert(3.0f, Tweens::Fade(*graphic, 0, 0.4f));
    // Closes 0.1 s after the fades end at 3.4 s. Time spent waiting for a press comes on top,
    // since the sequence's clock stands still while it is paused.
    sequence.InsertCallback(3.5f, [this] { Close(false); });
    _bossVSAnimationSequence = sequence;
}

}  // namespace Vexel
