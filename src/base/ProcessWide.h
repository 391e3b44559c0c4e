// The slot behind an accessor such as Log::I(). It only points at an object that the app or a test owns, so one process
// can start and end the client many times.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/Errors.h"

namespace Base {

// Makes an object the process-wide one for as long as this lives, then puts the previous one back.
template <class T>
class ProcessWide {
public:
    explicit ProcessWide(T& object) : _previous(std::exchange(_current, &object)) {}
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;
    ~ProcessWide() { _current = _previous; }

    static T* TryGet() { return _current; }

    // The name is for the error raised when there is no object.
    static T& Get(std::string_view name) {
        if (!_current)
            throw LogicErrorException(std::string(name) + " is not initialized.");
        return *_current;
    }

private:
    static inline T* _current = nullptr;
    T* _previous;
};

}  // namespace Base
