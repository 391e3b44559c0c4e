/*
 * Rings an arena with fence posts and tells the stage what area they enclose. Both borders round
 * the number of posts up, so neighbours stand no further apart than about FencePostSpacing, and
 * hand each point to CreateFenceObject. RemoveAllFence finds the posts again through the stage,
 * not through a list kept here.
 */
#include "client/stage/objects/items/FenceBorders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {

void CreateFenceObjectSquareAreaBorder(Stage& stage, Vec2 center, Vec2 size) {
    const Rect rect = Rect::FromCenter(center, size);
    const Vec2 corners[] = {rect.Min(), {rect.XMax(), rect.YMin()}, rect.Max(), {rect.XMin(), rect.YMax()}};
    // Each side stands from its first corner up to the next, which begins the next side.
    for (std::size_t side = 0; side < 4; ++side) {
        const Vec2 from = corners[side], to = corners[(side + 1) % 4];
        // A side of 12 makes 10 gaps; the 1e-4 keeps a quotient a hair above 10 from making an
        // eleventh. A side without length still gets one post.
        const int gaps = std::max(1, static_cast<int>(std::ceil(Distance(from, to) / FencePostSpacing - 1e-4f)));
        for (int i = 0; i < gaps; ++i)
            CreateFenceObject(stage, Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps)));
    }
    stage.SetFenceRect(rect);
}

void CreateFenceObjectCircularAreaBorder(Stage& stage, Vec2 center, Vec2 size) {
    const float radius = size.X / 2;
    // A radius of 5 gives 31.42 / 1.2 = 26.2, hence 27 posts.
    const int posts =
        std::max(3, static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / FencePostSpacing)));
    for (int i = 0; i < posts; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(posts);
        CreateFenceObject(stage, center + radius * Vec2{std::cos(angle), std::sin(angle)});
    }
    stage.SetRoundFence(center, size.X);
}

void RemoveAllFence(Stage& stage) {
    std::vector<IStageBreakableItem*> fences;
    // Gathers the fences first, so that none is removed during the walk over them.
    stage.ForAllFenceObjects([&](IStageBreakableItem& fence) { fences.push_back(&fence); });
    for (IStageBreakableItem* fence : fences)
        stage.RemoveBreakableItemObject(*fence);
    stage.SetFenceRect(std::nullopt);
}

}  // namespace Vexel
