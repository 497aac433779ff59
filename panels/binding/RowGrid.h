#ifndef VEX_PANELS_ROWGRID_H
#define VEX_PANELS_ROWGRID_H

#include "database/Database.h"
#include "editor/base/TemplateClientData.h"
#include "editor/controls/RecordPicker.h"
#include "filters/Filter.h"
#include "panels/binding/Field.h"
#include "panels/binding/GridCells.h"
#include "panels/binding/GridHost.h"
#include "panels/binding/PanelPart.h"

#include <wx/intl.h>
#include <wx/window.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// The rows of a record's list of small items (injuries, debts, clauses):
// one row per item, one cell per column, every column a binding-table row
// over the item (a row of cells is a table of fields over one item; the
// same builders of panels/binding/Fields.h make them). Every cell carries a
// TemplateClientData<Item*> naming its row's item, and the cells of a
// column share the id of the column's name, so one binding serves the
// column's every row. The host (panels/binding/GridHost.h) lays the rows out and
// reports Add and Delete; the grid is then rebuilt from the record, frozen
// meanwhile.
//
// A change, an add or a delete does nothing while no record is shown (a
// projection that gave nothing leaves the previous rows on screen,
// disabled, and they act on nothing).
template <class Record, class Item> class RowGrid : public PanelPart<Record>
{
public:
    // One column: the row of the item's binding table (its name is the
    // cells' id), the header, and how the cell is made.
    struct Column
    {
        Column(Field<Item> cellField, const char* columnHeader)
            : field(std::move(cellField))
            , header(columnHeader)
        {
        }
        // A fixed width; -1 leaves it free, and the cell then stretches
        // (a check box keeps its size).
        Column& Width(int pixels)
        {
            width = pixels;
            return *this;
        }
        bool Stretches() const { return width < 0 && field.kind != ControlKind::kCheck; }
        // The range of a number cell.
        Column& Range(int minimum, int maximum)
        {
            range.minimum = minimum;
            range.maximum = maximum;
            return *this;
        }
        // The value a cleared optional number stands for.
        Column& Invalid(int value)
        {
            range.invalid = value;
            return *this;
        }
        // A picker cell's filter, worked out from the record on each rebuild
        // (a club's own players).
        Column& FilterBy(std::function<Filter(const Record&)> filter)
        {
            filterOf = std::move(filter);
            return *this;
        }

        Field<Item> field;
        const char* header;
        int width = -1;
        CellRange range;
        std::function<Filter(const Record&)> filterOf;
    };

    // What the record does with its items.
    struct Operations
    {
        // The items in list order (a full-width list: no row is lost past
        // 255).
        std::function<std::vector<Item*>(Record&)> items;
        // A new item added to the record; null when it takes no more.
        std::function<Item*(Record&)> add;
        // Removes the item from the record and destroys it.
        std::function<void(Record&, Item*)> remove;

        // The items of a list the record counts and hands out by index
        // (count and at, such as &Club::GetAlternativeStadiumCount and
        // &Club::GetAlternativeStadiumAt), in its order; a missing item
        // keeps its place empty.
        template <class Count, class At>
        static std::function<std::vector<Item*>(Record&)> ListedByIndex(Count count, At at)
        {
            return [count, at](Record& record) {
                std::vector<Item*> items;
                const size_t size = std::invoke(count, record);
                for (size_t i = 0; i < size; ++i)
                    items.push_back(std::invoke(at, record, i));
                return items;
            };
        }
    };

    RowGrid(std::unique_ptr<GridHost> host, std::vector<Column> columns, Operations operations)
        : m_host(std::move(host))
        , m_columns(std::move(columns))
        , m_operations(std::move(operations))
    {
    }

    void Attach(wxWindow* owner, std::function<void()> refresh) override
    {
        m_owner = owner;
        m_refresh = std::move(refresh);
        std::vector<GridHost::Heading> headings;
        for (const Column& column : m_columns)
            headings.push_back({ wxGetTranslation(column.header), column.Stretches() });
        GridHost::Actions actions;
        actions.add = [this] { OnAdd(); };
        actions.remove = [this](wxClientData* row) { OnRemove(row); };
        actions.removed = [this] { Rebuild(); };
        m_attached = m_host->Attach(owner, headings, std::move(actions));
        if (!m_attached)
            return;
        for (size_t i = 0; i < m_columns.size(); ++i)
            for (wxEventType type : GetChangeEvents(m_columns[i].field.kind))
                owner->Bind(wxEventTypeTag<wxCommandEvent>(type), [this, i](wxCommandEvent& event) { OnCell(i, event); },
                    wxXmlResource::GetXRCID(m_columns[i].field.name));
    }

    void Show(Record* record) override
    {
        m_record = record;
        if (!m_attached)
            return;
        m_host->Enable(record != nullptr);
        if (record != nullptr) {
            Rebuild();
            return;
        }
        // No rows of the record shown before stay on screen.
        m_host->StartRows();
        m_host->EndRows();
    }

    void Forget() override { m_record = nullptr; }

    void AppendBoundControls(std::vector<BoundControl>& controls) const override
    {
        m_host->AppendBoundControls(controls);
    }

    Record* GetRecord() const { return m_record; }
    GridHost& GetHost() const { return *m_host; }

private:
    using RowData = TemplateClientData<Item*>;

    void Rebuild()
    {
        if (!m_attached || m_record == nullptr)
            return;
        std::vector<Filter> filters;
        for (const Column& column : m_columns)
            filters.push_back(column.filterOf ? column.filterOf(*m_record) : Filter());
        m_host->StartRows();
        const std::vector<Item*> items = m_operations.items(*m_record);
        for (size_t index = 0; index < items.size(); ++index)
            if (items[index] != nullptr)
                AddRow(*items[index], index, filters);
        m_host->EndRows();
    }

    void AddRow(Item& item, size_t index, const std::vector<Filter>& filters)
    {
        m_host->AddRow(new RowData(&item), index);
        for (size_t i = 0; i < m_columns.size(); ++i) {
            const Column& column = m_columns[i];
            wxWindow* cell = MakeGridCell(column.field.kind, m_host->GetCellParent(),
                wxXmlResource::GetXRCID(column.field.name), column.range);
            if (cell == nullptr)
                continue;
            PrepareControl(column.field.kind, cell);
            cell->SetClientObject(new RowData(&item));
            if (column.field.setUp)
                column.field.setUp(cell);
            if (column.filterOf)
                static_cast<RecordPicker*>(cell)->SetFilter(filters[i]);
            column.field.ShowHeld(cell, item);
            m_host->AddCell(cell, column.width, column.field.kind == ControlKind::kCheck);
        }
    }

    // The item of the row whose cell or box carries data.
    static Item* RowItem(wxClientData* data)
    {
        Item* const* item = RowData::Find(data);
        return item != nullptr ? *item : nullptr;
    }

    void OnCell(size_t index, wxCommandEvent& event)
    {
        auto* cell = dynamic_cast<wxWindow*>(event.GetEventObject());
        Item* item = cell != nullptr ? RowItem(cell->GetClientObject()) : nullptr;
        if (m_record == nullptr || item == nullptr)
            return;
        const Field<Item>& field = m_columns[index].field;
        const typename Field<Item>::Change change { m_owner, cell, event };
        if (!field.store || !field.store(change, *item))
            return;
        Database::GetForChange();
        if (field.then)
            field.then(m_owner, *item);
        if (field.after == AfterChange::kRefresh && m_refresh)
            m_refresh();
    }

    void OnAdd()
    {
        if (m_record == nullptr || m_operations.add(*m_record) == nullptr)
            return;
        Database::GetForChange();
        Rebuild();
    }

    void OnRemove(wxClientData* row)
    {
        Item* item = RowItem(row);
        if (m_record == nullptr || item == nullptr)
            return;
        m_operations.remove(*m_record, item);
        Database::GetForChange();
    }

    std::unique_ptr<GridHost> m_host;
    const std::vector<Column> m_columns;
    const Operations m_operations;
    wxWindow* m_owner = nullptr;
    std::function<void()> m_refresh;
    Record* m_record = nullptr;
    bool m_attached = false;
};

#endif
