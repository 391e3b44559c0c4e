// The popups inside a run: the skills offered at a level-up and the pause menu.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "client/stage/runtime/StageHost.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/SkillTypes.h"

namespace Shared {
class StaticDataRepository;
struct SkillStaticData;
}  // namespace Shared

namespace Vexel {

using namespace Engine;

// How long auto-play lets the next offer stand: 15 s, halved after each automatic choice down to 5 s, and 15 s again
// once the player chooses. The app keeps one for as long as the client runs, so that a stage's first offer goes on
// at the pace the last stage left.
struct AutoSelectPace {
    static constexpr float AUTO_SELECT_WAIT_DURATION_MAX = 15;
    static constexpr float AUTO_SELECT_WAIT_DURATION_MIN = 5;

    float AutoSelectWaitDuration = AUTO_SELECT_WAIT_DURATION_MAX;
    bool DidAutoSelectedPreviousTime = false;
};

class AcquiredSkillGroup;
class BanSkillGroup;
class SkillSelectorButton;

// The choice at each level-up of the hero, over the skills it holds and those it can no longer be offered, while
// stickers of the hero rain down behind it.
class SkillSelectorPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/SkillSelectorPopup/SkillSelectorPopup";
    static constexpr float REFRESH_BUTTON_DELAY = 0.6f;
    static constexpr int MaxCards = 3;

    SkillSelectorPopup();

    // One candidate set per refresh the hero has left; the first is shown. A tap on a card levels that skill and
    // closes the popup.
    void InitializeForSkills(const Shared::StaticDataRepository& data, Handle<PlayerCharacter> owner,
                             std::vector<std::vector<Shared::SkillKey>> skillCandidates,
                             const std::vector<Shared::SkillKey>& acquiredSkills,
                             const std::vector<Shared::SkillId>& banSkillIds, bool isAutoPlay, AutoSelectPace& pace,
                             CloseRequester closeRequester);
    // Three one-off bonuses of the defence mode; a tap on one invokes it on the stage.
    void InitializeForOneOffEffencts(Stage& stage, Handle<PlayerCharacter> owner,
                                     const std::vector<OneOffEffectId>& oneOffEffectIds, bool isAutoPlay,
                                     AutoSelectPace& pace, CloseRequester closeRequester);
    // Hides the cards, then asks to close.
    void Close(bool skipAnimation) override;
    // As a tap on a shown card; nothing once a card has been taken.
    void Select(int index);
    void Refresh();
    // On unscaled time: the falling stickers, the refresh button's delay and auto-play's countdown.
    void UpdateLogic(Random& random);
    const std::vector<Shared::SkillKey>& Candidates() const { return _skillCandidates[_currentRefreshCount]; }
    const AcquiredSkillGroup& AcquiredSkills() const { return *_acquiredSkillGroup; }
    const Label& LevelupText() const { return *_levelupText; }
    const Label& LevelText() const { return *_levelText; }
    int FallingStickerCount() const { return static_cast<int>(_dropStickerObjects.size()); }

private:
    // Everything both modes share: the level banner, the auto-play countdown and the stickers.
    void Initialize(Shared::HeroType heroType, int level, bool isAutoPlay, AutoSelectPace& pace);
    void InitializeSkillButtons();
    void InitializeRewardButtons();
    void InitializeOneOffEffectButtons(Stage& stage);
    void PlayCardEntrance();
    void StartAutoSelect(bool isAutoPlay, AutoSelectPace& pace);
    void UpdateRefreshButton();
    void WriteRefreshCaption(int chances);
    void CreateDropSticker();
    void MoveDownAndScaleChangeStickers();
    void RemoveDropStickerPushPool();

    Widget* _skillButtonGroup;
    std::vector<SkillSelectorButton*> _skillButtons;
    AcquiredSkillGroup* _acquiredSkillGroup;
    VexelButton* _skillRefreshButton;
    Widget* _titleStickerTransform;
    Widget* _backgroundStickerTransform;
    Label* _levelText;
    Label* _levelShadowText;
    Label* _levelupText;
    Label* _selectSkilllText;
    Label* _autoPlayMessageText;
    Slider* _autoPlayLeftTimeSlider;
    BanSkillGroup* _banSkillGroup;
    std::vector<const Sprite*> _stickerSprites;
    // The stickers draw from their own sequence, so how long the popup stays open leaves the run's draws alone.
    Random _stickerRandom{1};
    std::vector<Image*> _dropStickerObjects;
    std::vector<Image*> _pool;
    bool _isInitialize = false;
    // In world units a second, which the canvas turns into its own.
    float _stickerDownSpeed = 15;
    float _stickerScaleZeroPositionY = 0;
    float _stickerCreatedAt = 0;
    const Shared::StaticDataRepository* _data = nullptr;
    std::vector<std::vector<Shared::SkillKey>> _skillCandidates;
    std::vector<OneOffEffectId> _oneOffEffectIds;
    int _currentRefreshCount = 0;
    Handle<PlayerCharacter> _owner;
    AutoSelectPace* _pace = nullptr;
    bool _isAutoPlay = false;
    float _createdAt = 0;
    float _autoSelectWait = 0;
    float _refreshButtonInteractableActivateAt = 0;
};

