/*
 * Declares one entry of a nation's transfer preference list: a reference to the other nation and a
 * signed byte. Read fills both, LinkUp resolves the reference, and Write stores them again.
 */
#ifndef VEX_WORLD_NATIONTRANSFERPREFERENCE_H
#define VEX_WORLD_NATIONTRANSFERPREFERENCE_H

#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/Streamable.h"

#include <cstdint>

class DatabaseTables;
class Nation;
class ReferenceVisitor;

// A nation towards which a nation prefers to transfer, with a value the
// editor keeps unchanged.
class NationTransferPreference : public Streamable
{
    VEX_DECLARE_POOLED(NationTransferPreference)

public:
    NationTransferPreference() = default;
    ~NationTransferPreference() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const;
    void LinkUp(DatabaseTables& database);

    Nation* GetNation() const { return m_nation.Get(); }
    void SetNation(Nation* nation) { m_nation = nation; }
    int8_t GetValue() const { return m_value; }

private:
    RecordRef<Nation> m_nation;
    // A new entry starts with 1, and as there is no setter, Read is what can change it.
    int8_t m_value = 1;
};

#endif
