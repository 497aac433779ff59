/*
 * Keeps a person's contract with a club or a nation and moves it to and from the file. The
 * employer is one shared reference plus a kind, and the kind decides how the reference is cast,
 * resolved and stored. Read runs three parts in file order, LinkUp then resolves person and
 * employer, and Write puts everything out in a single layout. Clauses live in a separate list that
 * exists only when needed.
 */
#include "people/Contract.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/Person.h"
#include "world/ClauseArray.h"
#include "world/Club.h"
#include "world/Nation.h"

VEX_IMPLEMENT_POOLED(Contract, 1024)

namespace {

constexpr int8_t kFixedHundred = 100;

// Two fixed bytes whose values depend on the employer kind.
int8_t KindMarkA(int8_t kind) { return kind == Contract::kNationEmployer ? -1 : 2; }
int8_t KindMarkB(int8_t kind) { return kind == Contract::kNationEmployer ? 0 : 25; }

} // namespace

// The contract owns its clause list, so a copied pointer would be deleted twice.
Contract::~Contract()
{
    delete m_clauses;
}

// Also works on a contract already in use: the old clauses are deleted and every field set here
// returns to its blank value. The squad number is -1 when there is none, since 0 is not used as
// the blank.
void Contract::Init(Person* person, bool coOwned)
{
    m_contractType = kNewContractType;
    m_appearanceBonus = 0;
    m_goalBonus = 0;
    m_flags = coOwned ? kCoOwnedFlag : 0;
    delete m_clauses;
    m_clauses = nullptr;
    m_person = person;
    ClearEmployer();
    m_wage = 0;
    m_expiryDate = ShortDate::GetNullDate();
    m_startDate = ShortDate::GetNullDate();
    m_squadNumber = -1;
}

void Contract::SetEmployer(Club* club)
{
    if (club == nullptr) {
        ClearEmployer();
        return;
    }
    // Reference and kind change together, because GetClub and GetNation cast on the strength of
    // the kind alone.
    m_employer = club;
    m_employerKind = kClubEmployer;
}

void Contract::SetEmployer(Nation* nation)
{
    if (nation == nullptr) {
        ClearEmployer();
        return;
    }
    m_employer = nation;
    m_employerKind = kNationEmployer;
}

void Contract::ClearEmployer()
{
    m_employer = nullptr;
    m_employerKind = kNoEmployer;
}

Club* Contract::GetClub() const
{
    // The kind must be tested before the cast: the reference may hold a nation, which must not be
    // treated as a club.
    return m_employerKind == kClubEmployer ? static_cast<Club*>(m_employer.Get()) : nullptr;
}

Nation* Contract::GetNation() const
{
    return m_employerKind == kNationEmployer ? static_cast<Nation*>(m_employer.Get()) : nullptr;
}

void Contract::SetCoOwned(bool coOwned)
{
    m_flags = coOwned ? static_cast<uint8_t>(m_flags | kCoOwnedFlag) : static_cast<uint8_t>(m_flags & ~kCoOwnedFlag);
}

void Contract::LinkUp(DatabaseTables& database)
{
    database.ResolvePersonPointer(m_person);
    // An employer that is already resolved is left as it is; only a stored index needs a lookup.
    if (!m_employer.IsPending())
        return;
    if (m_employerKind == kNationEmployer) {
        // The lookup takes a typed reference, so the pending index is moved into a temporary one
        // and the record found is assigned back. The kind stays as read, whatever the lookup
        // finds.
        RecordRef<Nation> nation;
        nation.SetPending(m_employer.GetPending());
        m_employer = database.ResolveNationPointer(nation);
    } else {
        // Every kind other than nation comes here, including a contract without an employer.
        RecordRef<Club> club;
        club.SetPending(m_employer.GetPending());
        m_employer = database.ResolveClubPointer(club);
    }
}

bool Contract::Read(BufferedDataInputStream& stream)
{
    return ReadFixedPart(stream) && ReadClauses(stream) && ReadEmployment(stream);
}

// Rows 1 to 11: type, bonuses, flags and the fixed fields among them.
bool Contract::ReadFixedPart(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!stream.ReadUInt8(m_contractType) || !stream.ReadExpectedUInt8(0, true) ||
        !stream.ReadExpectedUInt16(0, true) || !stream.ReadInt32(m_appearanceBonus) ||
        !stream.ReadInt32(m_goalBonus))
        return false;
    // Older data has one more four-byte field after the goal bonus. It must be consumed, or all
    // that follows would be read four bytes off.
    if (version <= kLastVersionWithOldBonus && !stream.ReadExpectedInt32(0, true))
        return false;
    // The first of these bytes is read and dropped. The second must be 0, 2 or 3, so a 1 makes the
    // whole contract fail to load; neither value is kept.
    int8_t ignored = 0;
    int8_t restricted = 0;
    if (!stream.ReadExpectedInt32(0, true) || !stream.ReadExpectedInt32(0, true) || !stream.ReadInt8(ignored) ||
        !stream.ReadInt8(restricted))
        return false;
    if (restricted != 0 && restricted != 2 && restricted != 3)
        return false;
    return stream.ReadUInt8(m_flags);
}

// Row 12; an empty list is not kept.
bool Contract::ReadClauses(BufferedDataInputStream& stream)
{
    // Frees the list of an earlier read first, so reading into the same contract twice does not
    // leak.
    delete m_clauses;
    m_clauses = new ClauseArray;
    // On failure the partly read list stays in m_clauses, where the destructor or the next read
    // frees it.
    if (!m_clauses->Read(stream))
        return false;
    // A null pointer stands for no clauses, and the getters then answer -1.
    if (m_clauses->GetCount() == 0) {
        delete m_clauses;
        m_clauses = nullptr;
    }
    return true;
}

