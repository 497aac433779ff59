/*
 * Loads, saves, names and searches one kind of injury, and answers property queries about it. Read
 * accepts the older layout with its two extra texts as well as the newer one, choosing by the
 * stream's data version. Write knows no older layout: it puts out either the full body or, in
 * client mode, a short one. Names come from the current language's entry, not from the record's
 * own fields.
 */
#include "world/Injury.h"

#include "core/BufferedDataInputStream.h"
#include "core/BufferedDataOutputStream.h"
#include "core/DBSectionArray.h"
#include "core/SectionCatalogue.h"

#include <wx/intl.h>

VEX_IMPLEMENT_POOLED(Injury, 100)

namespace {

// Up to this version an injury carried two texts, each with a byte, around
// its category. They are read and dropped: nothing uses them and the
// newest form has no place for them.
constexpr uint16_t kLastLegacyTextVersion = 1041;

// Reads into locals just to move the stream past one text and its byte; false means that a read
// failed.
bool SkipLegacyText(BufferedDataInputStream& stream)
{
    wxString text;
    int8_t byte = 0;
    return stream.ReadString(text) && stream.ReadInt8(byte);
}

} // namespace

Injury::~Injury() = default;

bool Injury::GetName(wxString& name) const
{
    const InjuryLang* entry = GetCurrentLanguageEntry();
    if (entry == nullptr)
        return false;
    name = entry->GetName();
    // An injury given only its sentence name is shown by it.
    if (name.empty())
        name = entry->GetSentenceName();
    // True even if both names are empty; false is kept for a missing entry.
    return true;
}

bool Injury::Read(BufferedDataInputStream& stream)
{
    // The limit itself counts as legacy: data version 1041 has the texts, 1042 does not.
    const bool legacy = stream.GetDataVersion() <= kLastLegacyTextVersion;
    if (legacy && !SkipLegacyText(stream))
        return false;
    if (!stream.ReadInt8(m_category))
        return false;
    // The second text follows the category, so the two skips cannot be merged into one.
    if (legacy && !SkipLegacyText(stream))
        return false;
    // From here both layouts agree; this order must match the full form in Write.
    return stream.ReadUInt16(m_minimumDays) && stream.ReadUInt16(m_extraDays) && stream.ReadInt8(m_inactiveRatio) &&
           stream.ReadBool(m_recurring) && stream.ReadFloat(m_occurrenceRatio) &&
           stream.ReadUInt8(m_matchInjuryPercentage) && stream.ReadUInt8(m_cause) && stream.ReadUInt8(m_ageRule) &&
           stream.ReadUInt8(m_commonSeason) && stream.ReadBool(m_contagious) && stream.ReadUInt8(m_seriousness) &&
           stream.ReadUInt8(m_goalkeeperPercentage) && stream.ReadUInt8(m_centralDefenderPercentage) &&
           stream.ReadUInt8(m_treatment) && DatabaseRecord::Read(stream);
}

bool Injury::Write(BufferedDataOutputStream& stream)
{
    if (!stream.WriteInt8(m_category))
        return false;
    // The category is already out at this point, so the client form leaves out the days through
    // the treatment.
    if (stream.IsClientMode())
        return DatabaseRecord::Write(stream);
    return stream.WriteUInt16(m_minimumDays) && stream.WriteUInt16(m_extraDays) &&
           stream.WriteInt8(m_inactiveRatio) && stream.WriteBool(m_recurring) &&
           stream.WriteFloat(m_occurrenceRatio) && stream.WriteUInt8(m_matchInjuryPercentage) &&
           stream.WriteUInt8(m_cause) && stream.WriteUInt8(m_ageRule) && stream.WriteUInt8(m_commonSeason) &&
           stream.WriteBool(m_contagious) && stream.WriteUInt8(m_seriousness) &&
           stream.WriteUInt8(m_goalkeeperPercentage) && stream.WriteUInt8(m_centralDefenderPercentage) &&
           stream.WriteUInt8(m_treatment) && DatabaseRecord::Write(stream);
}

bool Injury::MatchesName(const wxString& text) const
{
    const InjuryLang* entry = GetCurrentLanguageEntry();
    // Without an entry in the current language nothing matches, whatever the text.
    return entry != nullptr && entry->EitherTextMatches(text);
}

bool Injury::GetProperty(uint32_t id, PropertyValue& value) const
{
    // The codes are compile-time constants, so using one twice is a compile error.
    switch (id) {
    case vex::FourCC("mida"):
        value.SetInt(m_minimumDays);
        return true;
    case vex::FourCC("exda"):
        value.SetInt(m_extraDays);
        return true;
    case vex::FourCC("inrt"):
        value.SetInt(m_inactiveRatio);
        return true;
    case vex::FourCC("mtin"):
        value.SetInt(m_matchInjuryPercentage);
        return true;
    case vex::FourCC("gkpc"):
        value.SetInt(m_goalkeeperPercentage);
        return true;
    case vex::FourCC("cdpc"):
        value.SetInt(m_centralDefenderPercentage);
        return true;
    case vex::FourCC("recu"):
        value.SetBool(m_recurring);
        return true;
    case vex::FourCC("cntg"):
        value.SetBool(m_contagious);
        return true;
    // The four treatment answers each come from one bit of the same byte.
    case vex::FourCC("tbph"):
        value.SetBool(IsTreatedByPhysio());
        return true;
    case vex::FourCC("tbsp"):
        value.SetBool(IsTreatedBySpecialist());
        return true;
    case vex::FourCC("twij"):
        value.SetBool(IsTreatedWithInjection());
        return true;
    case vex::FourCC("twis"):
        value.SetBool(IsTreatedWithIsolation());
        return true;
    default:
        // Codes not handled here go on to the base class, which decides on the result.
        return DatabaseRecord::GetProperty(id, value);
    }
}

bool Injury::GetSections(DBSectionArray& sections) const
{
    sections.Add(vex::NewSection(vex::Section::kInjuryDetails));
    return true;
}
