// Owns everything behind the shared layer's process-wide accessors. The app, a server or a test keeps one for as long
// as it uses static data, and starts it through SharedInitializer.
#pragma once

#include <memory>
#include <vector>

#include "base/ILogger.h"
#include "base/ProcessWide.h"
#include "shared/sheet_data/DataTableFastLoadHelper.h"

namespace Shared {

class Localizer;
class StaticDataRepository;

// The current one of a kind, and all that it replaced: references into those stay valid.
template <class T>
class Published {
public:
    T* Current() const { return _current; }

    void Publish(std::shared_ptr<T> next) {
        _current = next.get();
        _kept.push_back(std::move(next));
    }

    void Withdraw() { _current = nullptr; }

private:
    T* _current = nullptr;
    std::vector<std::shared_ptr<T>> _kept;
};

// Is the process-wide one for as long as it lives; the one from before is back afterwards.
class SharedLayer {
private:
    friend class Localizer;
    friend class SharedInitializer;
    friend class SharedLogger;
    friend class StaticDataRepository;

    static SharedLayer* Find() { return ProcessWide<SharedLayer>::TryGet(); }
    static SharedLayer& Get() { return ProcessWide<SharedLayer>::Get("SharedLayer"); }

    bool _isInitialized = false;
    ILogger* _logger = nullptr;
    DataTableFastLoadHelper _sheets;
    Published<Localizer> _localizer;
    Published<const StaticDataRepository> _root;
    ProcessWide<SharedLayer> _published{*this};
};

}  // namespace Shared
