#ifndef VEX_WORLD_FUTUREREGEN_H
#define VEX_WORLD_FUTUREREGEN_H

#include "core/CompactString.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <wx/string.h>

#include <cstdint>

class Club;
class DatabaseTables;
class ReferenceVisitor;

// One entry of a nation's future regens: texts and values the editor keeps
// unchanged, and a club stored by unique ID, which a deleted club clears.
class FutureRegen : public Streamable
{
    VEX_DECLARE_POOLED(FutureRegen)

public:
    FutureRegen() = default;
    ~FutureRegen() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void LinkUp(DatabaseTables& database);

    Club* GetClub() const { return m_club.Get(); }
    void SetClub(Club* club) { m_club = club; }
    wxString GetText(int index) const { return m_texts[index < 0 || index > 2 ? 0 : index].ToWxString(); }

private:
    CompactString m_texts[3];
    uint16_t m_value16 = 0;
    uint8_t m_byte1 = 0;
    RecordRef<Club> m_club;
    uint8_t m_byte2 = 0;
};

#endif
