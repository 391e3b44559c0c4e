/*
 * Builds the client settings by laying an optional home-folder JSON file over the required one in
 * the data folder, then binding the merged object.
 */
#include "client/services/ClientSettings.h"

#include "base/Files.h"

namespace Vexel {
namespace {

constexpr const char* SettingsFile = "settings/client.json";

JsonValue ReadSettingsJson(const std::filesystem::path& file) {
    try {
        return JsonValue::Parse(ReadFile(file));
    } catch (const std::exception& error) {
        throw DataErrorException("The settings in " + file.string() + " cannot be read: " + error.what());
    }
}

}  // namespace

ClientSettings ClientSettings::Read(const std::filesystem::path& dataFolder, const std::filesystem::path& homeFolder) {
    JsonValue json = ReadSettingsJson(dataFolder / SettingsFile);
    // The overlay works on top-level names: a home file with `AttributionEventTokens` supplies
    // that whole map, not single tokens in it.
    if (const auto local = homeFolder / SettingsFile; std::filesystem::exists(local))
        for (auto& [name, value] : ReadSettingsJson(local).AsObject())
            json.Set(name, value);
    return FromJson<ClientSettings>(json);
}

}  // namespace Vexel
