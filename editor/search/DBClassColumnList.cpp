/*
 * Ties a column list to a record type number by looking up the kind name of its XML element in a
 * fixed table. Lookups by type go on to the shared catalogue, which in turn fills itself through
 * ReadXml here.
 */
#include "editor/search/DBClassColumnList.h"

#include "editor/search/ColumnListCatalogue.h"

#include <wx/xml/xml.h>

namespace {

struct KindName
{
    const wxChar* name;
    int32_t recordType;
};

const KindName kKindNames[] = {
    { wxS("People"), 3 },
    { wxS("Club"), 4 },
    { wxS("Nation"), 6 },
    { wxS("City"), 9 },
    { wxS("Competition"), 10 },
    { wxS("Stadium"), 11 },
    { wxS("MediaSource"), 14 },
    { wxS("Language"), 15 },
    { wxS("Award"), 16 },
    { wxS("Team"), 5 },
    { wxS("Continent"), 8 },
    { wxS("Weather"), 12 },
    { wxS("Injury"), 13 },
    { wxS("StageName"), 17 },
    { wxS("Region"), 18 },
};

} // namespace

int32_t DBClassColumnList::RecordTypeFromKindName(const wxString& name)
{
    for (const KindName& kind : kKindNames) {
        if (name == kind.name)
            return kind.recordType;
    }
    // 0 can mean "no kind" because no entry of the table uses it.
    return 0;
}

bool DBClassColumnList::ReadXml(const wxXmlNode* node)
{
    // The type is stored before the columns are read, so after a false return the object may hold
    // a type and part of its columns; the catalogue discards such a list.
    m_recordType = node != nullptr ? RecordTypeFromKindName(node->GetAttribute(wxS("type"))) : 0;
    if (m_recordType == 0)
        return false;
    return PropertyColumnList::ReadXml(node);
}

const DBClassColumnList* DBClassColumnList::FindByType(int32_t recordType)
{
    return ColumnListCatalogue::Get().Find(recordType);
}
