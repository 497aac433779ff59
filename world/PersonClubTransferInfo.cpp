/*
 * Implements what the person-and-club transfer items share, and the stream forms of four of them.
 * Read takes in the person and club references, LinkUp then resolves them against the database
 * tables, and the getters and RefersTo methods work on the result. Each Write must list its fields
 * in the same order as the matching Read, because the fields carry no names on file.
 */
#include "world/PersonClubTransferInfo.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/AppearanceMoneyInfo.h"
#include "world/Club.h"
#include "world/NextSalePercentageInfo.h"
#include "world/PlayerBuyBackInfo.h"
#include "world/PromotionCashInfo.h"

VEX_IMPLEMENT_POOLED(NextSalePercentageInfo, 300)
VEX_IMPLEMENT_POOLED(AppearanceMoneyInfo, 100)
VEX_IMPLEMENT_POOLED(PlayerBuyBackInfo, 20)
VEX_IMPLEMENT_POOLED(PromotionCashInfo, 10)

namespace {

// Data versions of the later fields of a next-sale item.
constexpr uint16_t kVersionNextSaleValue = 1134;
// Must not be lower than kVersionNextSaleValue, since the trailer follows that value on file.
constexpr uint16_t kVersionNextSaleTrailer = 1135;

} // namespace

PersonClubTransferInfo::~PersonClubTransferInfo() = default;

void PersonClubTransferInfo::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("PersonClubTransferInfo.person", m_person);
    visitor.Write("PersonClubTransferInfo.club", m_club);
}

void PersonClubTransferInfo::LinkUp(DatabaseTables& database)
{
    // The two references resolve by different keys: the person by unique ID, the club by table
    // index.
    database.ResolvePersonIDPointer(m_person);
    database.ResolveClubPointer(m_club);
}

Person* PersonClubTransferInfo::GetPerson() const
{
    return m_person;
}

bool PersonClubTransferInfo::RefersToPerson(Person* person)
{
    // An item without a person holds null, so without the first test a search for null would match
    // it.
    return person != nullptr && m_person.Get() == person;
}

bool PersonClubTransferInfo::RefersToClub(const Club* club) const
{
    // The same guard as in RefersToPerson: a null club matches no item, not even one whose club is
    // unset.
    return club != nullptr && m_club.Get() == club;
}

NextSalePercentageInfo::~NextSalePercentageInfo() = default;

// The layout grew twice. Version 1133 ends after the byte 79, 1134 adds the 32-bit next-sale
// value, and 1135 adds five more bytes, a 32-bit zero and a zero byte.
bool NextSalePercentageInfo::Read(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!m_person.Read(stream) || !m_club.Read(stream) || !stream.ReadInt8(m_percentage)
        || !stream.ReadExpectedInt8(79, true))
        return false;
    if (version >= kVersionNextSaleValue && !stream.ReadInt32(m_nextSaleValue))
        return false;
    return version < kVersionNextSaleTrailer
        || (stream.ReadExpectedInt32(0, true) && stream.ReadExpectedInt8(0, true));
}

bool NextSalePercentageInfo::Write(BufferedDataOutputStream& stream)
{
    // Writes the newest layout whatever version was read, so an item from an older file gains the
    // value, 0 if nothing set it, and the trailer.
    return m_person.WriteUniqueId(stream) && m_club.WriteIndex(stream) && stream.WriteInt8(m_percentage)
        && stream.WriteInt8(79) && stream.WriteInt32(m_nextSaleValue) && stream.WriteInt32(0)
        && stream.WriteInt8(0);
}

AppearanceMoneyInfo::~AppearanceMoneyInfo() = default;

// Here the club comes directly after the person; the buy-back and promotion items have the cash
// between them. The chain stops at the first failed read and leaves the later fields as they were.
bool AppearanceMoneyInfo::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && m_club.Read(stream) && stream.ReadInt32(m_cash)
        && stream.ReadInt8(m_appearances) && stream.ReadInt8(m_appearancesSoFar)
        && stream.ReadUInt8(m_moneyType);
}

bool AppearanceMoneyInfo::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteUniqueId(stream) && m_club.WriteIndex(stream) && stream.WriteInt32(m_cash)
        && stream.WriteInt8(m_appearances) && stream.WriteInt8(m_appearancesSoFar)
        && stream.WriteUInt8(m_moneyType);
}

PlayerBuyBackInfo::~PlayerBuyBackInfo() = default;

bool PlayerBuyBackInfo::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && stream.ReadInt32(m_cash) && m_club.Read(stream);
}

bool PlayerBuyBackInfo::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteUniqueId(stream) && stream.WriteInt32(m_cash) && m_club.WriteIndex(stream);
}

PromotionCashInfo::~PromotionCashInfo() = default;

bool PromotionCashInfo::Read(BufferedDataInputStream& stream)
{
    return m_person.Read(stream) && stream.ReadInt32(m_cash) && m_club.Read(stream);
}

bool PromotionCashInfo::Write(BufferedDataOutputStream& stream)
{
    return m_person.WriteUniqueId(stream) && stream.WriteInt32(m_cash) && m_club.WriteIndex(stream);
}
