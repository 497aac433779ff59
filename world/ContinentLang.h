#ifndef VEX_WORLD_CONTINENTLANG_H
#define VEX_WORLD_CONTINENTLANG_H

#include "core/CompactString.h"
#include "core/LangDBRecord.h"
#include "core/PoolAllocator.h"
#include "core/StringArray.h"

#include <wx/string.h>

#include <cstdint>

// A continent's names in one language: its own, three-letter and
// continentality names, its federation's full and short names, and other
// names that the name search also looks at. The bytes are kept unchanged.
class ContinentLang : public LangDBRecord
{
    VEX_DECLARE_POOLED(ContinentLang)

public:
    explicit ContinentLang(Language* language) : LangDBRecord(language) {}
    ~ContinentLang() override;

    bool Read(BufferedDataInputStream& stream) override;
    bool Write(BufferedDataOutputStream& stream) override;

    // Whether one of the names contains the search text (already
    // lower-cased and folded).
    bool MatchesName(const wxString& search) const;

    wxString GetName() const { return m_name.ToWxString(); }
    void SetName(const wxString& text) { m_name = text; }
    wxString GetThreeLetterName() const { return m_threeLetterName.ToWxString(); }
    void SetThreeLetterName(const wxString& text) { m_threeLetterName = text; }
    wxString GetContinentalityName() const { return m_continentalityName.ToWxString(); }
    void SetContinentalityName(const wxString& text) { m_continentalityName = text; }
    wxString GetFederationName() const { return m_federationName.ToWxString(); }
    void SetFederationName(const wxString& text) { m_federationName = text; }
    wxString GetShortFederationName() const { return m_shortFederationName.ToWxString(); }
    void SetShortFederationName(const wxString& text) { m_shortFederationName = text; }
    StringArray& GetOtherNames() { return m_otherNames; }
    const StringArray& GetOtherNames() const { return m_otherNames; }

private:
    CompactString m_name;
    CompactString m_threeLetterName;
    CompactString m_continentalityName;
    CompactString m_federationName;
    CompactString m_shortFederationName;
    StringArray m_otherNames;
    int8_t m_nameByte = 0;
    int8_t m_federationByte = 0;
    int8_t m_shortFederationByte = 0;
};

#endif
