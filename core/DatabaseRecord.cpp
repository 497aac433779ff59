/*
 * Keeps the identity of table records and supplies the answers a record class gives when it
 * overrides nothing. New IDs come from one counter shared by all records: CreateNew takes the next
 * value, and Read moves the counter past a higher ID it meets, so records created after a load do
 * not reuse an ID that was read. Property requests reach the virtual GetName, so a subclass that
 * supplies a name gets display text and an accent-free sort key from the code here.
 */
#include "core/DatabaseRecord.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/TextFolding.h"
#include "core/Translate.h"

#include <wx/intl.h>

#include <cstdint>

namespace {

int64_t g_nextUniqueId = 0;
Propertied* g_propertyContext = nullptr;

constexpr uint32_t kNameCode = vex::FourCC("name");
constexpr uint32_t kUniqueIdCode = vex::FourCC("unid");

} // namespace

int64_t DatabaseRecord::GetNextUniqueID()
{
    return g_nextUniqueId;
}

void DatabaseRecord::SetNextUniqueID(int64_t next)
{
    g_nextUniqueId = next;
}

bool DatabaseRecord::GetName(wxString&) const
{
    return false;
}

bool DatabaseRecord::CreateNew()
{
    // The largest ID, 2147483647, is still handed out and leaves the counter at 2147483648; the
    // next call stops here with the record unchanged.
    if (g_nextUniqueId > INT32_MAX)
        return false;
    // Until SetTableIndex gives a position, WriteRecordIndex writes this record as -1, the same as
    // no record.
    m_tableIndex = -1;
    m_uniqueId = static_cast<int32_t>(g_nextUniqueId++);
    return true;
}

bool DatabaseRecord::Read(BufferedDataInputStream& stream)
{
    if (!stream.ReadInt32(m_tableIndex) || !stream.ReadInt32(m_uniqueId))
        return false;
    // With the counter at 10, reading ID 25 moves it to 26, while reading ID 7 leaves it alone.
    // The cast comes before the addition because adding 1 to the largest ID would overflow 32
    // bits.
    if (m_uniqueId >= g_nextUniqueId)
        g_nextUniqueId = static_cast<int64_t>(m_uniqueId) + 1;
    return true;
}

bool DatabaseRecord::Write(BufferedDataOutputStream& stream)
{
    return stream.WriteInt32(m_tableIndex) && stream.WriteInt32(m_uniqueId);
}

void DatabaseRecord::VisitReferences(ReferenceVisitor&) const {}

bool DatabaseRecord::LinkUp(DatabaseTables&)
{
    return true;
}

int DatabaseRecord::GetStreamKind() const
{
    return 0;
}

int DatabaseRecord::GetRecordType() const
{
    return 0;
}

bool DatabaseRecord::MatchesName(const wxString&) const
{
    return false;
}

bool DatabaseRecord::IsSearchable() const
{
    return true;
}

bool DatabaseRecord::CanRemoveBookmark() const
{
    return true;
}

int DatabaseRecord::GetDeleteRule() const
{
    return 0;
}

bool DatabaseRecord::GetProperty(uint32_t id, PropertyValue& value) const
{
    if (id == kNameCode) {
        // Straight into the value's text: the sort asks every record.
        wxString& name = value.FillString();
        // Replaces whatever a failed GetName left behind. wxTRANSLATE only marks the literal for
        // the catalog; the lookup happens at run time.
        if (!GetName(name) || name.empty())
            name = vex::Translate(wxTRANSLATE("No Name"));
        return true;
    }
    if (id == kUniqueIdCode) {
        value.SetInt(m_uniqueId);
        return true;
    }
    return false;
}

bool DatabaseRecord::GetPropertyWithoutAccents(uint32_t id, PropertyValue& value) const
{
    if (id != kNameCode)
        return GetProperty(id, value);
    GetProperty(id, value);
    // Folds the text GetProperty has just put in value, so the "No Name" placeholder is folded
    // too.
    FoldAccentsInPlace(value.MakeString());
    return true;
}

bool DatabaseRecord::GetSections(DBSectionArray&) const
{
    return false;
}

uint32_t DatabaseRecord::GetDefaultSection() const
{
    return vex::kNullCode;
}

uint32_t DatabaseRecord::GetImageCode() const
{
    return vex::kNullCode;
}

DatabaseRecord* DatabaseRecord::GetOwner()
{
    return this;
}

bool DatabaseRecord::CanBookmark() const
{
    return true;
}

uint32_t DatabaseRecord::GetCurrentSection() const
{
    // Setting the null code therefore returns the record to its default section.
    return m_currentSection == vex::kNullCode ? GetDefaultSection() : m_currentSection;
}

bool DatabaseRecord::GetSectionTitle(uint32_t code, wxString& title) const
{
    DBSectionArray sections(nullptr);
    if (!GetSections(sections))
        return false;
    for (size_t i = 0; i < sections.GetCount(); ++i) {
        const DatabaseRecordSection* section = sections.GetAt(i);
        // A group is passed over even when its code matches, and title stays untouched unless a
        // section is found.
        if (!section->IsGroup() && section->GetCode() == code) {
            title = section->GetTitle();
            return true;
        }
    }
    return false;
}

bool WriteRecordIndex(BufferedDataOutputStream& stream, const DatabaseRecord* record)
{
    return stream.WriteReference(record != nullptr ? record->GetTableIndex() : -1);
}

bool WriteRecordUniqueId(BufferedDataOutputStream& stream, const DatabaseRecord* record)
{
    return stream.WriteReference(record != nullptr ? record->GetUniqueID() : -1);
}

void SetPropertyContext(Propertied* context)
{
    // Only the pointer is kept, so the caller must reset it before the object is destroyed.
    g_propertyContext = context;
}

Propertied* GetPropertyContext()
{
    return g_propertyContext;
}
