#ifndef VEX_PANELS_ROWGRID_H
#define VEX_PANELS_ROWGRID_H

#include "core/Database.h"
#include "editor/controls/DBRecordClientData.h"
#include "editor/controls/DBRecordPanel.h"
#include "editor/app/EditorEvents.h"
#include "editor/controls/EditorSpinCtrl.h"
#include "editor/controls/TablePanel.h"
#include "editor/controls/TemplateClientData.h"
#include "editor/controls/XrcControl.h"
#include "panels/FixedChoices.h"

#include <wx/combobox.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <vector>

class BaseDatabaseTable;
class Filter;

// The rows of a TablePanel built from a record's list of small items: one
// row per item, one cell per column. Every cell carries a
// TemplateClientData<Item*> naming its row's item, and the cells of a
// column share the id of the column's fixed name, so one binding serves the
// column's every row. "Add" adds an item, "Delete" removes the ticked rows'
// items; the grid is then rebuilt from the record.
template <class Record, class Item> class RowGrid
{
public:
    // One column: its fixed name (the cells' id), header, width, and how a
    // cell shows and writes its item.
    struct Column
    {
        enum Kind { kSpin, kRecord, kChoice };
        Column(const char* columnName, const char* columnHeader, Kind columnKind)
            : name(columnName)
            , header(columnHeader)
            , kind(columnKind)
        {
        }
        const char* name;
        const char* header;
        Kind kind;
        int width = -1;
        int minimum = 0; // spin cells
        int maximum = 100;
        std::function<BaseDatabaseTable*(const Database&)> table; // record cells
        const Filter* filter = nullptr;
        const vex::Vocabulary* choices = nullptr; // choice cells (int values)
        std::function<int(const Item&)> getNumber; // spin and choice cells
        std::function<void(Item&, int)> setNumber;
        std::function<DatabaseRecord*(const Item&)> getRecord; // record cells
        std::function<void(Item&, DatabaseRecord*)> setRecord;
    };

    // What the record does with its items.
    struct Operations
    {
        std::function<std::vector<Item*>(Record&)> items;
        // A new item added to the record; null when it takes no more.
        std::function<Item*(Record&)> add;
        // Removes the item from the record and destroys it.
        std::function<void(Record&, Item*)> remove;
    };

    RowGrid(const char* tableName, std::vector<Column> columns, Operations operations)
        : m_tableName(tableName)
        , m_columns(std::move(columns))
        , m_operations(std::move(operations))
    {
    }

    // Finds the table panel in owner, gives it its columns and binds the
    // cells' and buttons' events on owner.
    void Attach(wxWindow* owner)
    {
        m_table = FindXrcControl<TablePanel>(owner, m_tableName);
        if (m_table == nullptr)
            return;
        m_table->SetColumnCount(static_cast<uint8_t>(m_columns.size()));
        if (m_table->GetHeaders().empty())
            for (const Column& column : m_columns)
                m_table->AddHeader(wxGetTranslation(column.header));
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const wxEventType type = m_columns[i].kind == Column::kSpin ? EditorSpinChanged
                : m_columns[i].kind == Column::kRecord                  ? RecordPanelChanged
                                                                        : wxEVT_COMBOBOX;
            owner->Bind(wxEventTypeTag<wxCommandEvent>(type), [this, i](wxCommandEvent& event) { OnCell(i, event); },
                wxXmlResource::GetXRCID(m_columns[i].name));
        }
        const int id = m_table->GetId();
        owner->Bind(TableRowAdd, [this](wxCommandEvent&) { OnAdd(); }, id);
        owner->Bind(TableRowDelete, [this](wxCommandEvent& event) { OnDeleteRow(event); }, id);
        owner->Bind(TableRowsDeleted, [this](wxCommandEvent&) { Rebuild(); }, id);
    }

    // Rebuilds the rows from the record (null: an empty grid; changes are
    // dropped).
    void Show(Record* record)
    {
        m_record = record;
        Rebuild();
    }

    TablePanel* GetTable() const { return m_table; }

private:
    using RowData = TemplateClientData<Item*>;

    void Rebuild()
    {
        if (m_table == nullptr)
            return;
        m_table->ResetRows();
        if (m_record != nullptr)
            for (Item* item : m_operations.items(*m_record))
                AddRow(item);
        m_table->Relayout();
    }

    void AddRow(Item* item)
    {
        m_table->AddRow(new RowData(item));
        for (const Column& column : m_columns) {
            const int id = wxXmlResource::GetXRCID(column.name);
            if (column.kind == Column::kSpin) {
                m_table->AddSpinCell(column.minimum, column.maximum, column.getNumber(*item), new RowData(item), id,
                    column.width, column.width < 0);
            } else if (column.kind == Column::kRecord) {
                m_table->AddRecordCell(column.table(*Database::Get()), column.getRecord(*item), new RowData(item), id,
                    column.width, column.width < 0, column.filter);
            } else {
                wxComboBox* box = m_table->AddComboCell(new RowData(item), id, column.width, column.width < 0);
                if (box != nullptr && column.choices != nullptr) {
                    AppendChoices<int>(box, *column.choices);
                    SelectChoice<int>(box, column.getNumber(*item));
                }
            }
        }
    }

    // The item of the row whose cell sent the event.
    static Item* RowItem(const wxCommandEvent& event)
    {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        Item* const* item = window != nullptr ? RowData::Find(window->GetClientObject()) : nullptr;
        return item != nullptr ? *item : nullptr;
    }

    void OnCell(size_t index, wxCommandEvent& event)
    {
        Item* item = RowItem(event);
        if (m_record == nullptr || item == nullptr)
            return;
        const Column& column = m_columns[index];
        if (column.kind == Column::kSpin) {
            column.setNumber(*item, event.GetInt());
        } else if (column.kind == Column::kRecord) {
            const auto* data = dynamic_cast<const DBRecordClientData*>(event.GetClientObject());
            if (data == nullptr)
                return;
            column.setRecord(*item, data->GetRecord());
        } else {
            auto* box = dynamic_cast<wxComboBox*>(event.GetEventObject());
            const int* value = box != nullptr ? GetChoiceValue<int>(box, event.GetSelection()) : nullptr;
            if (value == nullptr)
                return;
            column.setNumber(*item, *value);
        }
        Database::GetForChange();
    }

    void OnAdd()
    {
        if (m_record == nullptr || m_operations.add(*m_record) == nullptr)
            return;
        Database::GetForChange();
        Rebuild();
    }

    void OnDeleteRow(wxCommandEvent& event)
    {
        Item* const* item = RowData::Find(event.GetClientObject());
        if (m_record == nullptr || item == nullptr || *item == nullptr)
            return;
        m_operations.remove(*m_record, *item);
        Database::GetForChange();
    }

    const char* m_tableName;
    std::vector<Column> m_columns;
    Operations m_operations;
    TablePanel* m_table = nullptr;
    Record* m_record = nullptr;
};

#endif
