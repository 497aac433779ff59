#ifndef VEX_CORE_REFERENCEVISITOR_H
#define VEX_CORE_REFERENCEVISITOR_H

#include "core/DatabaseRecordArray.h"
#include "core/RecordRef.h"

#include <cstddef>

// What a record points at, as its VisitReferences names it: every
// reference its Write writes (one for each WriteReference), and every
// pointer it keeps without writing it (the lists of records that name it,
// rebuilt at link-up). Each is named after its holder and field
// ("Team.stadium"). A record's walk stands beside its Write, so that a
// reference written is a reference walked; the delete sweeps of the tests
// and the check that the builder sets every field read the walk.
class ReferenceVisitor
{
public:
    virtual ~ReferenceVisitor() = default;

    // A reference written to file (one WriteReference); target may be null.
    virtual void Written(const char* field, const void* target) = 0;
    // A pointer kept but not written.
    virtual void Held(const char* field, const void* target) = 0;
    // A list, named once whether it holds anything or exists at all, so
    // that a list nothing ever fills is seen; filled tells whether it holds
    // an entry.
    virtual void List(const char*, bool) {}

    template <class T> void Write(const char* field, const RecordRef<T>& reference)
    {
        Written(field, reference.Get());
    }
    // A list of references, which may not exist yet.
    template <class T, class C, bool ById>
    void Write(const char* field, const DatabaseRecordArray<T, C, ById>* list)
    {
        List(field, list != nullptr && !list->IsEmpty());
        for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
            Written(field, list->GetAt(i));
    }
    // A list the record keeps without writing it: of records or of the
    // objects of a link table.
    template <class Items> void Hold(const char* field, const Items* list)
    {
        List(field, list != nullptr && list->GetCount() != 0);
        for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
            Held(field, list->GetAt(i));
    }
    // The objects of an owned list, each walking its own references.
    template <class Items> void Objects(const char* field, const Items* list)
    {
        List(field, list != nullptr && list->GetCount() != 0);
        for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
            if (list->GetAt(i) != nullptr)
                list->GetAt(i)->VisitReferences(*this);
        }
    }
    // Objects the record holds whose references another file writes (a
    // person's history lines): their references count as held.
    template <class Items> void HeldObjects(const char* field, const Items* list);
};

// Passes every reference on as held.
class HeldReferenceVisitor : public ReferenceVisitor
{
public:
    explicit HeldReferenceVisitor(ReferenceVisitor& to) : m_to(to) {}
    void Written(const char* field, const void* target) override { m_to.Held(field, target); }
    void Held(const char* field, const void* target) override { m_to.Held(field, target); }
    void List(const char* field, bool filled) override { m_to.List(field, filled); }

private:
    ReferenceVisitor& m_to;
};

template <class Items> void ReferenceVisitor::HeldObjects(const char* field, const Items* list)
{
    HeldReferenceVisitor held(*this);
    held.Objects(field, list);
}

#endif
