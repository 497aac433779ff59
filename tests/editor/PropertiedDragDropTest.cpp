/*
 * Checks dropping and dragging over a PropertiedListCtrl without real mouse input. Bytes from a
 * PropertiedDataObject are put straight into the data object of the list's drop target, and
 * DeliverDrop or OnDragOver is then called with a point in the list. An accepted drop arrives as
 * an event in the frame's m_events, with the object and the row. The source data object has to be
 * alive at the moment of the drop, since its bytes stop working once it is destroyed.
 */
#include "core/PropertiedArray.h"
#include "editor/ListTestSupport.h"
#include "editor/base/EditorEvents.h"
#include "editor/search/PropertiedDataObject.h"
#include "editor/search/PropertiedDropTarget.h"
#include "editor/search/PropertiedListCtrl.h"
#include "gui/GuiTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PropertiedDragDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new ListFrame;
        // The last argument gives the list its drop target; a list made with false has none, and
        // Target() would then return null.
        m_list = new PropertiedListCtrl(
            m_frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200), 0, wxS("list"), true);
        for (int i = 0; i < 40; ++i)
            m_elements.push_back(std::make_unique<ListElement>(wxString::Format(wxS("row %d"), i)));
        FlushEvents();
    }
    void TearDown() override
    {
        // Destroy only schedules a top-level window for deletion, so events are run afterwards.
        // The elements are fixture members and outlive TearDown, so the list's pointers to them
        // stay valid until then.
        m_frame->Destroy();
        FlushEvents();
    }

    // The count may not exceed the 40 elements made in SetUp: the index is not checked.
    void Show(size_t count)
    {
        PropertiedArray objects;
        for (size_t i = 0; i < count; ++i)
            objects.Add(m_elements[i].get());
        m_list->SetObjects(objects);
        FlushEvents();
    }
    PropertiedDropTarget* Target() const
    {
        return static_cast<PropertiedDropTarget*>(m_list->GetDropTarget());
    }
    // Puts data as another process or an earlier drag would hand it over.
    bool Receive(const void* bytes, size_t length)
    {
        return Target()->GetDataObject()->SetData(PropertiedDataObject::GetFormat(), length, bytes);
    }
    bool ReceiveDataOf(const PropertiedDataObject& source)
    {
        std::vector<uint8_t> bytes(source.GetDataSize());
        return source.GetDataHere(bytes.data()) && Receive(bytes.data(), bytes.size());
    }
    wxPoint PointOfRow(long row) const
    {
        wxRect rect;
        m_list->GetItemRect(row, rect);
        return rect.GetPosition() + wxPoint(5, rect.height / 2);
    }

    ListFrame* m_frame = nullptr;
    PropertiedListCtrl* m_list = nullptr;
    std::vector<std::unique_ptr<ListElement>> m_elements;
};

TEST_F(PropertiedDragDropTest, ADropWithinTheDragDeliversTheDraggedObjectAtItsRow)
{
    Show(5);
    ASSERT_NE(Target(), nullptr);
    {
        PropertiedDataObject dragged(m_elements[3].get());
        EXPECT_EQ(dragged.GetFormat().GetId(), wxS("PropertiedObject"));
        ASSERT_TRUE(ReceiveDataOf(dragged));
        const wxPoint onRow1 = PointOfRow(1);
        EXPECT_EQ(Target()->DeliverDrop(onRow1.x, onRow1.y), wxDragCopy);
        // Three pixels above the bottom edge lies beneath all five rows, and the drop counts as
        // one on the last row, 4. The data received once serves both drops.
        EXPECT_EQ(Target()->DeliverDrop(5, m_list->GetClientSize().y - 3), wxDragCopy);
    }
    ASSERT_EQ(m_frame->m_events.size(), 2u);
    const int rows[] = { 1, 4 };
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(m_frame->m_events[i].type, PropertiedObjectDropped);
        EXPECT_EQ(m_frame->m_events[i].object, m_elements[3].get()) << "the very object, not a copy";
        EXPECT_EQ(m_frame->m_events[i].value, rows[i]);
        EXPECT_EQ(m_frame->m_events[i].source, m_list);
    }
}

