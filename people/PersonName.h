#ifndef VEX_PEOPLE_PERSONNAME_H
#define VEX_PEOPLE_PERSONNAME_H

#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"

#include <wx/string.h>

#include <cstdint>

class Nation;

// One first, second or common name shared by every person of one nation
// who bears it, with the number of those persons. The count is rebuilt at
// every load from the persons that link the name.
//
// The count is 16 bits on file. Once it reaches its largest value it can no
// longer follow its users, so it stays there: such a name is never released
// to zero (and so never deleted while someone may still use it), and new
// users get a record of their own instead of sharing it.
class PersonName : public DatabaseRecord
{
    VEX_DECLARE_POOLED(PersonName)

public:
    static constexpr uint16_t kFullCount = 0xFFFF;
    // Files after this version carry a reserved zero byte after the count.
    static constexpr uint16_t kLastVersionWithoutReserved = 1018;

    PersonName() = default;
    ~PersonName() override;

    bool CreateNew() override;
    // The count on file is not trusted: it is set to 0 and rebuilt by the
    // persons' link-up.
    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    bool LinkUp(DatabaseTables& database) override;

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation = nation; }

    uint16_t GetReferenceCount() const { return m_count; }
    void SetReferenceCount(uint16_t count) { m_count = count; }
    bool IsCountFull() const { return m_count == kFullCount; }
    // One user more; a full count stays full.
    void AddReference();
    // One user less, answering the new count; a full count stays full.
    uint16_t ReleaseReference();

private:
    wxString m_text;
    uint16_t m_count = 0;
    RecordRef<Nation> m_nation;
};

// The order of the name tables before saving: names without nation first,
// then one run per nation by the nations' table indices, the most used
// names first within a run.
int ComparePersonNames(const PersonName* a, const PersonName* b);

#endif
