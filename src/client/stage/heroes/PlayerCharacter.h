// A hero on the arena: the one the player steers, or an AI companion. Beyond a character it has a run's level and
// experience (shared by all heroes of the stage), the skill deck that level-ups draw from, pickups and currencies,
// an HP buffer, and resurrections.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/stage/characters/Character.h"
#include "client/stage/characters/StarCoreDisplayer.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/HeroSetup.h"
#include "client/stage/runtime/StageHost.h"
#include "shared/game_logic/SkillDeck.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/HeroTypes.h"

namespace Shared {
struct HeroStaticData;
}

namespace Vexel {

class FlameTurret;
class HPBuffer;
class StageEnterEffect;
class LaserDrone;
class SummonedUnitBase;
struct FlameTurretSetup;
struct LaserDroneSetup;
class IHeroConditionalEffects;
class ConditionalEffectManager;
class IHeroSkillSet;
class SpeechBubble;
class IStageBreakableItem;
class LevelCalculator;
class PlayerCharacterStatCalculators;
class PlayerCharacterController;
class PCAnimationController;

VEXEL_ENUM(EntryStatus, NotEntered = 0, Entering, Entered, Exited);

// What a run kept on the device gives back to its hero when it goes on after a relaunch.
struct ResumedHeroProgress {
    int Level = 1;
    std::int64_t Exp = 0;
    float CurrentHP = 0;
    int LeftSkillRefreshChances = 0;
    int LeftResurrectCount = 0;
    std::vector<Shared::SkillKey> AcquiredSkills;
    // Whose run it is, for the report of a record that claims more revivals than the hero has.
    std::int64_t AccountId = 0;
    std::string AccountName;
};

class PlayerCharacter : public Character {
public:
    static constexpr float MAX_RIGIDBODY_MASS = 999999;
    static constexpr float MAX_RIGIDBODY_DRAG = 99999;
    static constexpr float DEFAULT_RIGIDBODY_MASS = 20;
    static constexpr float DEFAULT_RIGIDBODY_DRAG = 25;
    // After entry, before the extra skill choice of an evolution.
    static constexpr float LETS_BRING_THIS_TOO_DELAY = 0.7f;

    PlayerCharacter();
    ~PlayerCharacter() override;

    // What one use of a hero starts with.
    struct Setup {
        const Shared::HeroStaticData* StaticData = nullptr;
        Shared::DisguiseKitId DisguiseKitId{};
        BaseStats Stats;
        bool IsAIPC = false;
        bool IsAbleToAcquireItem = true;
        // The player's hero owns the level; AI heroes share it.
        std::shared_ptr<LevelCalculator> Level;
        IHeroSkillSet* Skills = nullptr;
        IHeroConditionalEffects* ConditionalEffects = nullptr;
    };
    void InitializePlayerCharacter(const Setup& setup);

    // From the player's data: base stats, the skill deck, equipment and the element bonus. The player's own hero
    // gets a level of its own; an AI hero shares the player hero's.
    void InitializePlayerCharacter(Stage& stage, const HeroLoadout& loadout);
    void InitializeAIPC(Stage& stage, const HeroLoadout& loadout, bool isAbleToAcquireItem,
                        PlayerCharacter& userPlayerCharacter, DefenceSector defenceSector,
                        float arriveInDefenceSectorAt);
    void ApplyElementBonusToStats(float elementBonusRate);
    void DestroyEquipmentEffects();
    // The equipment's added and multiplied max HP, then added and multiplied attack power; empty until the equipment
    // is put on.
    const std::vector<StatModifierRef>& EquipmentStatModifiers() const { return _equipmentStatModifiers; }
    // A resumed run: its level, experience, hit points and revivals left; its HP buffer starts spent.
    void SetPlayerStatusByArchivedStageProgress(const ResumedHeroProgress& progress);
    void InitializeEffects() override;
    float ArriveInDefenceSectorAt() const { return _arriveInDefenceSectorAt; }