TEST_F(PropertiedDragDropTest, DataNamingNoDragInProgressIsRefused)
{
    Show(0);
    std::vector<uint8_t> stale;
    {
        PropertiedDataObject finished(m_elements[0].get());
        stale.resize(finished.GetDataSize());
        finished.GetDataHere(stale.data());
        ASSERT_TRUE(Receive(stale.data(), stale.size()));
        EXPECT_EQ(Target()->DeliverDrop(5, 5), wxDragCopy);
    }
    // An assertion that stops the test, because the next line indexes the first event.
    ASSERT_EQ(m_frame->m_events.size(), 1u);
    EXPECT_EQ(m_frame->m_events[0].value, -1) << "an empty list has no row to drop on";

    // The same bytes after the drag ended, bytes of another program while a
    // drag runs, and the old four-byte form of a pointer.
    EXPECT_EQ(Target()->DeliverDrop(5, 5), wxDragNone);
    PropertiedDataObject running(m_elements[1].get());
    // Receiving succeeds because the length is right; the refusal comes at the drop. A running
    // drag is not enough: the bytes must name that very drag.
    ASSERT_TRUE(Receive(stale.data(), stale.size()));
    EXPECT_EQ(Target()->DeliverDrop(5, 5), wxDragNone);
    std::vector<uint8_t> forged(stale.size(), 0x5a);
    ASSERT_TRUE(Receive(forged.data(), forged.size()));
    EXPECT_EQ(Target()->DeliverDrop(5, 5), wxDragNone);
    ListElement* pointer = m_elements[1].get();
    // Here the data object itself turns the bytes away, so no drop is tried and the event count
    // stays at one.
    EXPECT_FALSE(Receive(&pointer, sizeof(pointer)));
    EXPECT_FALSE(Receive(stale.data(), 4));
    EXPECT_EQ(m_frame->m_events.size(), 1u);

    // An empty data object made during a drag leaves the running one's object in place.
    PropertiedDataObject empty;
    EXPECT_EQ(empty.GetObject(), nullptr);
    EXPECT_EQ(running.GetObject(), m_elements[1].get());
}

TEST_F(PropertiedDragDropTest, TheDropTargetTakesOnlyItsOwnFormat)
{
    EXPECT_TRUE(Target()->GetDataObject()->IsSupported(PropertiedDataObject::GetFormat(), wxDataObject::Set));
    EXPECT_FALSE(Target()->GetDataObject()->IsSupported(wxDataFormat(wxDF_UNICODETEXT), wxDataObject::Set));
    auto* plain = new PropertiedListCtrl(
        m_frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200), 0, wxS("plain"), false);
    EXPECT_EQ(plain->GetDropTarget(), nullptr);
}

TEST_F(PropertiedDragDropTest, DraggingNearAnEdgeScrollsTheListOneRow)
{
    Show(40);
    const long perPage = m_list->GetCountPerPage();
    ASSERT_GT(perPage, 2);
    // The last drag below needs two rows past the page. With 34 rows a page and row 4 on top,
    // these are rows 38 and 39, the last of the 40.
    ASSERT_LT(perPage, 35);

    wxPoint point = PointOfRow(0);
    EXPECT_EQ(Target()->OnDragOver(point.x, point.y, wxDragNone), wxDragCopy);
    EXPECT_EQ(m_list->GetTopItem(), 0) << "row 0 is the first row: nothing to scroll";

    // Row 5 may already be in view from the top, and asking for it alone would then scroll
    // nothing. Going first to the end of the wanted page, row 12 for 8 rows a page, moves the list
    // down far enough for row 5 to be the top one.
    m_list->EnsureVisible(5 + perPage - 1);
    m_list->EnsureVisible(5);
    FlushEvents();
    ASSERT_EQ(m_list->GetTopItem(), 5);
    point = PointOfRow(5);
    Target()->OnDragOver(point.x, point.y, wxDragNone);
    FlushEvents();
    EXPECT_EQ(m_list->GetTopItem(), 4);

    // The first row past the full page: with row 4 on top and 8 rows a page, row 12. The final
    // check then wants a top row of at least 6, which brings in rows 12 and 13.
    const long below = m_list->GetTopItem() + perPage;
    point = PointOfRow(below);
    Target()->OnDragOver(point.x, point.y, wxDragNone);
    FlushEvents();
    EXPECT_GT(m_list->GetTopItem(), 4) << "the row under the point and the one after it come into view";
    EXPECT_GE(m_list->GetTopItem() + perPage, below + 2);
}

TEST_F(PropertiedDragDropTest, DraggingBelowTheLastRowNeitherScrollsNorRefuses)
{
    Show(3);
    // The point is near the bottom edge but on no row. wxDragNone goes in and wxDragCopy comes
    // back, so the answer is not just the suggested result returned.
    EXPECT_EQ(Target()->OnDragOver(5, m_list->GetClientSize().y - 3, wxDragNone), wxDragCopy);
    EXPECT_EQ(m_list->GetTopItem(), 0);
}

} // namespace
