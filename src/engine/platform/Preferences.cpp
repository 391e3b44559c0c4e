/*
 * Keeps settings as a JSON object in memory and writes the whole object to one file when something
 * has changed. The constructor loads the file, the getters fall back when a value is missing or of
 * another kind, and changes raise `_hasChanges`. `SaveInBackground` clears that flag and hands the
 * text to a writer; `Save`, which the destructor calls, also flushes it. A default-constructed
 * object has no file and writes nothing.
 */
#include "engine/platform/Preferences.h"

#include "base/Files.h"
#include "base/Math.h"

namespace Engine {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder, ILogger& logger)
    : _file(folder / "preferences.json"), _logger(&logger) {
    // A save cut short by a killed process leaves its copy beside the file, which stays whole.
    RemoveCopiesLeftAside(_file);
    if (!std::filesystem::exists(_file))
        return;
    try {
        _values = JsonValue::Parse(ReadFile(_file)).AsObject();
    } catch (const JsonException&) {
        const std::filesystem::path aside = _file.string() + ".corrupt";
        // Moved rather than left in place, as the next save would overwrite it. The object starts
        // empty.
        std::filesystem::rename(_file, aside);
        // The parser's message quotes the file, which holds the account's credentials.
        logger.Warn("The preferences were unreadable and have been moved to " + aside.string());
    }
}

Preferences::~Preferences() {
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const JsonValue* value = _values.Find(key);
    // A number with a fraction, such as 1.5, gives the fallback rather than being rounded.
    return value && value->IsInteger() ? ToInt(value->AsDouble()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const JsonValue* value = _values.Find(key);
    return value && value->IsNumber() ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const JsonValue* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::Set(std::string_view key, JsonValue value) {
    // Setting an equal value leaves the flag alone, so it causes no write.
    if (const JsonValue* old = _values.Find(key); old && *old == value)
        return;
    _values.Set(key, std::move(value));
    _hasChanges = true;
}

void Preferences::DeleteKey(std::string_view key) {
    _hasChanges |= std::erase_if(_values.AsObject(), [key](const auto& member) { return member.first == key; }) > 0;
}

void Preferences::Save() {
    SaveInBackground();
    // Flushes even when nothing changed since, as an earlier `SaveInBackground` may have handed
    // over text.
    if (_writer)
        _writer->Flush();
}

void Preferences::SaveInBackground() {
    if (!std::exchange(_hasChanges, false) || _file.empty())
        return;
    // Made at the first save that has something to write. The function holds its own copy of the
    // path and the logger's pointer, not `this`, and gets finished text, so it never touches
    // `_values`.
    if (!_writer)
        _writer = std::make_unique<BackgroundWriter>([file = _file, logger = _logger](std::string_view text) {
            try {
                WriteFileAtomically(file, text, FileAccess::OwnerOnly);
            } catch (const std::exception& error) {
                logger->Error("The preferences could not be saved.", error);
            }
        });
    _writer->Hand(_values.DumpIndented());
}

}  // namespace Engine
