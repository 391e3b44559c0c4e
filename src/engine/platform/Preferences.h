// Small values that outlast the program, by key.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/BackgroundWriter.h"
#include "base/ILogger.h"
#include "base/Json.h"
#include "base/ProcessWide.h"

namespace Engine {

// It is `Current` for as long as it lives. A key that is missing or holds another type reads as the fallback.
class Preferences {
public:
    // Kept in memory only.
    Preferences();
    // Kept in a file in that folder which only its owner can read. A corrupt file is set aside with a warning.
    Preferences(const std::filesystem::path& folder, ILogger& logger);
    // Saves.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    static Preferences& Current() { return ProcessWide<Preferences>::Get("Preferences"); }

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    // Writes the file if anything changed and returns once it is written. A failure is logged and leaves the old file
    // whole; the next change tries again.
    void Save();
    // The same, but the file is written on a thread of its own and this returns at once, so it is cheap to call every
    // frame. Values set after it are not in that write; a later save, of either kind, never ends in an older file.
    void SaveInBackground();

private:
    void Set(std::string_view key, JsonValue value);

    std::filesystem::path _file;
    ILogger* _logger = nullptr;
    JsonValue _values{JsonValue::Object{}};
    bool _hasChanges = false;
    // Made with the first save; destroyed before the values it was handed copies of.
    std::unique_ptr<BackgroundWriter> _writer;
    ProcessWide<Preferences> _current{*this};
};

}  // namespace Engine
