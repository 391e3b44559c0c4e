// What the lobby says about its contents: when each opens, the device's notifications, and the bubble beside an item.
#pragma once

#include <string>

#include "base/OrderedMap.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/ItemType.h"

namespace Shared {

struct StaticDataSource;

struct ContentLockStaticData {
    Shared::ContentType ContentType{};
    std::string ContentName;
    int OpenConditionAccountLevel = 0;
    // The chapter to have cleared; for the disguise contents, the number of kits to own.
    int OpenConditionValue = 0;
    std::string ContentLockedDescription;
    bool DisplayContentOpenPopup = false;
};

class ContentLockStaticDataRepository {
public:
    explicit ContentLockStaticDataRepository(const StaticDataSource& source);

    const OrderedMap<ContentType, ContentLockStaticData>& ContentLockStaticDatas() const {
        return _contentLockStaticDatas;
    }
    // Null for a content without a lock.
    const ContentLockStaticData* Get(ContentType contentType) const;

private:
    OrderedMap<ContentType, ContentLockStaticData> _contentLockStaticDatas;
};

struct NotificationMessageStaticData {
    NotificationMessageId Id{};
    std::string Title;
    std::string Message;
};

class NotificationMessageStaticDataRepository {
public:
    explicit NotificationMessageStaticDataRepository(const StaticDataSource& source);

    const OrderedMap<NotificationMessageId, NotificationMessageStaticData>& NotificationMessages() const {
        return _notificationMessages;
    }
    const NotificationMessageStaticData& Get(NotificationMessageId messageId) const;

private:
    OrderedMap<NotificationMessageId, NotificationMessageStaticData> _notificationMessages;
};

struct BriefPopupStaticData {
    ItemType itemType{};
    std::string itemName;
    std::string itemDescription;
};

class BriefPopupStaticDataRepository {
public:
    explicit BriefPopupStaticDataRepository(const StaticDataSource& source);

    const BriefPopupStaticData* FindBriefPopupStaticData(ItemType itemType) const;

private:
    OrderedMap<ItemType, BriefPopupStaticData> _briefPopupDatas;
};

}  // namespace Shared
