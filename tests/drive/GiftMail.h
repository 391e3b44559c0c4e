// A mail of fifty gems sent to every player, as the server's mails are.
#pragma once

#include "base/JsonBinding.h"
#include "server/game/GameDatabase.h"
#include "shared/protocols/MailOperations.h"

namespace Vexel {

inline void SendGiftMail(Server::GameDatabase& database) {
    Shared::AddMailRequest mail;
    // The driven game keeps a clock of its own; the mail is valid whatever day that is.
    mail.ValidAt = DateTime(2000, 1, 1);
    mail.ExpiredAt = DateTime(2100, 1, 1);
    mail.RewardItemWrapperId = "SpaceCoinExchange_Gem";
    mail.EnglishSubject = "A gift from the fleet";
    mail.EnglishBody = "Fifty gems for the road.";
    database.InsertMail(-1, "{\"Mail\":" + ToJsonText(mail) + ",\"IsInvalidated\":false}");
}

}  // namespace Vexel
