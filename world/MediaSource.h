#ifndef VEX_WORLD_MEDIASOURCE_H
#define VEX_WORLD_MEDIASOURCE_H

#include "core/CompactString.h"
#include "core/DatabaseRecord.h"
#include "core/PoolAllocator.h"
#include "core/RecordRef.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "world/LanguageEntries.h"
#include "world/MediaSourceLang.h"
#include "world/MediaSourceLanguageArray.h"

#include <wx/string.h>

#include <cstdint>

class Club;
class ClubUniqueArray;

// A newspaper, magazine, fanzine, station, website, bookmaker or sponsor:
// its type, publication period, the scope it covers with the area that the
// scope selects, its web address, a list of clubs, and its short and long
// names in every language.
class MediaSource : public DatabaseRecord, public LanguageEntries<MediaSourceLang, MediaSourceLanguageArray>
{
    VEX_DECLARE_POOLED(MediaSource)

public:
    // The kind of record the area is, by scope.
    enum Scope : uint8_t
    {
        kClubScope = 1,
        kLocalScope = 2,       // a city
        kRegionalScope = 3,    // a region
        kNationalScope = 4,    // a nation
        kContinentalScope = 5, // a continent
        kWorldwideScope = 6,   // no area
        kCompetitionScope = 7
    };

    MediaSource();
    ~MediaSource() override;

    // The long name of the current language, or its short name.
    bool GetName(wxString& name) const override;
    bool Read(BufferedDataInputStream& stream) override;
    // client_db.dat leaves out the period, the scope and the area.
    bool Write(BufferedDataOutputStream& stream) override;
    void VisitReferences(ReferenceVisitor& visitor) const override;
    // Clubs by unique ID; the area by unique ID in the table its scope names.
    bool LinkUp(DatabaseTables& database) override;
    int GetRecordType() const override { return vex::RecordType::kMediaSource; }
    // The short name, then the long name, of the current language.
    bool MatchesName(const wxString& text) const override;
    int GetDeleteRule() const override { return 2; }
    bool GetProperty(uint32_t id, PropertyValue& value) const override;
    bool GetSections(DBSectionArray& sections) const override;
    uint32_t GetDefaultSection() const override { return vex::Section::kMediaSourceDetails; }
    uint32_t GetImageCode() const override { return vex::RecordImage::kMediaSource; }

    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }
    uint8_t GetPeriod() const { return m_period; }
    void SetPeriod(uint8_t period) { m_period = period; }
    uint8_t GetScope() const { return m_scope; }
    // A different scope clears the area; the same scope keeps it.
    void SetScope(uint8_t scope);
    DatabaseRecord* GetArea() const { return m_area.Get(); }
    // Not checked against the scope: the panel offers the right kind.
    void SetArea(DatabaseRecord* area) { m_area.Set(area); }
    wxString GetUrl() const { return m_url.ToWxString(); }
    void SetUrl(const wxString& url) { m_url = url; }
    ClubUniqueArray& GetClubs() { return *m_clubs; }
    const ClubUniqueArray& GetClubs() const { return *m_clubs; }

private:
    CompactString m_firstText;
    int8_t m_firstByte = 0;
    CompactString m_secondText;
    int8_t m_secondByte = 0;
    uint8_t m_type = 0;
    ClubUniqueArray* m_clubs;
    CompactString m_url;
    uint8_t m_period = 1;
    uint8_t m_scope = kWorldwideScope;
    RecordRef<DatabaseRecord> m_area;
};

#endif
