/*
 * Reads, writes, searches and prunes a list of items of mixed classes. On file a 16-bit count
 * comes first, then a type byte and a body for each item; Read hands the byte to
 * TransferInfo::Create and lets the new item read its own body. Searches and removals skip null
 * entries, while Write fails on one.
 */
#include "world/TransferInfoList.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/CountedForm.h"
#include "world/StartingPlayerRecordInfo.h"

VEX_IMPLEMENT_POOLED(TransferInfoList, 1024)

TransferInfoList::~TransferInfoList() = default;

bool TransferInfoList::Read(BufferedDataInputStream& stream)
{
    size_t count = 0;
    // The present size is checked together with the count because reading appends to the items
    // already held.
    if (!vex::ReadCount<uint16_t>(stream, count) || !vex::CountFits<uint16_t>(m_items.size(), count))
        return false;
    m_items.reserve(m_items.size() + vex::ReserveForCount(count));
    for (size_t i = 0; i < count; ++i) {
        uint8_t type = 0;
        if (!stream.ReadUInt8(type))
            return false;
        TransferInfo* item = TransferInfo::Create(type);
        // Without a class the length of the body is unknown, so the items after it could not be
        // found either.
        if (item == nullptr)
            return false;
        if (!item->Read(stream)) {
            // The item is not in the list yet, so it must be deleted here. Items added before the
            // failure stay in the list.
            delete item;
            return false;
        }
        m_items.push_back(item);
    }
    return true;
}

bool TransferInfoList::Write(BufferedDataOutputStream& stream)
{
    if (!vex::WriteCount<uint16_t>(stream, m_items.size()))
        return false;
    for (TransferInfo* item : m_items) {
        if (item == nullptr || !stream.WriteUInt8(item->GetType()) || !item->Write(stream))
            return false;
    }
    return true;
}

void TransferInfoList::LinkUp(DatabaseTables& database)
{
    for (TransferInfo* item : m_items) {
        if (item != nullptr)
            item->LinkUp(database);
    }
}

size_t TransferInfoList::CountByType(uint8_t type) const
{
    size_t count = 0;
    for (const TransferInfo* item : m_items) {
        if (item != nullptr && item->GetType() == type)
            ++count;
    }
    return count;
}

TransferInfo* TransferInfoList::FindByType(uint8_t type, size_t n) const
{
    for (TransferInfo* item : m_items) {
        if (item != nullptr && item->GetType() == type) {
            // Here n counts down over the matches: with n = 1 the first match lowers it to 0 and
            // the second is returned.
            if (n == 0)
                return item;
            --n;
        }
    }
    return nullptr;
}

StartingPlayerRecordInfo* TransferInfoList::FindStartingPlayerRecord() const
{
    return static_cast<StartingPlayerRecordInfo*>(FindByType(StartingPlayerRecordInfo::kType, 0));
}

void TransferInfoList::RemoveByPerson(const Person* person)
{
    // Items of kinds that name no person answer null: never a match.
    if (person == nullptr)
        return;
    // Going down from the end means a removal does not shift the items still to be visited. An
    // empty list ends at once, since the test sees 0 before the decrement.
    for (size_t i = m_items.size(); i-- > 0;) {
        if (m_items[i] != nullptr && m_items[i]->GetPerson() == person)
            RemoveAt(i);
    }
}

void TransferInfoList::RemoveReferencesToPerson(Person* person)
{
    for (size_t i = m_items.size(); i-- > 0;) {
        if (m_items[i] != nullptr && m_items[i]->RefersToPerson(person))
            RemoveAt(i);
    }
}

void TransferInfoList::RemoveReferencesToClub(const Club* club)
{
    for (size_t i = m_items.size(); i-- > 0;) {
        if (m_items[i] != nullptr && m_items[i]->RefersToClub(club))
            RemoveAt(i);
    }
}
