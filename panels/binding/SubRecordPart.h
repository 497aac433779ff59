#ifndef VEX_PANELS_SUBRECORDPART_H
#define VEX_PANELS_SUBRECORDPART_H

#include "panels/binding/FieldBinder.h"
#include "panels/binding/PanelPart.h"

#include <functional>
#include <memory>
#include <utility>

// A part bound through a projection of the shown record: the player part
// of a person, a club's main team, the tactics a club or a nation holds.
// The inner part (any part over Sub) gets what the projection answers for
// each showing; a projection that gives nothing leaves the inner part
// without a subject: its controls show that nothing is held, disabled, so
// nothing of another record is shown or written through them.
template <class Record, class Sub> class SubRecordPart : public PanelPart<Record>
{
public:
    using Projection = std::function<Sub*(Record&)>;

    SubRecordPart(Projection projection, std::unique_ptr<PanelPart<Sub>> part)
        : m_projection(std::move(projection))
        , m_part(std::move(part))
    {
    }

    void Attach(wxWindow* owner, std::function<void()> refresh) override { m_part->Attach(owner, std::move(refresh)); }
    void Show(Record* record) override { m_part->Show(record != nullptr ? m_projection(*record) : nullptr); }
    void ShowKept(Record& record) override
    {
        if (Sub* sub = m_projection(record))
            m_part->ShowKept(*sub);
        else
            m_part->Show(nullptr);
    }
    void Forget() override { m_part->Forget(); }
    void AppendBoundControls(std::vector<BoundControl>& controls) const override
    {
        m_part->AppendBoundControls(controls);
    }

    PanelPart<Sub>& GetPart() const { return *m_part; }

private:
    const Projection m_projection;
    const std::unique_ptr<PanelPart<Sub>> m_part;
};

// A binding table over a projection of the record:
//     AddPart(SubRecord<ActualPerson, Player>(&PlayerOf, PlayerFields()));
template <class Record, class Sub>
std::unique_ptr<PanelPart<Record>> SubRecord(std::function<Sub*(Record&)> projection, FieldTable<Sub> table)
{
    return std::make_unique<SubRecordPart<Record, Sub>>(
        std::move(projection), std::make_unique<FieldBinder<Sub>>(std::move(table)));
}

// Any part over a projection of the record (a grid of the player part's
// items, a list of a main team's entries).
template <class Record, class Sub>
std::unique_ptr<PanelPart<Record>> Projected(std::function<Sub*(Record&)> projection, std::unique_ptr<PanelPart<Sub>> part)
{
    return std::make_unique<SubRecordPart<Record, Sub>>(std::move(projection), std::move(part));
}

#endif
