#ifndef VEX_CORE_DATABASERECORDSECTION_H
#define VEX_CORE_DATABASERECORDSECTION_H

#include "core/FourCC.h"

#include <wx/string.h>

#include <cstdint>

// One page of a record in the editor: its translated title, the code the
// panels switch on, and the image of its item in the sections tree.
class DatabaseRecordSection
{
public:
    DatabaseRecordSection() = default;
    DatabaseRecordSection(const wxString& title, uint32_t code, uint32_t imageCode)
        : m_title(title), m_code(code), m_imageCode(imageCode)
    {
    }
    virtual ~DatabaseRecordSection() = default;

    DatabaseRecordSection(const DatabaseRecordSection&) = delete;
    DatabaseRecordSection& operator=(const DatabaseRecordSection&) = delete;

    // True for a nested list of sections.
    virtual bool IsGroup() const { return false; }

    const wxString& GetTitle() const { return m_title; }
    uint32_t GetCode() const { return m_code; }
    uint32_t GetImageCode() const { return m_imageCode; }
    void SetTitle(const wxString& title) { m_title = title; }
    void SetCode(uint32_t code) { m_code = code; }
    void SetImageCode(uint32_t code) { m_imageCode = code; }

private:
    wxString m_title;
    uint32_t m_code = vex::kNullCode;
    uint32_t m_imageCode = vex::kNullCode;
};

#endif
