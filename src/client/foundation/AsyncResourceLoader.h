// Shows a fallback at once and the real asset a frame later, so that opening a screen does not wait for its pictures.
#pragma once

#include "client/foundation/ResourcePool.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

// A load ends with its loader, and a new one replaces it.
class AsyncResourceLoader : private Tracked {
public:
    // `applyActual` gets what `ResourcePool::LoadResource<T>` gives. A failed load keeps the fallback.
    template <class T, class Apply>
    void LoadAndApplyResource(std::string address, const std::function<void()>& applyFallback, Apply applyActual,
                              std::function<bool()> applyActualCondition) {
        InvalidateHandles();
        applyFallback();
        const auto finish = [=] {
            ResourcePool& pool = ResourcePool::Instance();
            if (!pool.Contains(address))
                return;
            if (const auto resource = pool.LoadResource<T>(address); resource && applyActualCondition())
                applyActual(resource);
        };
        Tweens::Delay(static_cast<Tracked&>(*this), 0, finish).SetDelay(LoadDelay).SetUnscaled();
    }

private:
    static constexpr float LoadDelay = 0.03f;
};

}  // namespace Vexel