    float RangeAttackPower() const override;
    PlayerCharacterStatCalculators& HeroStats() const;
    const Shared::HeroStaticData& StaticData() const { return *_staticData; }
    const HeroLoadout& Loadout() const { return _loadout; }
    Shared::DisguiseKitId DisguiseKitId() const { return _disguiseKitId; }
    bool IsAIPC() const { return _isAIPC; }
    // The controller that moves this hero for the player, while there is one; it registers and leaves by itself.
    const PlayerCharacterController* HeroController() const { return _heroController; }
    void SetHeroController(const PlayerCharacterController* controller) { _heroController = controller; }
    bool IsAbleToAcquireItem() const { return _isAbleToAcquireItem; }
    IHeroSkillSet* Skills() const { return _skills; }
    IHeroConditionalEffects* ConditionalEffects() const { return _conditionalEffects; }
    Shared::SkillDeck& SkillDeck() { return _skillDeck; }

    // Stage life

    // Comes in by air: the entry effect falls on the hero's spot in a second, and the hero lands there with a blow
    // that pushes back what stands around it.
    void EnterIntoStage(Stage& stage);
    void OnEnterredIntoStage(Stage& stage) override;
    // The hero of a resumed run enters with what it held, whether it stands in at once or the entry show brings it:
    // the effects and skills start as for any entry, and the saved skills, level and life then take the place of a
    // new run's.
    void ResumeOnEntry(ResumedHeroProgress progress) { _resumedProgress = std::move(progress); }
    void OnExitingFromStage(Stage& stage) override;
    void UpdateLogic(Stage& stage) override;
    void PuttingBackToPool() override;
    EntryStatus GetEntryStatus() const { return _entryStatus; }
    void SetEntryStatus(EntryStatus status) { _entryStatus = status; }

    // Hits: the shield, then the HP buffer, then dodging, then the shared rules.
    float Hitted(Stage& stage, Character* attacker, float inputDamage, bool isMinorHazardProjectile, Vec2 hitVector,
                 Vec2 hitPosition, const std::string& hitSoundPrefabPath) override;
    void AttackedEnemy(Stage& stage, Character& enemy, float damage) override;
    void KilledEnemy(Stage& stage, Character& enemy) override;
    void KilledStunnedEnemy(Stage& stage, Character& enemy) override;
    void CreateDamagePopup(Stage&, Character*, Vec2, float, Vec2, bool) override {}
    void RecoverHP(Stage& stage, float increment) override;
    void RecoverHPFromResorativeObject(Stage& stage);
    void Dead(Stage& stage, Vec2 hitVector) override;
    void DisappearFromStage(Stage& stage) override;
    bool IsAbleToRangeAttackNow(float now) const override;
    Shield& CreateShield() override;
    // The hero's health bar blinks while it holds.
    void SetInvincible(bool invincible);
    bool IsInvincible() const { return _isInvincible; }

    // Resurrection

    bool IsFakeDead() const { return _isFakeDead; }
    void SetFakeDead(bool isFakeDead) { _isFakeDead = isFakeDead; }
    int LeftResurrectCount() const { return _leftResurrectCount; }
    void SetResurrectCount(int resurrectCount) { _leftResurrectCount = resurrectCount; }
    void IncreaseResurrectCount(int amount) { _leftResurrectCount += amount; }
    void DecreaseResurrectCount() { --_leftResurrectCount; }
    // Called by the stage once it has revived the hero.
    void OnResurrected(Stage& stage);

    // Level, experience and offers

    LevelCalculator& Level() const { return *_levelCalculator; }
    // Adds the hero's experience bonus, truncated.
    void ReserveToGainExp(std::int64_t increment);
    void UpdateLevelExp(Stage& stage);
    // One offer set per re-roll left, plus one; the level sets the mix of active and passive skills.
    std::vector<std::vector<Shared::SkillKey>> GetSkillCandidates(Stage& stage) const;
    static std::pair<int, int> RequiredActiveAndPassiveSkills(int level);
    void AcquireOrUpgradeSkill(Shared::SkillId skillId, Stage& stage);
    // Whether the run's deck holds the skill and the hero could still take it or raise it: what a grant at the start
    // asks before it hands the skill over, since the deck of a run need not hold it and a skill can be at its top.
    bool CanAcquireOrUpgradeSkill(Shared::SkillId skillId) const;
    // The skill choice of a level-up or a like occasion.
    void OfferSkillChoice(Stage& stage, CharacterChoice occasion);
    // A line of the hero's kit for the event, or a given one, in the bubble over its head.
    void DisplaySpeechBubble(Stage& stage, Shared::HeroSpeechEventType type);
    void DisplaySpeechBubble(const std::string& text);
    SpeechBubble* GetSpeechBubble() const { return _speechBubble; }
    // Without asking the deck.
    void ForceAcquireSkill(Shared::SkillId skillId, int level, Stage& stage);
    int LeftSkillRefreshChances() const { return _leftSkillRefreshChances; }
    void IncreaseSkillRefreshChances(int amount);
    void DecreaseSkillRefreshChances(int amount);

