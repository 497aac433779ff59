/*
 * Creates, streams and links a club. Reading runs through three parts in stream order and then the
 * TeamContainer base, with the data version deciding which rows are present. Writing follows the
 * same order but has one fixed layout, cut short in client mode. References read from a stream are
 * turned into pointers later, in LinkUp, which needs the database's tables. A change to a row
 * therefore has to be made in the matching Read and Write parts together, or every later row
 * shifts.
 */
#include "world/Club.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DatabaseTables.h"
#include "core/ReferenceVisitor.h"
#include "people/MonthlyInstallments.h"
#include "people/PersonTable.h"
#include "world/ClubFinance.h"
#include "world/ClubLanguageArray.h"
#include "world/ClubLink.h"
#include "world/ClubLinkArray.h"
#include "world/ClubRegionalDivision.h"
#include "world/InstallmentsArray.h"
#include "world/Nation.h"
#include "world/OptionalList.h"
#include "world/OtherIncomeArray.h"
#include "world/PersonArray.h"
#include "world/RegionalDivisionArray.h"
#include "world/Team.h"
#include "world/TeamTable.h"
#include "world/TransferInfoList.h"
#include "world/UEFATeamCoefficient.h"

VEX_IMPLEMENT_POOLED(Club, 1024)

namespace {

// Data versions at which rows of the club body appear or end.
constexpr uint16_t kVersionWideFlags = 1048;
// This version and kVersionNoFinanceZero mark where a row ends: older data still carries a zero
// there. The others mark where a row begins or, for the flags, widens.
constexpr uint16_t kVersionNoObsoleteValue = 1120;
constexpr uint16_t kVersionNoFinanceZero = 1128;
constexpr uint16_t kVersionSecondZeroBlock = 1028;
constexpr uint16_t kVersionIncomes = 1106;
constexpr uint16_t kVersionCoefficientZero = 1032;
constexpr uint16_t kVersionMinusOne = 1043;
constexpr uint16_t kVersionTrailerDate = 1050;
// Bytes in one zero block. Data from version 1028 on has two blocks in a row, 36 bytes together.
constexpr int kZeroBlockSize = 18;
constexpr int kNullDateCount = 4;

bool ReadZeroBlock(BufferedDataInputStream& stream)
{
    for (int i = 0; i < kZeroBlockSize; ++i) {
        if (!stream.ReadExpectedUInt8(0, true))
            return false;
    }
    return true;
}

bool WriteZeroBlock(BufferedDataOutputStream& stream)
{
    for (int i = 0; i < kZeroBlockSize; ++i) {
        if (!stream.WriteUInt8(0))
            return false;
    }
    return true;
}

} // namespace

Club::Club()
    : TeamContainer(kClub)
    , m_finance(new ClubFinance)
{
}

Club::~Club()
{
    // Deleting null does nothing, so lists that were never created need no test. The headers of
    // these classes are included above because delete needs the complete type to run its
    // destructor.
    delete m_coefficients;
    delete m_names;
    delete m_links;
    delete m_installments;
    delete m_boardMembers;
    delete m_scouts;
    delete m_finance;
    delete m_transferInfo;
    delete m_regionalDivisions;
    delete m_otherIncomes;
}

bool Club::CreateNew()
{
    // The base goes first: if it fails, no team has been made and nothing has to be undone.
    if (!TeamContainer::CreateNew())
        return false;
    Team* team = new Team;
    // The team is tied to the club before it is added to the club and then to the team table, so
    // both receive an initialised team.
    team->InitForContainer(this);
    AddTeam(team);
    DatabaseTables::Get()->GetTeamTable()->AddRecord(team);
    return true;
}

bool Club::Read(BufferedDataInputStream& stream)
{
    // The && chain keeps the stream order and stops at the first part that fails, leaving the club
    // partly filled.
    return ReadOwnFields(stream) && ReadMoneyAndLists(stream) && ReadTrailer(stream)
        && TeamContainer::Read(stream);
}

