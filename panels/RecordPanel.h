#ifndef VEX_PANELS_RECORDPANEL_H
#define VEX_PANELS_RECORDPANEL_H

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/frame/DatabaseRecordPanel.h"
#include "panels/BoundControls.h"
#include "panels/FieldBinder.h"

#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <vector>

// The base of the record panels built from a binding table: a panel for
// records of class Record, loaded from the resource panel named after its
// class, whose controls the table's rows find, show and write.
//
// SetRecord takes only a Record (a null record or one of another class
// leaves the panel as it was), stores it and shows it between Freeze and
// Thaw. A panel with more to show than its table overrides UpdateControls
// and calls this one first; a panel whose record may lack the values it
// shows (no entry in the current language) overrides HasOwnValues.
template <class Record> class RecordPanel : public DatabaseRecordPanel, public BindsControls
{
public:
    // resource: the resource panel's name, the panel's class name.
    RecordPanel(wxWindow* parent, const char* resource, int recordType, uint32_t panelId,
        const FieldTable<Record>& table)
        : m_fields(table)
        , m_recordType(recordType)
        , m_panelId(panelId)
    {
        if (!wxXmlResource::Get()->LoadPanel(this, parent, resource))
            Create(parent);
        m_fields.Attach(this, [this] { RefreshControls(); });
    }

    DatabaseRecord* GetRecord() const override { return m_fields.GetSubject(); }
    void SetRecord(DatabaseRecord* record) override
    {
        auto* typed = dynamic_cast<Record*>(record);
        if (typed == nullptr)
            return;
        m_fields.SetSubject(typed);
        RefreshControls();
    }
    uint32_t GetPanelId() const override { return m_panelId; }
    int GetRecordType() const override { return m_recordType; }

    std::vector<BoundControl> GetBoundControls() const override
    {
        std::vector<BoundControl> controls;
        m_fields.AppendBoundControls(controls);
        return controls;
    }

    Record* GetShownRecord() const { return m_fields.GetSubject(); }
    // The bound control of the row named name (tests and panels' own work).
    wxWindow* GetBoundControl(const char* name) const { return m_fields.GetControl(name); }
    const FieldTable<Record>& GetFieldTable() const { return m_fields.GetTable(); }

protected:
    // Shows the record in every bound control.
    virtual void UpdateControls(Record& record)
    {
        if (HasOwnValues(record))
            m_fields.Show();
        else
            m_fields.ShowKept();
    }
    // False when the record lacks the values the panel shows: the panel
    // then keeps the previous record's values, disabled.
    virtual bool HasOwnValues(const Record& record) const
    {
        static_cast<void>(record);
        return true;
    }
    void ClearRecord() override { m_fields.Forget(); }

    // Shows the record again, drawn once.
    void RefreshControls()
    {
        Record* record = m_fields.GetSubject();
        if (record == nullptr)
            return;
        Freeze();
        UpdateControls(*record);
        Thaw();
    }

    FieldBinder<Record> m_fields;

private:
    int m_recordType;
    uint32_t m_panelId;
};

#endif