class SkillLevelDisplayer;

// One skill the hero holds, on its type's background with its level stars.
class PauseMenuSkillIcon : public Image {
public:
    static constexpr Vec2 IconSize{120, 120};
    static constexpr const char* ACTIVE_SKILL_BACKGROUND = "Stages/UIs/Popups/PauseMenuPopup/ActiveSkillBackground.png";
    static constexpr const char* PASSIVE_SKILL_BACKGROUND =
        "Stages/UIs/Popups/PauseMenuPopup/PasiveSkillBackground.png";
    static constexpr const char* TRANSCENDENT_SKILL_BACKGROUND =
        "Stages/UIs/Popups/PauseMenuPopup/TranscendentSkillBackground.png";
    static constexpr const char* WATCH_SKILL_BACKGROUND = "Stages/UIs/Popups/PauseMenuPopup/WatchSkillBackground.png";
    static constexpr const char* WATCH_TRANSCENDENT_SKILL_BACKGROUND =
        "Stages/UIs/Popups/PauseMenuPopup/WatchTranscendentSkillBackground.png";

    PauseMenuSkillIcon();
    // None hides the icon.
    void Initialize(const Shared::SkillStaticData* skillStaticData);

private:
    Image* _skillIcon;
    SkillLevelDisplayer* _skillLevelDisplayer;
};

// The skills that the hero's offers leave out, in as many rows as set; a row longer than the room it has wraps
// onto another.
class BanSkillGroup : public Widget {
public:
    static constexpr const char* SLOT_TEMPLATE_PATH = "Stages/UIs/Popups/SkillSelectorPopup/BanSkillSlot";

    BanSkillGroup(int rowCount, int maxColumns);
    void Initialize(const std::vector<Shared::SkillId>* skillIds);
    void SetRowCount(int rowCount);

private:
    void ArrangeSlots();

    Widget* _slotParent;
    std::vector<Image*> _banSkillSlots;
    int _rowCount;
    int _maxColumns;
};

class CharacterSelectorButton;

class PauseMenuPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/PauseMenuPopup/PauseMenuPopup";
    static constexpr const char* SOUND_ON_ICON_PATH = "Stages/UIs/Popups/PauseMenuPopup/SoundOnIcon.png";
    static constexpr const char* SOUND_OFF_ICON_PATH = "Stages/UIs/Popups/PauseMenuPopup/SoundOffIcon.png";
    static constexpr int ActiveSlots = 5;
    static constexpr int PassiveSlots = 5;
    // Where the banned skills start while the watch slot shows.
    static constexpr float BanSkillGroupXBesideWatchSlot = 260;

    PauseMenuPopup();

    // `onGiveUp` runs once the player has confirmed that the run ends here; chapter 0 cannot be given up.
    void Initialize(CloseRequester closeRequester, bool isChapterZero, std::function<void()> onGiveUp);
    void OnGameContinue() { Close(false); }
    void InitializeAcquiredSkillSlots(const PlayerCharacter& playerCharacter);
    // A defence shows its heroes in place of the skills, a grey card each.
    void InitializeCharacters(float stageRunningTime, const std::vector<PlayerCharacter*>& playerCharacters);
    // The menu as a hero of that level with those skills sees it, without a stage.
    void ShowHeroForPreview(int level, const std::vector<Shared::SkillKey>& acquired,
                            const std::vector<Shared::SkillId>& banned);

private:
    void ShowAcquiredSkills(const std::vector<Shared::SkillKey>& acquired, const std::vector<Shared::SkillId>& banned,
                            bool isWatchSlotUnlocked);
    void SwitchSound();
    void ShowSoundIcon();

    Label* _titleText;
    Label* _playerCharacterLevelText;
    Widget* _forNormalStage;
    std::vector<PauseMenuSkillIcon*> _activeSkillIcons;
    std::vector<PauseMenuSkillIcon*> _passiveSkillIcons;
    Widget* _watchSkillIcons;
    PauseMenuSkillIcon* _watchSkillIcon;
    BanSkillGroup* _banSkillGroup;
    Widget* _forDefenceStage;
    std::vector<CharacterSelectorButton*> _characters;
    VexelButton* _soundButton;
    Image* _soundIconImage;
    VexelButton* _continueButton;
    VexelButton* _homeButton;
    std::function<void()> _onGiveUp;
};

}  // namespace Vexel
