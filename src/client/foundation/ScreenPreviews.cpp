/*
 * Appends previews to a list in the order of registration, after a linear search that rejects a
 * name already in it.
 */
#include "client/foundation/ScreenPreviews.h"

namespace Vexel {

void ScreenPreviews::Register(std::string name, std::function<void(Scene&)> build) {
    for (const ScreenPreview& preview : _previews)
        if (preview.Name == name)
            throw LogicErrorException("The screen preview " + name + " is registered twice.");
    _previews.push_back({std::move(name), std::move(build)});
}

}  // namespace Vexel
