#ifndef VEX_TESTS_GUI_STANDINPANEL_H
#define VEX_TESTS_GUI_STANDINPANEL_H

#include "core/FourCC.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/RecordPanelCache.h"

#include <cstdint>
#include <vector>

class wxStaticText;
class wxTextCtrl;

// A record panel for tests, built in code: it takes any record, shows its
// name, and holds one of the editor's delayed-report text boxes: a typed
// value is committed (and the Database marked modified) when the box
// reports it.
class StandInPanel : public DatabaseRecordPanel
{
public:
    StandInPanel(wxWindow* parent, int recordType, uint32_t panelId);

    DatabaseRecord* GetRecord() const override { return m_record; }
    void SetRecord(DatabaseRecord* record) override;
    uint32_t GetPanelId() const override { return m_panelId; }
    void ShowPage(uint32_t section) override { pages.push_back(section); }
    int GetRecordType() const override { return m_recordType; }

    wxTextCtrl* GetEditor() const { return m_editor; }

    std::vector<uint32_t> pages; // every ShowPage, in order
    std::vector<DatabaseRecord*> commits; // the record of each value the box reported
    static inline int built = 0; // panels constructed

protected:
    void ClearRecord() override { m_record = nullptr; }

private:
    void OnEditorChanged(wxCommandEvent& event);

    DatabaseRecord* m_record = nullptr;
    int m_recordType;
    uint32_t m_panelId;
    wxStaticText* m_name = nullptr;
    wxTextCtrl* m_editor = nullptr;
};

template <uint32_t PanelId> DatabaseRecordPanel* MakeStandInPanel(wxWindow* parent, int recordType)
{
    return new StandInPanel(parent, recordType, PanelId);
}

// While in scope, stand-in panels serve a record type (in one section, or
// in every section for "NULL"), ahead of the editor's own panels. The
// panels answer panelId, "NULL" unless given.
template <uint32_t PanelId = vex::kNullCode> class StandInPanels
{
public:
    explicit StandInPanels(int recordType, uint32_t section = vex::kNullCode)
        : m_recordType(recordType)
        , m_section(section)
    {
        RecordPanelCache::Get().AddFactory({ recordType, section, &MakeStandInPanel<PanelId> });
    }
    ~StandInPanels() { RecordPanelCache::Get().RemoveFactory(m_recordType, m_section); }

    StandInPanels(const StandInPanels&) = delete;
    StandInPanels& operator=(const StandInPanels&) = delete;

private:
    int m_recordType;
    uint32_t m_section;
};

#endif
