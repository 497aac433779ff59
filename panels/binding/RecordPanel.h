#ifndef VEX_PANELS_RECORDPANEL_H
#define VEX_PANELS_RECORDPANEL_H

#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/base/ResourcePanel.h"
#include "editor/controls/PendingReport.h"
#include "panels/binding/BoundControls.h"
#include "panels/binding/FieldBinder.h"
#include "panels/binding/PanelPart.h"

#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The base of the record panels: a panel for records of class Record,
// loaded from the resource panel named after its class, made of parts
// (panels/binding/PanelPart.h): first the binding table given to the constructor,
// then whatever the panel adds with AddPart (grids, lists, sub-records).
// Showing, keeping, forgetting and listing controls walk the parts.
//
// SetRecord takes only a Record (a null record or one of another class
// leaves the panel as it was), or what SubjectOf finds through the record
// handed over; a value still waiting in a delayed-report
// control is first written to the record it was typed for, then the
// record is shown between Freeze and Thaw. A panel whose record may lack
// the values it shows (no entry in the current language) says when it has
// them with OwnValuesWhen. A panel whose resource is missing is not built
// (IsBuilt()); the factory drops it.
template <class Record> class RecordPanel : public DatabaseRecordPanel, public BindsControls, public ResourcePanel
{
public:
    // resource: the resource panel's name, the panel's class name.
    RecordPanel(wxWindow* parent, const char* resource, int recordType, uint32_t panelId, FieldTable<Record> table)
        : m_recordType(recordType)
        , m_panelId(panelId)
    {
        m_built = wxXmlResource::Get()->LoadPanel(this, parent, resource);
        if (!m_built)
            Create(parent);
        auto fields = std::make_unique<FieldBinder<Record>>(std::move(table));
        m_fields = fields.get();
        AddPart(std::move(fields));
    }

    // The record handed over last (a team, where the panel edits its
    // club's kits).
    DatabaseRecord* GetRecord() const override { return m_given; }
    void SetRecord(DatabaseRecord* record) override
    {
        Record* subject = record != nullptr ? SubjectOf(*record) : nullptr;
        if (subject == nullptr) {
            if (m_forgetsRefused) {
                PendingReport::ReportWithin(this);
                ClearRecord();
            }
            return;
        }
        PendingReport::ReportWithin(this);
        m_given = record;
        m_record = subject;
        RefreshControls();
    }
    // The record handed over or the one edited through it is about to be
    // freed.
    void ReleaseRecord(const DatabaseRecord* record) override
    {
        if (record != nullptr && (record == m_given || record == m_record))
            ClearRecord();
    }
    uint32_t GetPanelId() const override { return m_panelId; }
    int GetRecordType() const override { return m_recordType; }
    bool IsBuilt() const override { return m_built; }

    std::vector<BoundControl> GetBoundControls() const override
    {
        std::vector<BoundControl> controls;
        for (const auto& part : m_parts)
            part->AppendBoundControls(controls);
        return controls;
    }

    Record* GetShownRecord() const { return m_record; }
    // The control of the binding table's row named name (tests and panels'
    // own work).
    wxWindow* GetBoundControl(const char* name) const { return m_fields->GetControl(name); }
    const FieldTable<Record>& GetFieldTable() const { return m_fields->GetTable(); }

protected:
    // Adds a part after the others, attached to owner (a page built in
    // code; the panel when null). Answers the part as added.
    template <class Part> Part& AddPart(std::unique_ptr<Part> part, wxWindow* owner = nullptr)
    {
        Part& added = *part;
        if (m_built)
            added.Attach(owner != nullptr ? owner : this, [this] { RefreshControls(); });
        m_parts.push_back(std::move(part));
        return added;
    }

    // What the panel edits of a record handed to it: the record itself
    // when it is a Record. A panel over a record reached through the one
    // handed (a team's owner) answers that one; null when it cannot show
    // the record.
    virtual Record* SubjectOf(DatabaseRecord& record) const { return dynamic_cast<Record*>(&record); }
    // Handed a record it cannot show (or none), the panel holds no record
    // from then on, instead of keeping the previous one; its controls keep
    // what they showed and change nothing.
    void ForgetRefusedRecords() { m_forgetsRefused = true; }
    // A record has values of its own to show only while rule answers true
    // (a team whose club is found); any other record keeps the previous
    // values on screen, disabled. Without a rule, every record has them.
    void OwnValuesWhen(std::function<bool(const Record&)> rule) { m_hasOwnValues = std::move(rule); }
    // The usual rule: the values are those of the record's entry in the
    // current language, which a record may lack.
    void OwnValuesInCurrentLanguage()
    {
        OwnValuesWhen([](const Record& record) { return record.GetCurrentLanguageEntry() != nullptr; });
    }

    // Shows the record in every part; a record without its own values
    // keeps the previous values, disabled.
    virtual void UpdateControls(Record& record)
    {
        const bool own = !m_hasOwnValues || m_hasOwnValues(record);
        for (const auto& part : m_parts) {
            if (own)
                part->Show(&record);
            else
                part->ShowKept(record);
        }
    }
    void ClearRecord() override
    {
        m_given = nullptr;
        m_record = nullptr;
        for (const auto& part : m_parts)
            part->Forget();
    }

    // Shows the record again, drawn once.
    void RefreshControls()
    {
        if (m_record == nullptr)
            return;
        PendingReport::ReportWithin(this);
        Freeze();
        UpdateControls(*m_record);
        Thaw();
    }

private:
    int m_recordType;
    uint32_t m_panelId;
    bool m_built = false;
    bool m_forgetsRefused = false;
    DatabaseRecord* m_given = nullptr;
    Record* m_record = nullptr;
    FieldBinder<Record>* m_fields = nullptr;
    std::function<bool(const Record&)> m_hasOwnValues;
    std::vector<std::unique_ptr<PanelPart<Record>>> m_parts;
};

#endif
