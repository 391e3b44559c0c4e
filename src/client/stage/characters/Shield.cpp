#include "client/stage/characters/Shield.h"

#include "client/stage/characters/Character.h"
#include "engine/scene/Node.h"

namespace Vexel {

Shield::Shield(Character& owner) : _owner(owner), _shieldToggleObject(&owner.GetNode().AddChild("Shield")) {
    _shieldToggleObject->SetActive(false);
}

Shield::~Shield() = default;

void Shield::IncreaseShieldAmount(int amount) {
    if (amount < 1)
        return;
    if (_shieldAmount <= 0)
        ToggleShieldEffect(true);
    _shieldAmount += amount;
}

void Shield::DecreaseShieldAmount(int amount) {
    if (amount < 1)
        return;
    _shieldAmount -= amount;
    DecreaseShield(_shieldAmount);
    if (_shieldAmount < 1)
        ToggleShieldEffect(false);
}

void Shield::ChangeShieldAmount(int value) {
    if (value < 0)
        return;
    if (value == 0)
        ToggleShieldEffect(false);
    else if (_shieldAmount <= 0)
        ToggleShieldEffect(true);
    _shieldAmount = value;
}

bool Shield::IsShown() const {
    return _shieldToggleObject && _shieldToggleObject->IsActive();
}

void Shield::ToggleShieldEffect(bool activate) {
    if (activate == IsShown())
        return;
    if (activate)
        ActivateShiled();
    else
        DeactivateShiled();
}

void Shield::ActivateShiled() {
    _shieldToggleObject->SetActive(true);
}

void Shield::DeactivateShiled() {
    _shieldToggleObject->SetActive(false);
}

void Shield::Destroy() {
    _shieldAmount = 0;
    if (_shieldToggleObject) {
        _shieldToggleObject->SetParent(nullptr);
        _shieldToggleObject->Destroy();
        _shieldToggleObject = nullptr;
    }
}

PlayerShield::PlayerShield(Character& owner) : Shield(owner) {
    Node& shieldObject = _shieldToggleObject->AddChild("PlayerShiledObject");
    shieldObject.SetLocalPosition(owner.CenterPos() - owner.Pos());
    shieldObject.SetLocalScale(0.5f);
}

void PlayerShield::UpdateLogic() {}

}  // namespace Vexel
