// A shield absorbs whole hits: while its count is above 0, each hit that reaches the owner's hit handling removes one
// unit and does nothing else. The kinds differ only in how they look.
#pragma once

namespace Engine {
class Node;
}

namespace Vexel {

class Character;

class Shield {
public:
    explicit Shield(Character& owner);
    virtual ~Shield();
    Shield(const Shield&) = delete;
    Shield& operator=(const Shield&) = delete;

    int Amount() const { return _shieldAmount; }
    bool IsActive() const { return _shieldAmount > 0; }

    virtual void UpdateLogic() = 0;
    // Below 1 does nothing.
    void IncreaseShieldAmount(int amount);
    void DecreaseShieldAmount(int amount);
    // A negative value does nothing; 0 switches it off.
    void ChangeShieldAmount(int value);
    void ToggleShieldEffect(bool activate);
    bool IsShown() const;

    virtual void Destroy();

protected:
    virtual void ActivateShiled();
    virtual void DeactivateShiled();
    // After a decrease, with what is left.
    virtual void DecreaseShield(int /*shieldAmount*/) {}

    Character& _owner;
    Engine::Node* _shieldToggleObject;

private:
    int _shieldAmount = 0;
};

// A hero's shield: shown and hidden at once, drawn just in front of the hero.
class PlayerShield final : public Shield {
public:
    static constexpr const char* SHIELD_SKELETON_DATA_PATH = "Stages/GradeEffects/shield_SkeletonData.asset";

    explicit PlayerShield(Character& owner);
    void UpdateLogic() override;
};

}  // namespace Vexel
