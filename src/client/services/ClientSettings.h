// What an installation may change without a new build: the servers, the environment and the developer log-ins.
// It is read from "settings/client.json" in the data folder, and a file of the same name in the home folder
// overrides single fields.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/JsonBinding.h"

namespace Vexel {

struct DeveloperLogin {
    std::string AccountName;
    std::string Password;
    std::string Command;

    VEXEL_FIELDS(AccountName, Password, Command)
};

struct ClientSettings {
    // "production", or "development" on the devices that test the game.
    std::string Environment = "production";
    std::string DevServerAddress;
    std::string LiveDefaultServerAddress;
    std::string LiveLegacyServerAddress;
    std::string ReviewFallbackServerAddress;
    // Holds the service-group lists; the game server itself when empty.
    std::string ServiceGroupListHost;
    // Holds the maintenance notices; the game server itself when empty.
    std::string ServiceDataStoreAddress;
    // Where the server inside the program answers; the same at every launch, as credentials are kept by address.
    std::string LocalServerAddress;
    std::string AccountSecretSalt;
    // The three rewarded ad units, from the best paid down.
    std::string AdUnitHigh, AdUnitMid, AdUnitLow;
    // The marketing attribution service's token for each analytics event, by the event's name.
    std::map<std::string, std::string> AttributionEventTokens;
    std::vector<DeveloperLogin> DeveloperLogins;
    // The web pages of the option popup: the customer service that recovers a forgotten account, and the players'
    // forum in Korean and for every other language.
    std::string CustomerServiceUrl, ForumUrlKorean, ForumUrlGlobal;

    VEXEL_FIELDS(Environment, DevServerAddress, LiveDefaultServerAddress, LiveLegacyServerAddress,
                 ReviewFallbackServerAddress, ServiceGroupListHost, ServiceDataStoreAddress, LocalServerAddress,
                 AccountSecretSalt, AdUnitHigh, AdUnitMid, AdUnitLow, AttributionEventTokens, DeveloperLogins,
                 CustomerServiceUrl, ForumUrlKorean, ForumUrlGlobal)

    // Throws a DataErrorException naming the file that is missing or malformed.
    static ClientSettings Read(const std::filesystem::path& dataFolder, const std::filesystem::path& homeFolder);
};

}  // namespace Vexel