// Rows 13 to 31: person, employer, wage, dates, squad number.
bool Contract::ReadEmployment(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (version <= kLastVersionWithOldPair &&
        (!stream.ReadExpectedUInt8(0, true) || !stream.ReadExpectedUInt8(0, true)))
        return false;
    // The kind has to be read before the employer's closing mark, since the expected value depends
    // on it: -1 for a nation, 2 otherwise.
    if (!stream.ReadExpectedInt8(kFixedHundred, true) || !m_person.Read(stream) || !stream.ReadInt8(m_employerKind) ||
        !m_employer.Read(stream) || !stream.ReadInt32(m_wage) || !m_expiryDate.Read(stream) ||
        !stream.ReadExpectedInt8(KindMarkA(m_employerKind), true))
        return false;
    if (version >= kFirstVersionWithFixedByte && !stream.ReadExpectedInt8(-1, true))
        return false;
    // The second mark also follows the kind: 0 for a nation, 25 otherwise.
    if (!stream.ReadExpectedInt8(0, true) || !stream.ReadExpectedUInt64(0, true) || !m_startDate.Read(stream) ||
        !stream.ReadExpectedInt8(0, true) || !stream.ReadExpectedInt8(KindMarkB(m_employerKind), true) ||
        !stream.ReadInt8(m_squadNumber))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!stream.ReadExpectedInt8(0, true))
            return false;
    }
    return true;
}

bool Contract::Write(BufferedDataOutputStream& stream)
{
    // Written without version tests: the older extra fields are left out and the newer fixed byte
    // is always included. The two bytes before the flags go out as 0, so values read there do not
    // survive a save.
    bool ok = stream.WriteUInt8(m_contractType) && stream.WriteUInt8(0) && stream.WriteUInt16(0) &&
              stream.WriteInt32(m_appearanceBonus) && stream.WriteInt32(m_goalBonus) && stream.WriteInt32(0) &&
              stream.WriteInt32(0) && stream.WriteInt8(0) && stream.WriteInt8(0) && stream.WriteUInt8(m_flags);
    if (!ok)
        return false;
    // Without a list, a single 0 byte stands for the count of an empty one, which ReadClauses
    // turns back into null.
    if (m_clauses != nullptr) {
        if (!m_clauses->Write(stream))
            return false;
    } else if (!stream.WriteUInt8(0)) {
        return false;
    }
    // The field order must match ReadEmployment, with both marks worked out from the kind at the
    // time of saving.
    ok = stream.WriteInt8(kFixedHundred) && m_person.WriteIndex(stream) && stream.WriteInt8(m_employerKind) &&
         m_employer.WriteIndex(stream) && stream.WriteInt32(m_wage) && m_expiryDate.Write(stream) &&
         stream.WriteInt8(KindMarkA(m_employerKind)) && stream.WriteInt8(-1) && stream.WriteInt8(0) &&
         stream.WriteUInt64(0) && m_startDate.Write(stream) && stream.WriteInt8(0) &&
         stream.WriteInt8(KindMarkB(m_employerKind)) && stream.WriteInt8(m_squadNumber);
    // Stops at the first failed write, and does not start if the block above failed.
    for (int i = 0; ok && i < 4; ++i)
        ok = stream.WriteInt8(0);
    return ok;
}

void Contract::VisitReferences(ReferenceVisitor& visitor) const
{
    visitor.Write("Contract.person", m_person);
    visitor.Write("Contract.employer", m_employer);
}

// Creates the list on first use, so the setters can rely on it. The getters do not call this, so
// merely looking at a contract adds no list.
ClauseArray& Contract::Clauses()
{
    if (m_clauses == nullptr)
        m_clauses = new ClauseArray;
    return *m_clauses;
}

// Without a clause list each of these getters returns -1, so callers need no null test.
int32_t Contract::GetMinimumFee() const { return m_clauses ? m_clauses->GetMinimumFee() : -1; }
int32_t Contract::GetRelegationReleaseFee() const { return m_clauses ? m_clauses->GetRelegationReleaseFee() : -1; }
int32_t Contract::GetNonPromotionReleaseFee() const { return m_clauses ? m_clauses->GetNonPromotionReleaseFee() : -1; }
int8_t Contract::GetYearlyWageIncrease() const { return m_clauses ? m_clauses->GetYearlyWageIncrease() : -1; }
int8_t Contract::GetPromotionWageIncrease() const { return m_clauses ? m_clauses->GetPromotionWageIncrease() : -1; }
int8_t Contract::GetRelegationWageDecrease() const { return m_clauses ? m_clauses->GetRelegationWageDecrease() : -1; }

// Each setter creates the list if there is none, even when the value is -1.
void Contract::SetMinimumFee(int32_t value) { Clauses().SetMinimumFee(value); }
void Contract::SetRelegationReleaseFee(int32_t value) { Clauses().SetRelegationReleaseFee(value); }
void Contract::SetNonPromotionReleaseFee(int32_t value) { Clauses().SetNonPromotionReleaseFee(value); }
// The wage percentages are narrowed to one signed byte, so a value outside -128 to 127 is not kept
// as given.
void Contract::SetYearlyWageIncrease(int value) { Clauses().SetYearlyWageIncrease(static_cast<int8_t>(value)); }
void Contract::SetPromotionWageIncrease(int value) { Clauses().SetPromotionWageIncrease(static_cast<int8_t>(value)); }
void Contract::SetRelegationWageDecrease(int value) { Clauses().SetRelegationWageDecrease(static_cast<int8_t>(value)); }
