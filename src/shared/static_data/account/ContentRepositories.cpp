#include "shared/static_data/account/ContentRepositories.h"

#include "shared/static_data/CellText.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/GameDataTable.BriefPopups.h"
#include "tables/GameDataTable.ContentLocks.h"
#include "tables/GameDataTable.NotificationMessages.h"

namespace Shared {

ContentLockStaticDataRepository::ContentLockStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::ContentLocks>()) {
        const auto displaysPopup = TryParseFlag(row.displayContentOpenPopup);
        if (!displaysPopup)
            throw NotImplementedException(
                Format("{0} 콘텐트 잠금의 {1} 값은 true 혹은 false가 되어야합니다.(대소문자 무관)", row.contentType,
                       "DisplayContentOpenPopup"));
        _contentLockStaticDatas.Add(row.contentType, {
                                                         .ContentType = row.contentType,
                                                         .ContentName = source.Text(row.contentName),
                                                         .OpenConditionAccountLevel = row.openConditionAccountLevel,
                                                         .OpenConditionValue = row.openConditionValue,
                                                         .ContentLockedDescription = Format(
                                                             source.Text(row.contentLockedDescriptionKey),
                                                             row.openConditionAccountLevel, row.openConditionValue),
                                                         .DisplayContentOpenPopup = *displaysPopup,
                                                     });
    }
}

const ContentLockStaticData* ContentLockStaticDataRepository::Get(ContentType contentType) const {
    return _contentLockStaticDatas.Find(contentType);
}

NotificationMessageStaticDataRepository::NotificationMessageStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::NotificationMessages>())
        _notificationMessages.Add(row.notificationMessageId,
                                  {row.notificationMessageId, source.Text(row.titleKey), source.Text(row.messageKey)});
}

const NotificationMessageStaticData& NotificationMessageStaticDataRepository::Get(
    NotificationMessageId messageId) const {
    if (const auto* message = _notificationMessages.Find(messageId))
        return *message;
    FailValidation("{0} 에 해당하는 NotificationMessage 데이터가 없습니다. 데이터테이블 확인해주세요.", messageId);
}

BriefPopupStaticDataRepository::BriefPopupStaticDataRepository(const StaticDataSource& source) {
    for (const auto& row : source.Rows<GameDataTable::BriefPopups>())
        _briefPopupDatas.Add(row.itemType,
                             {row.itemType, source.Text(row.itemNameKey), source.Text(row.itemDescriptionKey)});
}

const BriefPopupStaticData* BriefPopupStaticDataRepository::FindBriefPopupStaticData(ItemType itemType) const {
    return _briefPopupDatas.Find(itemType);
}

}  // namespace Shared