// Rows 1 to 21: identity, facilities, attendances, flags and people.
bool Club::ReadOwnFields(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!m_nation.Read(stream) || !stream.ReadUInt8(m_extraByte1) || !stream.ReadString(m_extraText1)
        || !stream.ReadUInt8(m_extraByte2) || !stream.ReadString(m_extraText2)
        || !stream.ReadBool(m_youthAcademy) || !stream.ReadInt8(m_youthSetup)
        || !stream.ReadUInt16(m_yearFounded) || !stream.ReadExpectedInt32(-1, true)
        || !stream.ReadUInt8(m_professionalStatus) || !stream.ReadInt32(m_attendance)
        || !stream.ReadInt32(m_minimumAttendance) || !stream.ReadInt32(m_maximumAttendance)
        || !stream.ReadInt8(m_training))
        return false;
    // Older data has one byte of flags, newer data two. Reading the wrong width would shift every
    // row after it.
    if (version >= kVersionWideFlags) {
        if (!stream.ReadUInt16(m_flags))
            return false;
    } else {
        // The byte widens with a zero high half: 0x01 becomes 0x0001, so the PLC flag in bit 0
        // keeps its place.
        uint8_t flags = 0;
        if (!stream.ReadUInt8(flags))
            return false;
        m_flags = flags;
    }
    if (!m_chairman.Read(stream) || !stream.ReadExpectedUInt8(100, true))
        return false;
    // Version 1119 still has this four-byte zero; version 1120 goes straight on to the morale.
    if (version < kVersionNoObsoleteValue && !stream.ReadExpectedInt32(0, false))
        return false;
    return stream.ReadInt8(m_morale) && vex::ReadOptionalList(stream, m_boardMembers)
        && vex::ReadOptionalList(stream, m_scouts) && stream.ReadExpectedUInt8(0, true);
}

// Rows 22 to 31: finance, transfer conditions, incomes, divisions and the
// coefficients.
bool Club::ReadMoneyAndLists(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (!m_finance->Read(stream))
        return false;
    // Tested apart from the zero in ReadOwnFields, because this one lasts longer: data of version
    // 1125 has this row but not the other.
    if (version < kVersionNoFinanceZero && !stream.ReadExpectedInt32(0, true))
        return false;
    if (!stream.ReadExpectedUInt16(0, true) || !vex::ReadOptionalList(stream, m_transferInfo)
        || !ReadZeroBlock(stream))
        return false;
    if (version >= kVersionSecondZeroBlock && !ReadZeroBlock(stream))
        return false;
    if (!stream.ReadExpectedUInt16(0, true) || !stream.ReadExpectedUInt8(0, true))
        return false;
    if (version >= kVersionIncomes && !vex::ReadOptionalList(stream, m_otherIncomes))
        return false;
    // A stored flag tells whether a coefficient body follows; without it this part ends here.
    bool hasCoefficients = false;
    if (!vex::ReadOptionalList(stream, m_regionalDivisions) || !stream.ReadBool(hasCoefficients))
        return false;
    if (!hasCoefficients)
        return true;
    // Frees the object of an earlier read before replacing it. The new one is stored before it is
    // read, so the destructor frees it even if the read fails.
    delete m_coefficients;
    m_coefficients = new UEFATeamCoefficient;
    return m_coefficients->Read(stream);
}

// Rows 32 to 40.
bool Club::ReadTrailer(BufferedDataInputStream& stream)
{
    const uint16_t version = stream.GetDataVersion();
    if (version >= kVersionCoefficientZero && !stream.ReadExpectedUInt8(0, true))
        return false;
    if (!stream.ReadInt8(m_hardcoreFans) || !stream.ReadInt8(m_tacticalFocus))
        return false;
    // Data before version 1106 has no such row, and m_extraValue keeps the value it had.
    if (version >= kVersionIncomes && !stream.ReadInt32(m_extraValue))
        return false;
    for (int i = 0; i < kNullDateCount; ++i) {
        if (!ShortDate::ReadExpectedNull(stream))
            return false;
    }
    if (!stream.ReadExpectedUInt16(0, true))
        return false;
    if (version >= kVersionMinusOne && !stream.ReadExpectedInt8(-1, true))
        return false;
    // Data before version 1050 ends here, so success is returned without touching the stream.
    return version < kVersionTrailerDate
        || (ShortDate::ReadExpectedNull(stream) && stream.ReadExpectedUInt8(0, true));
}

bool Club::Write(BufferedDataOutputStream& stream)
{
    if (!WriteOwnFields(stream))
        return false;
    // Client mode skips both parts, so the base's data directly follows the nine rows that
    // WriteOwnFields leaves there.
    if (!stream.IsClientMode() && !(WriteMoneyAndLists(stream) && WriteTrailer(stream)))
        return false;
    return TeamContainer::Write(stream);
}

