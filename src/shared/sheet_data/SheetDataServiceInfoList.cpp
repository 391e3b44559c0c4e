/*
 * Reads and writes the list of a release's data files and computes the digests its entries are
 * compared with. JSON passes through private structs that carry the field lists, and the public
 * structs are copied from and to them. Each digest depends on the file's text, the build's salt
 * and the list's version.
 */
#include "shared/sheet_data/SheetDataServiceInfoList.h"

#include "base/Digest.h"
#include "base/JsonBinding.h"
#include "shared/sheet_data/DataTableFileReader.h"

namespace Shared {
namespace {

// The field lists stand here so that the header, which every user of the static data includes, needs no JSON.
struct InfoFields : SheetDataServiceInfo {
    VEXEL_FIELDS(SheetName, ServingUrl, Note)
};

struct ListFields {
    std::string ServiceName;
    std::int64_t VersionNumber = 0;
    std::string ServingUrl;
    std::vector<InfoFields> SheetDataInfos;

    VEXEL_FIELDS(ServiceName, VersionNumber, ServingUrl, SheetDataInfos)
};

}  // namespace

SheetDataServiceInfoList SheetDataServiceInfoList::Parse(std::string_view text) {
    const auto fields = FromJsonText<ListFields>(text);
    SheetDataServiceInfoList list{fields.ServiceName, fields.VersionNumber, fields.ServingUrl};
    for (const SheetDataServiceInfo& info : fields.SheetDataInfos) {
        // One bad name throws and discards the whole list, so a list returned by Parse holds only
        // plain names.
        RequirePlainFileName(info.SheetName);
        list.SheetDataInfos.push_back(info);
    }
    return list;
}

SheetDataServiceInfoList SheetDataServiceInfoList::Read(IDataTableFileReader& reader) {
    return Parse(reader.ReadData(std::string(FILE_NAME)));
}

std::string SheetDataServiceInfoList::ToJsonText() const {
    ListFields fields{ServiceName, VersionNumber, ServingUrl};
    for (const SheetDataServiceInfo& info : SheetDataInfos)
        fields.SheetDataInfos.push_back({info});
    return Base::ToJsonText(fields);
}

std::string SheetDataServiceInfoList::DigestOf(std::string_view fileText) const {
    // For version 12 the hashed bytes are the text, then BRC, then "12". The same text therefore
    // has another digest in another version, and Note must be computed anew whenever VersionNumber
    // changes.
    return HashGenerator::GenerateSha256(fileText, Format("{0}{1}", HashGenerator::BRC, VersionNumber));
}

const std::string_view HashGenerator::BRC = VEXEL_SHEET_DIGEST_SALT;

std::string HashGenerator::GenerateSha256(std::string_view text, std::string_view salt) {
    return ToHex(Sha256(std::string(text).append(salt)));
}

}  // namespace Shared