    // Pickups and currencies

    std::int64_t Gold() const { return _gold; }
    std::int64_t Gem() const { return _gem; }
    void GainGold(std::int64_t incrementGold);
    void GainGem(std::int64_t incrementGem);
    void AcquireRandomEquipmentElement() { ++AcquiredRandomEquipmentElement; }
    void AcquireRandomEquipmentBox() { ++AcquiredRandomEquipmentBox; }
    void AcquireTemporarySpaceCoin() { ++AcquiredTemporarySpaceCoin; }
    void AcquireEventRouletteTicket() { ++AcquiredEventRouletteTickets; }
    void AcquireMainHeroElement(bool isMainHeroElement);
    // The carried cores show on a counter beside the hero, which hides when they are handed over.
    void AcquireStarCore();
    void ClearAcquiredStarCores();
    // The counter of carried star cores, hidden until a core is carried; the defence stage gives one to its hero.
    void InitializeStarCoreDisplayer();
    const StarCoreDisplayer* GetStarCoreDisplayer() const { return _starCoreDisplayer.Get(); }
    int AcquiredRandomEquipmentElement = 0;
    int AcquiredRandomEquipmentBox = 0;
    int AcquiredMainHeroElement = 0;
    int AcquiredSubHeroElement = 0;
    int AcquiredTemporarySpaceCoin = 0;
    int AcquiredStarCores = 0;
    int AcquiredEventRouletteTickets = 0;
    // Which way the bar of the next transcendent rune trap's blast runs; each blast flips it.
    bool IsRuneTrapBombLayOnSide = false;

    // Targeting

    // The nearest living enemy in range, kept for a while once chosen.
    Character* FindBasicAttackTarget(Stage& stage, float effectiveRange);
    IStageBreakableItem* FindClosestBreakableItemObjectExceptFence(Stage& stage, float effectiveRange) const;

    // Aiming: the arms point at what the hero aims at while the legs go their own way. A character is followed every
    // frame until the aim ends; a breakable object or a point is aimed at once.
    void BeginAiming(Character& target);
    void BeginAiming(const IStageBreakableItem& target);
    void ForceSetAimPosition(Vec2 position);
    void EndAiming();
    Character* AimTarget() const { return _aimTarget.Get(); }

    // The image left at the hero's post until it enters; gone on entry.
    void CreateHologram(Stage& stage, std::function<Vec2()> getUserPlayerCharacterPosition);
    void DestroyHologram();

    // Summoned units

    LaserDrone& CreateLaserDrone(const LaserDroneSetup& setup);
    FlameTurret& CreateFlameTurret(const FlameTurretSetup& setup);
    // Refuses, with a warning, a unit that is not this hero's.
    void DestroySummonedUnit(SummonedUnitBase& summonedUnit);
    void ClearSummonedUnits();
    const std::vector<Handle<SummonedUnitBase>>& SummonedUnits() const { return _summonedUnits; }

    // The HP buffer

    // Holding that share of the hero's whole maximum HP, equipment and evolutions counted.
    void CreateHPBuffer(float maxHpPercentage);
    void CreateHPBuffer(float maxHpPercentage, float baseMaxHp);
    void DestroyHPBuffer();
    HPBuffer* GetHPBuffer() const { return _hpBuffer.get(); }
    bool IsHPBufferActive() const;

    // Numbers that skills and conditional effects share.
    CustomParameterManager& CustomParameters() { return _customParameters; }
    // `IsInGym` for the gym effect, `IsBulkedUp` for bulking up.
    void SetCustomFlag(StatusEffectType type, bool on);