// Rows 1 to 9, all that client_db.dat carries, then rows 10 to 21 unless
// the stream is in client mode.
bool Club::WriteOwnFields(BufferedDataOutputStream& stream)
{
    if (!m_nation.WriteIndex(stream) || !stream.WriteUInt8(m_extraByte1) || !stream.WriteString(m_extraText1)
        || !stream.WriteUInt8(m_extraByte2) || !stream.WriteString(m_extraText2)
        || !stream.WriteBool(m_youthAcademy) || !stream.WriteInt8(m_youthSetup)
        || !stream.WriteUInt16(m_yearFounded) || !stream.WriteInt32(-1))
        return false;
    if (stream.IsClientMode())
        return true;
    // No version is tested when writing: flags take two bytes and the obsolete zero is left out,
    // which is the layout ReadOwnFields expects from version 1120 on.
    return stream.WriteUInt8(m_professionalStatus) && stream.WriteInt32(m_attendance)
        && stream.WriteInt32(m_minimumAttendance) && stream.WriteInt32(m_maximumAttendance)
        && stream.WriteInt8(m_training) && stream.WriteUInt16(m_flags) && m_chairman.WriteIndex(stream)
        && stream.WriteUInt8(100) && stream.WriteInt8(m_morale)
        && vex::WriteOptionalList(stream, m_boardMembers) && vex::WriteOptionalList(stream, m_scouts)
        && stream.WriteUInt8(0);
}

bool Club::WriteMoneyAndLists(BufferedDataOutputStream& stream)
{
    // Matches what ReadMoneyAndLists expects from version 1128 on: no zero after the finance, both
    // zero blocks, and the incomes list.
    if (!m_finance->Write(stream) || !stream.WriteUInt16(0) || !vex::WriteOptionalList(stream, m_transferInfo)
        || !WriteZeroBlock(stream) || !WriteZeroBlock(stream) || !stream.WriteUInt16(0)
        || !stream.WriteUInt8(0) || !vex::WriteOptionalList(stream, m_otherIncomes)
        || !vex::WriteOptionalList(stream, m_regionalDivisions)
        || !stream.WriteBool(m_coefficients != nullptr))
        return false;
    // The flag just written tells the reader whether this body follows, so the two must agree.
    return m_coefficients == nullptr || m_coefficients->Write(stream);
}

bool Club::WriteTrailer(BufferedDataOutputStream& stream)
{
    if (!stream.WriteUInt8(0) || !stream.WriteInt8(m_hardcoreFans) || !stream.WriteInt8(m_tacticalFocus)
        || !stream.WriteInt32(m_extraValue))
        return false;
    // A default-constructed date stands for the null date; it is written five times, four in the
    // loop and once near the end.
    ShortDate null;
    for (int i = 0; i < kNullDateCount; ++i) {
        if (!null.Write(stream))
            return false;
    }
    return stream.WriteUInt16(0) && stream.WriteInt8(-1) && null.Write(stream) && stream.WriteUInt8(0);
}

void Club::VisitReferences(ReferenceVisitor& visitor) const
{
    // The references passed on here, down to the base call, are also the ones LinkUp resolves; a
    // new reference member read from the stream belongs in both.
    visitor.Write("Club.nation", m_nation);
    visitor.Write("Club.chairman", m_chairman);
    visitor.Write("Club.boardMembers", m_boardMembers);
    visitor.Write("Club.scouts", m_scouts);
    visitor.Objects("Club.transferInfo", m_transferInfo);
    visitor.Objects("Club.regionalDivisions", m_regionalDivisions);
    TeamContainer::VisitReferences(visitor);
    // The affiliations (the link table's objects) and installments that
    // name the club, attached at link-up.
    visitor.Hold("Club.links", m_links);
    visitor.Hold("Club.installments", m_installments);
}

bool Club::LinkUp(DatabaseTables& database)
{
    TeamContainer::LinkUp(database);
    database.ResolveNationPointer(m_nation);
    database.ResolvePersonPointer(m_chairman);
    // The person table is dereferenced without a test, so it must exist before clubs are linked.
    const PersonTable& people = *database.GetPersonTable();
    for (PersonArray* list : { m_boardMembers, m_scouts }) {
        // A list pointer stays null while the club has no such list, hence the test.
        if (list != nullptr)
            list->LinkUp(people);
    }
    if (m_transferInfo != nullptr)
        m_transferInfo->LinkUp(database);
    if (m_regionalDivisions != nullptr) {
        for (size_t i = 0; i < m_regionalDivisions->GetCount(); ++i)
            m_regionalDivisions->GetAt(i)->LinkUp(database);
    }
    return true;
}
