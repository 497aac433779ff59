#ifndef VEX_PEOPLE_COMMONNAMELINK_H
#define VEX_PEOPLE_COMMONNAMELINK_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

class DatabaseTables;
class PersonName;
class ReferenceVisitor;

// Ties a first name (flag set) or a second name to a common name. The
// editor carries these links and drops those whose names are deleted.
// On file, 9 bytes: int32 name index, u8 flag, int32 common-name index.
class CommonNameLink : public Streamable
{
    VEX_DECLARE_POOLED(CommonNameLink)

public:
    CommonNameLink() = default;
    ~CommonNameLink() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    // Resolves the name through the first-name or the second-name table by
    // the flag, and the common name through the common-name table.
    bool LinkUp(DatabaseTables& database);

    PersonName* GetName() const { return m_name.Get(); }
    bool IsFirstName() const { return m_firstName; }
    PersonName* GetCommonName() const { return m_commonName.Get(); }
    void SetName(PersonName* name, bool firstName)
    {
        m_name = name;
        m_firstName = firstName;
    }
    void SetCommonName(PersonName* name) { m_commonName = name; }

    // Whether either end is the name.
    bool Names(const PersonName* name) const;

private:
    RecordRef<PersonName> m_name;
    bool m_firstName = false;
    RecordRef<PersonName> m_commonName;
};

#endif
