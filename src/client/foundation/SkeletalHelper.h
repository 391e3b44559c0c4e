// Short cuts for setting up rigs.
#pragma once

#include <string_view>

#include "engine/animation/Rig.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/Node.h"

namespace Vexel::SkeletalHelper {

// Adds the rig of that address, and its renderer, to the node itself.
inline Rig& LoadSkeletal(Node& parent, std::string_view resourcePath, SortingLayer sortingLayer = SortingLayer::Object,
                         int sortingOrder = 0) {
    Rig& rig = AssetLibrary::Current().AddRigTo(parent, resourcePath);
    parent.GetComponent<RigRenderer>().SetSorting(sortingLayer, sortingOrder);
    return rig;
}

// False, with nothing changed, when either clip is missing.
inline bool SetMixHelper(Rig& rig, const RigClip* left, const RigClip* right, float duration) {
    if (left && right)
        rig.SetMix(*left, *right, duration);
    return left && right;
}

}  // namespace Vexel::SkeletalHelper
