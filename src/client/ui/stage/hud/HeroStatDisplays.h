// The hero's attack power and hit points on screen: the panel that counts them up beside the hero as a stage starts,
// step by step (base, equipment, evolutions, grade effects, element), and the HUD group that keeps them, with the
// resurrections left, and flies a resurrection's icon to the hero when one is spent.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/stage/characters/Character.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class PlayerCharacter;
class Stage;

// The totals after each step of the stat show: base, equipment, evolution, grade effects and element.
struct HeroStatSteps {
    std::array<float, 5> AttackPowers{};
    std::array<float, 5> MaxHps{};
    float ElementAttackIncrement = 0;
};
HeroStatSteps CalculateHeroStatSteps(const Stage& stage, PlayerCharacter& hero);
// What a step adds, as a whole number with its sign: "+120", or "-15" where the step took something away.
std::string StepIncrementText(float increment);

class PlayerCharacterStatDisplayer : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH =
        "Stages/UIs/HUDs/PlayerCharacterStatDisplayer/PlayerCharacterStatDisplayer";
    static constexpr float MAX_OPACITY = 0.7f;
    static constexpr float FAID_IN_TIME = 0.2f;
    static constexpr float WAITING_TIME = 0.4f;
    static constexpr float FAID_OUT_TIME = 0.2f;
    static constexpr Vec2 FAID_IN_POSITION{0, 75};
    static constexpr Vec2 FAID_OUT_POSITION{0, 150};
    // World units above the hero's feet.
    static constexpr Vec2 OFFSET{0, 1.6f};

    PlayerCharacterStatDisplayer();

    // Plays the show for the hero and returns its length in seconds; the displayer goes back to the pool after it.
    float DisplayPlayerCharacterStat(const Stage& stage, PlayerCharacter& hero, const Widget& uiRoot);
    std::string AttackPowerText() const { return _playerCharacterAttackPowerText->Text(); }
    std::string MaxHpText() const { return _playerCharacterMaxHpText->Text(); }

private:
    struct StepGroup {
        Widget* Group;
        Label* AttackPowerText;
        Label* MaxHpText;
        std::vector<Graphic*> Graphics;
    };
    struct Running {
        float AttackPower = 0;
        float MaxHp = 0;
    };
    StepGroup AddStepGroup(const std::string& name);
    Tween MakeStepPart(StepGroup& group, std::shared_ptr<Running> running, float attackTo, float hpTo);
    void WriteTotals(const Running& running);
    void FollowHero();

    StepGroup _playerCharacterStat;
    StepGroup _equipmentStat;
    StepGroup _evolutionStat;
    StepGroup _gradeEffectStat;
    StepGroup _elementBonusStat;
    Image* _elementIcon;
    Label* _elementBonusStatText;
    Label* _playerCharacterAttackPowerText;
    Label* _playerCharacterMaxHpText;
    CharacterHandle _hero;
    const Widget* _uiRoot = nullptr;
};

class StagePCStatGroup : public Image {
public:
    StagePCStatGroup();

    // Moves the flight icon onto the root, where it can cross the screen to the hero.
    void Initialize(Widget& uiRoot);
    // Every frame while shown.
    void UpdateLogic(const PlayerCharacter* hero);
    void PlayResurrectSequence(const PlayerCharacter& hero);

    std::string AttackPowerText() const { return _attackPowerText->Text(); }

private:
    Label* _attackPowerText;
    Label* _hpText;
    Label* _resurrectCountText;
    Widget* _resurrectCountIcon;
    Label* _resurrectSequenceIcon;
    Widget* _uiRoot = nullptr;
    Vec2 _savePrevPosition;
    Vec2 _savePrevScale{1, 1};
    Tween _sequence;
};

}  // namespace Vexel
