#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace {

// Shows the binding the field list while hiding the two methods below from it.
struct FieldsOf {
    UserGameData& Data;

    template <class Visitor>
    void VisitFields(Visitor& visit) {
        Data.VisitFields(visit);
    }
};

}  // namespace

UserGameData UserGameData::FromJson(const JsonValue& json) {
    UserGameData data;
    FieldsOf fields{data};
    ReadJson(json, fields);
    return data;
}

JsonValue UserGameData::ToJson() const {
    return Base::ToJson(FieldsOf{const_cast<UserGameData&>(*this)});
}

}  // namespace Shared
