#ifndef VEX_TESTS_PANELS_WALK_CONTROLWALK_H
#define VEX_TESTS_PANELS_WALK_CONTROLWALK_H

// The control walk: tests that pin every control of a record panel to its
// own field.
//
// How to walk a panel
//
// 1. Write the panel's table as data: one WalkRow per bound control, with
//    the control's XRC name, the field's name (for messages), the field's
//    getter through the data library (a member function or a lambda) and a
//    value to enter the user's way. Take the rows from what the panel is
//    meant to do, never from its binding table, so that a row bound to the
//    wrong field shows:
//
//        const std::vector<WalkRow<PlayingHistoryEntry>> rows = {
//            { "Year", "year", &PlayingHistoryEntry::GetYear, 1987 },
//            { "OnLoan", "on loan", &PlayingHistoryEntry::IsOnLoan, true },
//            { "Apps", "apps", &PlayingHistoryEntry::GetApps, 31 },
//        };
//
//    Values are numbers (spins, optional numbers, a choice's stored code:
//    the item carrying it is chosen), decimals, texts, flags, records
//    (picked), ShortDates, or a vector of records (a record list: records
//    missing are added through its search, records too many removed with
//    its Remove button). WalkValue::NoRecord() clears a picker.
// 2. Say where the controls are and what they edit in a WalkTarget: the
//    window holding the controls (a panel, or one page of a notebook whose
//    pages share names), how to find the subject again, how to show it
//    afresh the user's way (set the record, select the list's entry...)
//    and, optionally, the bytes of the whole record (ImageOf), which must
//    come back once the walk has put each value back.
// 3. Call WalkControls(target, rows) from a test of a ControlWalkFixture
//    (a database of the test's own, built and loaded in SetUp, with the
//    distinct values of support/DistinctFields.h over it).
//
// For each row the walk checks that the control shows its field's value;
// that entering the row's value changes that field to it and no other
// field of the table (the failure names the field that did change); that
// the control shows the new value when the subject is shown again; and
// that entering the old value puts everything back, the whole record's
// bytes included. Before the rows it checks that no two fields of the
// table hold alike values (flags and rows marked alike excepted), so that
// a control showing its neighbour's field cannot pass unseen; a row's
// value must differ from every other field (but a flag) for the same
// reason. Split a panel whose fields outnumber their range (ratings of 0
// to 20) into a table per group; the snapshot covers one table, the bytes
// the whole record.
//
// Rules, enabling and refreshes are checked by the tests themselves around
// the walk: EnterValue makes one change the user's way, ShownValue reads a
// control.

#include "core/DatabaseRecord.h"
#include "core/Streamable.h"
#include "editor/base/TemplateClientData.h"
#include "panels/walk/WalkValue.h"

#include <gtest/gtest.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

class wxClientData;

// One bound control and the field it must show and change.
template <class S> struct WalkRow
{
    template <class Get>
    WalkRow(const char* control_, const char* field_, Get get_, WalkValue entered_, bool alike_ = false)
        : control(control_)
        , field(field_)
        , get([get_](const S& subject) { return WalkValue(std::invoke(get_, subject)); })
        , entered(std::move(entered_))
        , alike(alike_)
    {
    }

    // The fields the change sets too, by their names, as the record's
    // setter is meant to (a new contracted team restarts the contract):
    // the walk lets them change and does not ask the old value to put them
    // back.
    WalkRow& AlsoChanging(std::vector<const char*> fields)
    {
        also = std::move(fields);
        return *this;
    }

    const char* control; // the XRC name
    const char* field; // the field's name in messages
    std::function<WalkValue(const S&)> get; // the field, read through the data library
    WalkValue entered; // what the user enters
    bool alike; // the field may hold a value like another field's (a code of few values)
    std::vector<const char*> also; // fields the change sets too
};

// Marks a row whose field may share its value with another field: pass as
// the row's last value.
constexpr bool kMayBeAlike = true;

// What the walk works on.
template <class S> struct WalkTarget
{
    wxWindow* window = nullptr; // holds the controls (found by XRC name below it)
    std::function<S*()> subject; // what the controls edit, as it is now
    std::function<void()> show; // shows the subject afresh, as the user reaches it
    std::function<std::vector<uint8_t>()> image; // the whole record's bytes; none to skip
    // Finds a control by its XRC name; none: FindNamed below window. A grid
    // row's cells share their names with the other rows': FindInRow.
    std::function<wxWindow*(const char* name)> find;
};

// The bytes the streamable writes.
std::vector<uint8_t> ImageOf(Streamable& streamable);

// The control of that XRC name below window; null when none.
wxWindow* FindNamed(wxWindow* window, const char* name);

// The control of that XRC name below window whose client object isRow
// accepts; null when none.
wxWindow* FindCell(wxWindow* window, const char* name, const std::function<bool(const wxClientData*)>& isRow);
// The control of that XRC name below window whose client object is a
// TemplateClientData<Item*> holding item (a grid row's cell); null when none.
template <class Item> wxWindow* FindInRow(wxWindow* window, const char* name, const Item* item)
{
    return FindCell(window, name, [item](const wxClientData* data) {
        const auto* held = TemplateClientData<Item*>::Find(data);
        return held != nullptr && *held == item;
    });
}

