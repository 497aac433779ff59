#include "filters/SearchSortKey.h"

#include "core/DatabaseRecord.h"
#include "core/PropertyValue.h"
#include "core/StringUtils.h"

namespace {

template <class T> int ThreeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

void SearchSortKey::Fetch(const DatabaseRecord* record, uint32_t property)
{
    m_rank = kMissing;
    m_number = 0;
    m_invalidDate = false;
    m_text.clear();
    PropertyValue value;
    if (record == nullptr || !record->GetPropertyWithoutAccents(property, value))
        return;
    switch (value.GetKind()) {
    case PropertyValue::kInteger:
        m_rank = kInteger;
        m_number = value.GetInt();
        break;
    case PropertyValue::kBoolean: m_rank = kBoolean; break;
    case PropertyValue::kDate:
        m_rank = kDate;
        m_invalidDate = !value.GetDate().IsValid();
        if (!m_invalidDate)
            m_number = value.GetDate().GetValue().GetValue();
        break;
    case PropertyValue::kRecord: {
        m_rank = kRecord;
        wxString name;
        if (value.GetRecord() != nullptr)
            value.GetRecord()->GetName(name);
        LowerCaseFoldAccents(name, m_text);
        break;
    }
    case PropertyValue::kString:
        m_rank = kString;
        LowerCaseFoldAccents(value.GetString(), m_text);
        break;
    case PropertyValue::kNone: m_rank = kNone; break;
    }
}

int SearchSortKey::Compare(const SearchSortKey& other) const
{
    if (m_rank != other.m_rank)
        return ThreeWay(m_rank, other.m_rank);
    switch (m_rank) {
    case kInteger: return ThreeWay(m_number, other.m_number);
    case kDate:
        if (m_invalidDate || other.m_invalidDate)
            return ThreeWay(m_invalidDate, other.m_invalidDate);
        return ThreeWay(m_number, other.m_number);
    case kRecord:
    case kString: return ThreeWay(m_text.compare(other.m_text), 0);
    case kBoolean:
    case kNone:
    case kMissing: break;
    }
    return 0;
}
