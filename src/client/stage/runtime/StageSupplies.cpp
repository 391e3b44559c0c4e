/*
 * Keeps the pickups, the breakables and a queue of box rewards. A pickup leaves in one of two
 * ways: a Take method hands it to the caller and the stage forgets it, or it is reserved and goes
 * back to its pool at the end of the next pickup update. Breakables are removed at once. Box
 * rewards wait until the skill box, skill choice and character choice are all closed, and are then
 * opened through the stage's prompts.
 */
#include "client/stage/runtime/Stage.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SoundManager.h"
#include "client/stage/characters/Character.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/OneOffEffects.h"
#include "client/stage/runtime/StageLists.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/scene/Node.h"

namespace Vexel {

using StageLists::Contains;
using StageLists::Erase;

// What lies on the floor for the heroes: pickups, breakables and the queued box rewards.

// Pickups and breakables

void Stage::AddAcquirableItem(IStageAcquirableItem& item) {
    _acquirableItems.push_back(&item);
}

// The item stays in the pickup list until UpdateAcquirableItemObjects flushes it; until then its
// reserved flag hides it from the searches. The same flag makes a second call do nothing, so the
// item is listed for removal once.
void Stage::RemoveAcquirableItemObject(IStageAcquirableItem& item) {
    if (item.IsReserved())
        return;
    item.ReserveToPutBack();
    _acquirableItemsToRemove.push_back(&item);
}

// Items exactly at `distance` are included. What is returned has left the stage's list and gets no
// more updates from it, so the caller has to see it through.
std::vector<IStageAcquirableItem*> Stage::TakeAcquirableItemObjectsInDistance(Vec2 position, float distance,
                                                                              bool isAIPC, const Character* acquirer) {
    using Shared::DropItemType;
    // The kinds that a computer-led hero leaves lying for the player; a kind not named here may be
    // taken by either.
    const auto leftForThePlayer = [](DropItemType type) {
        switch (type) {
            case DropItemType::Gold:
            case DropItemType::Gem:
            case DropItemType::RandomEquipmentElement:
            case DropItemType::GoldBox:
            case DropItemType::StarCore:
            case DropItemType::MainHeroElement:
            case DropItemType::SubHeroElement:
            case DropItemType::TemporarySpaceCoin: return true;
            default: return false;
        }
    };
    std::vector<IStageAcquirableItem*> taken;
    // The predicate does both halves of the move: it records the item in `taken` and, by returning
    // true, has it erased from the list.
    std::erase_if(_acquirableItems, [&](IStageAcquirableItem* item) {
        if (item->IsReserved() || Distance(item->Position(), position) > distance)
            return false;
        if (isAIPC && leftForThePlayer(item->ItemType()))
            return false;
        // Only a Dice picks this up. Without an acquirer it stays on the floor.
        if (item->ItemType() == DropItemType::ProteinJuice && (!acquirer || acquirer->Type != CharacterType::Dice))
            return false;
        taken.push_back(item);
        return true;
    });
    return taken;
}

std::vector<IStageAcquirableItem*> Stage::TakeAllExpObjects() {
    std::vector<IStageAcquirableItem*> taken;
    std::erase_if(_acquirableItems, [&](IStageAcquirableItem* item) {
        // Relies on the order of the enum: every kind numbered below ExpMagnet counts as
        // experience, and the magnet itself does not. A new kind placed before it would be swept
        // up here too.
        if (item->IsReserved() || ToNumber(item->ItemType()) >= ToNumber(Shared::DropItemType::ExpMagnet))
            return false;
        taken.push_back(item);
        return true;
    });
    return taken;
}

std::vector<IStageAcquirableItem*> Stage::TakeAllItemObjectsOf(Shared::DropItemType type) {
    std::vector<IStageAcquirableItem*> taken;
    std::erase_if(_acquirableItems, [&](IStageAcquirableItem* item) {
        if (item->IsReserved() || item->ItemType() != type)
            return false;
        taken.push_back(item);
        return true;
    });
    return taken;
}

// Only looks: unlike the Take methods, it leaves the items in the stage's list, so they go on
// being updated and can still be taken.
std::vector<IStageAcquirableItem*> Stage::ForAcquirableItemObjectsInDistance(Vec2 position, float distance) const {
    std::vector<IStageAcquirableItem*> found;
    for (IStageAcquirableItem* item : _acquirableItems)
        if (!item->IsReserved() && Distance(item->Position(), position) <= distance)
            found.push_back(item);
    return found;
}

void Stage::UpdateAcquirableItemObjects() {
    // Walks by index because AddAcquirableItem pushes onto this same list, which may move its
    // storage. A pickup dropped during the pass is updated in it as well.
    for (std::size_t i = 0; i < _acquirableItems.size(); ++i)
        _acquirableItems[i]->UpdateLogic(*this);
    // Removal waits until the loop is over, so reserving an item from its own UpdateLogic does not
    // shift the list under the index.
    const std::vector<IStageAcquirableItem*> removing = std::move(_acquirableItemsToRemove);
    _acquirableItemsToRemove.clear();
    for (IStageAcquirableItem* item : removing) {
        // The result is ignored on purpose of the flow: an item that a collector took off the list
        // earlier and reserved afterwards is not found here, but still goes back to its pool.
        Erase(_acquirableItems, item);
        item->SceneObject().SetActive(false);
        item->PutBackToPool();
    }
}

void Stage::AddBreakableItem(IStageBreakableItem& item) {
    _breakableItems.push_back(&item);
}

// Takes effect immediately, with no reservation. A second call no longer finds the item and
// returns, so it is put back once.
void Stage::RemoveBreakableItemObject(IStageBreakableItem& item) {
    if (!Erase(_breakableItems, &item))
        return;
    item.SceneObject().SetActive(false);
    item.PutBackToPool();
}

void Stage::UpdateBreakableItemObjects(float now) {
    for (std::size_t i = 0; i < _breakableItems.size(); ++i)
        _breakableItems[i]->UpdateLogic(*this, now);
}

// Null when there is nothing but fences. Distances are compared squared, and on a tie the item
// added first wins.
IStageBreakableItem* Stage::FindClosestBreakableItemObjectExceptFence(Vec2 position) const {
    IStageBreakableItem* closest = nullptr;
    float closestDistance = MaxFloat;
    for (IStageBreakableItem* item : _breakableItems) {
        if (item->IsFence())
            continue;
        const float distance = SqrDistance(item->Position(), position);
        if (distance < closestDistance) {
            closest = item;
            closestDistance = distance;
        }
    }
    return closest;
}

void Stage::ForAllFenceObjects(const std::function<void(IStageBreakableItem&)>& doAction) const {
    for (std::size_t i = 0; i < _breakableItems.size(); ++i)
        if (_breakableItems[i]->IsFence())
            doAction(*_breakableItems[i]);
}

// Measures to the item's position only, with no allowance for its size, and appends to `result`
// without clearing it.
void Stage::FindBreakableItemObjectsInAreaExceptFence(Vec2 position, float radius,
                                                      std::vector<IStageBreakableItem*>& result) const {
    for (IStageBreakableItem* item : _breakableItems)
        if (!item->IsFence() && Distance(item->Position(), position) <= radius)
            result.push_back(item);
}

// Box rewards

void Stage::EnqueueSkillBoxReward(PlayerCharacter& owner, int selectSkillCount, bool isStarCoreBonus) {
    // The star core flag matters only in defence mode, where it picks the kind of character choice
    // that is shown.
    _pendingBoxRewards.push_back({owner, selectSkillCount, false, isStarCoreBonus});
}

void Stage::EnqueueDefenceSupportBoxReward(PlayerCharacter& owner) {
    // The count of 0 is never read: a support box offers one-off effects, not a number of skills.
    _pendingBoxRewards.push_back({owner, 0, true});
}

// The three prompts are checked again before each reward, so once an opened one reports itself
// open, the rest stay queued for a later call.
void Stage::UpdatePendingBoxRewards() {
    IStagePrompts& prompts = _host.Prompts;
    while (!_pendingBoxRewards.empty() && !prompts.IsSkillBoxOpen() && !prompts.IsSkillChoiceOpen() &&
           !prompts.IsCharacterChoiceOpen()) {
        // Skill boxes first, in the order they came.
        auto next =
            std::ranges::find_if(_pendingBoxRewards, [](const PendingBoxReward& r) { return !r.IsDefenceSupportBox; });
        // No skill box is left, so the oldest support box gets its turn. Queued as support A,
        // skill B, skill C, they open as B, C, A.
        if (next == _pendingBoxRewards.end())
            next = _pendingBoxRewards.begin();
        // Copied before the erase, which would leave a reference into the queue dangling.
        const PendingBoxReward reward = *next;
        _pendingBoxRewards.erase(next);
        // The owner may be gone by the time its turn comes; the reward is then dropped without a
        // prompt or a sound.
        PlayerCharacter* owner = reward.Owner.Get();
        if (!owner)
            continue;
        if (reward.IsDefenceSupportBox) {
            prompts.OpenOneOffEffectChoice(*owner, Extension<OneOffEffectManager>().GetRandomOneOffEffectIds(3));
        } else if (_type == StageType::Defence) {
            // The answer may come frames later, when `reward` no longer exists, so the callback
            // carries its own copy of the count. `prompts` refers to the host's object, not to a
            // local. The box opens for the hero chosen, who need not be the owner.
            const int count = reward.SelectSkillCount;
            prompts.ChooseCharacter(
                reward.IsStarCoreBonus ? CharacterChoice::StarCoreBonus : CharacterChoice::SkillBox, *owner,
                [&prompts, count](PlayerCharacter& chosen) { prompts.OpenSkillBox(chosen, count); });
        } else {
            prompts.OpenSkillBox(*owner, reward.SelectSkillCount);
        }
        // Played for each kind of box as soon as its prompt has been requested, at the owner's
        // position even if another hero is chosen later.
        EngineGlobal::Sounds().PlayBySoundPrefab("Sounds/SoundEffects/CommonSkills/8-AcquiredSkillBox_SFX",
                                                 owner->Pos());
    }
}

}  // namespace Vexel