    void SetMassAndDrag(float mass, float drag);
    void SetDefaultMassAndDrag() { SetMassAndDrag(DEFAULT_RIGIDBODY_MASS, DEFAULT_RIGIDBODY_DRAG); }
    void SetMaxMassAndDrag() { SetMassAndDrag(MAX_RIGIDBODY_MASS, MAX_RIGIDBODY_DRAG); }

protected:
    std::unique_ptr<CharacterActionController> CreateCharacterActionController() override;
    std::unique_ptr<CharacterStatCalculators> CreateStatCalculators() override;
    std::unique_ptr<CharacterAnimationController> CreateCharacterAnimationController(
        Node& body, const std::string& skeletonDataPath) override;

private:
    void LandIntoStage(Stage& stage);
    void OnEnterredIntoStageReconnect(Stage& stage, const ResumedHeroProgress& progress);
    // The extra skill choice that an evolution gives at the start of a run.
    void OfferLetsBringThisTooAfterEntry(Stage& stage);
    // The hero speaks when its own basic skill transcends.
    void SayIfBasicSkillTranscended(Stage& stage, Shared::SkillId skillId);
    // None for a hero drawn without a rig.
    PCAnimationController* HeroAnimator() const;
    void PutBackEnterEffect();
    void AcquireItemsInReach(Stage& stage);
    void UpdateSummonedUnits(Stage& stage, float now);
    void UpdateDamagePerSecond(Stage& stage, float now);
    void InitializeCommonResources(Stage& stage, const HeroLoadout& loadout);
    void InitializeSkillDeck(Stage& stage, const HeroLoadout& loadout);
    void InitializeConditionalEffects(Stage& stage, const HeroLoadout& loadout);
    void InitializeEquipmentEffects(const std::vector<Shared::EquipmentData>& equippedEquipments);

    const Shared::HeroStaticData* _staticData = nullptr;
    Shared::DisguiseKitId _disguiseKitId{};
    std::shared_ptr<LevelCalculator> _levelCalculator;
    IHeroSkillSet* _skills = nullptr;
    // The skill set of a hero set up from the player's data, kept for every use of this pooled hero.
    std::unique_ptr<IHeroSkillSet> _ownSkills;
    std::unique_ptr<ConditionalEffectManager> _ownConditionalEffects;
    IHeroConditionalEffects* _conditionalEffects = nullptr;
    Shared::SkillDeck _skillDeck;
    std::int64_t _gold = 0;
    std::int64_t _gem = 0;
    bool _isInvincible = false;
    int _leftSkillRefreshChances = 0;
    bool _isFakeDead = false;
    bool _isResurrecting = false;
    int _leftResurrectCount = 0;
    bool _isAIPC = false;
    const PlayerCharacterController* _heroController = nullptr;
    bool _isAbleToAcquireItem = true;
    std::unique_ptr<HPBuffer> _hpBuffer;
    std::vector<StatModifierRef> _equipmentStatModifiers;
    DefenceSector _defenceSector = DefenceSector::None;
    float _arriveInDefenceSectorAt = 0;
    EntryStatus _entryStatus = EntryStatus::NotEntered;
    float _lastDamageTakenAt = 0;
    // A child of the hero's node, which it lives and dies with.
    SpeechBubble* _speechBubble = nullptr;
    // The damage-per-second meter: the damage dealt since the last check, every five seconds of game time.
    float _dpsNextCheckingAt = 0;
    float _dpsCheckDelay = 5;
    float _accumulatedDamage = 0;
    float _maxDps = 0;
    CustomParameterManager _customParameters;
    HeroLoadout _loadout;
    std::vector<Handle<SummonedUnitBase>> _summonedUnits;
    Handle<Node> _hologram;
    // The falling entry effect, while the hero is on its way in.
    std::unique_ptr<StageEnterEffect> _enterEffect;
    Handle<StarCoreDisplayer> _starCoreDisplayer;
    Handle<Character> _previousTarget;
    float _targetChangedAt = 0;
    Handle<Character> _aimTarget;
    // Held from set-up to entry for a resumed run.
    std::optional<ResumedHeroProgress> _resumedProgress;
};

}  // namespace Vexel
