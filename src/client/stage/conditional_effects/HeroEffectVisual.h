// A picture that one effect keeps on its hero for the stay in the stage: taken from the pool, parented to the hero,
// shown and hidden, and handed back when the effect leaves.
#pragma once

#include <string_view>

#include "base/Vec2.h"

namespace Engine {
class Node;
class Rig;
}  // namespace Engine

namespace Vexel {

class PlayerCharacter;

class HeroEffectVisual {
public:
    explicit HeroEffectVisual(const char* path) : _path(path) {}
    HeroEffectVisual(const HeroEffectVisual&) = delete;
    HeroEffectVisual& operator=(const HeroEffectVisual&) = delete;
    ~HeroEffectVisual();

    // Hidden, at `localPosition` under the hero; a rig unless `isSprite`.
    void Take(PlayerCharacter& owner, Vec2 localPosition = {}, float localScale = 1, bool isSprite = false);
    bool IsShown() const;
    void SetShown(bool shown);
    // Hidden with its clip stopped.
    void Hide();
    // Shows it and plays the clip once on track 0, hiding it again when the clip ends.
    void PlayOnceAndHide(std::string_view clip);
    // Shows it and plays the clip once on track 0; it stays shown.
    void PlayOnce(std::string_view clip);
    // Shows it and loops the clip on track 0.
    void PlayLooping(std::string_view clip);
    void SetAlpha(float alpha);
    // Its draw order among the rigs of its layer.
    void SetOrder(int order);
    // Just behind the hero among what stands on the arena, where the hero stands now.
    void KeepJustBehind(const PlayerCharacter& owner);
    // Somewhere else than under the hero, keeping its parent.
    void MoveTo(Vec2 worldPosition, float localScale);
    void PutBack();

private:
    const char* _path;
    Engine::Node* _node = nullptr;
    Engine::Rig* _rig = nullptr;
};

// A buff picture at the hero's feet at half size, hidden until it is shown looping its "animation" just behind the
// hero.
void TakeBuffPicture(HeroEffectVisual& picture, PlayerCharacter& owner);
void ShowBuffPicture(HeroEffectVisual& picture, const PlayerCharacter& owner);

}  // namespace Vexel
