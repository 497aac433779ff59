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

    template <class T> void Write(const char* field, const RecordRef<T>& reference)
    {
        Written(field, reference.Get());
    }
    template <class T, class C, bool ById>
    void Write(const char* field, const DatabaseRecordArray<T, C, ById>& list)
    {
        for (size_t i = 0; i < list.GetCount(); ++i)
            Written(field, list.GetAt(i));
    }
    // A list that may not exist yet.
    template <class T, class C, bool ById>
    void Write(const char* field, const DatabaseRecordArray<T, C, ById>* list)
    {
        if (list != nullptr)
            Write(field, *list);
    }
    template <class T, class C, bool ById>
    void Hold(const char* field, const DatabaseRecordArray<T, C, ById>* list)
    {
        for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i)
            Held(field, list->GetAt(i));
    }
    // The objects of an owned list, each walking its own references.
    template <class List> void Objects(const List* list)
    {
        for (size_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
            if (list->GetAt(i) != nullptr)
                list->GetAt(i)->VisitReferences(*this);
        }
    }
    // Objects the record holds whose references another file writes (a
    // person's history lines): their references count as held.
    template <class List> void HeldObjects(const List* list);
};

// Passes every reference on as held.
class HeldReferenceVisitor : public ReferenceVisitor
{
public:
    explicit HeldReferenceVisitor(ReferenceVisitor& to) : m_to(to) {}
    void Written(const char* field, const void* target) override { m_to.Held(field, target); }
    void Held(const char* field, const void* target) override { m_to.Held(field, target); }

private:
    ReferenceVisitor& m_to;
};

template <class List> void ReferenceVisitor::HeldObjects(const List* list)
{
    HeldReferenceVisitor held(*this);
    held.Objects(list);
}

#endif