// What the control shows, read as a value of the kind given (a combo box
// as the code its selected item carries, or its index for items without
// one; a record list as its records).
WalkValue ShownValue(wxWindow* control, WalkValue::Kind kind);

// Makes the change the user makes to enter the value through the control
// (types, ticks, chooses, picks, adds and removes). Answers false, failing
// the test, when the control cannot take it or no handler took it.
bool EnterValue(wxWindow* control, const WalkValue& value);

namespace walk_detail {

using Snapshot = std::vector<WalkValue>;

// Success when no two of the values of like kind are alike (flags and the
// marked ones excepted).
::testing::AssertionResult AllDistinct(
    const std::vector<const char*>& fields, const Snapshot& values, const std::vector<bool>& alike);
// Success when after is before with only field changed, to entered.
::testing::AssertionResult OnlyChanged(const std::vector<const char*>& fields, const Snapshot& before,
    const Snapshot& after, size_t changed, const WalkValue& entered);
// The same, letting the fields named in also change as they will.
::testing::AssertionResult OnlyChanged(const std::vector<const char*>& fields, const Snapshot& before,
    const Snapshot& after, size_t changed, const WalkValue& entered, const std::vector<const char*>& also);
// The snapshot without the fields named in also.
Snapshot Without(
    const std::vector<const char*>& fields, Snapshot values, const std::vector<const char*>& also);
// Success when the bytes are alike; otherwise says where they part.
::testing::AssertionResult SameBytes(const std::vector<uint8_t>& before, const std::vector<uint8_t>& after);

} // namespace walk_detail

namespace walk_detail {

// One walk over a table: what the rows read, where their controls are.
template <class S> class Walker
{
public:
    Walker(const WalkTarget<S>& target, const std::vector<WalkRow<S>>& rows)
        : m_target(target)
        , m_rows(rows)
    {
        for (const WalkRow<S>& row : rows)
            m_fields.push_back(row.field);
    }

    Snapshot Read(const S& subject) const
    {
        Snapshot values;
        for (const WalkRow<S>& row : m_rows)
            values.push_back(row.get(subject));
        return values;
    }
    S* Subject() const
    {
        S* found = m_target.subject();
        EXPECT_NE(found, nullptr) << "the walk lost its subject";
        return found;
    }
    wxWindow* Find(const char* name) const
    {
        return m_target.find ? m_target.find(name) : FindNamed(m_target.window, name);
    }

    void CheckDistinct() const
    {
        std::vector<bool> alike;
        for (const WalkRow<S>& row : m_rows)
            alike.push_back(row.alike);
        m_target.show();
        if (S* first = Subject()) {
            EXPECT_TRUE(AllDistinct(m_fields, Read(*first), alike)) << "the fixture's values";
        }
    }

    void Walk(size_t i) const
    {
        const WalkRow<S>& row = m_rows[i];
        SCOPED_TRACE(wxString::Format("control \"%s\", field %s", row.control, row.field).utf8_string());
        m_target.show();
        S* current = Subject();
        wxWindow* control = Find(row.control);
        ASSERT_NE(control, nullptr) << "no control of that name";
        ASSERT_NE(current, nullptr);
        const Snapshot before = Read(*current);
        const std::vector<uint8_t> image = m_target.image ? m_target.image() : std::vector<uint8_t>();
        EXPECT_EQ(ShownValue(control, before[i].GetKind()), before[i])
            << "the control does not show its field";
        EXPECT_TRUE(control->IsEnabled()) << "the user cannot change a disabled control";
        ASSERT_NE(row.entered, before[i]) << "the row must enter another value than the field holds";
        for (size_t j = 0; j < m_rows.size(); ++j)
            EXPECT_TRUE(j == i || before[j] != row.entered || row.entered.GetKind() == WalkValue::kFlag)
                << "field " << m_rows[j].field << " already holds the value entered: pick another";

        ASSERT_TRUE(EnterValue(control, row.entered));
        ASSERT_NE(current = Subject(), nullptr);
        EXPECT_TRUE(OnlyChanged(m_fields, before, Read(*current), i, row.entered, row.also));
        m_target.show();
        EXPECT_EQ(ShownValue(Find(row.control), row.entered.GetKind()), row.entered)
            << "shown again, the control does not show the value entered";

        ASSERT_TRUE(EnterValue(Find(row.control), before[i])) << "putting the value back";
        ASSERT_NE(current = Subject(), nullptr);
        EXPECT_EQ(Without(m_fields, Read(*current), row.also), Without(m_fields, before, row.also))
            << "the old value did not put the fields back";
        if (m_target.image && row.also.empty()) {
            EXPECT_TRUE(SameBytes(image, m_target.image())) << "the old value did not put the record back";
        }
    }

private:
    const WalkTarget<S>& m_target;
    const std::vector<WalkRow<S>>& m_rows;
    std::vector<const char*> m_fields;
};

} // namespace walk_detail

// Walks the rows over the target (see the top of this file).
template <class S> void WalkControls(const WalkTarget<S>& target, const std::vector<WalkRow<S>>& rows)
{
    const walk_detail::Walker<S> walker(target, rows);
    walker.CheckDistinct();
    for (size_t i = 0; i < rows.size(); ++i)
        walker.Walk(i);
}

#endif
