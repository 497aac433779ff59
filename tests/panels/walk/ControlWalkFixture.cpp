/*
 * Builds one folder of data for the whole suite and reloads it into the single Database before
 * each test. SetUp drops whatever Database is left, loads the folder and spreads distinct values
 * over it, in that order. MakePanel then puts cached-factory panels into the frame the base
 * fixture made. TearDown empties the panel cache and the search runner first and destroys the
 * Database last.
 */
#include "panels/walk/ControlWalkFixture.h"

#include "database/Database.h"
#include "editor/base/DatabaseRecordPanel.h"
#include "editor/frame/RecordPanelCache.h"
#include "editor/search/RecordSearchRunner.h"
#include "support/DistinctFields.h"
#include "support/BuiltFolder.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace {

// Enough people for every person type with every optional part.
constexpr int32_t kPeople = 60;
constexpr uint32_t kSeed = 49;

} // namespace

void ControlWalkFixture::SetUpTestSuite()
{
    s_folder = MakeBuiltFolder(kPeople, kSeed);
    ASSERT_NE(s_folder, nullptr) << "the builder failed";
}

void ControlWalkFixture::TearDownTestSuite()
{
    delete s_folder;
    s_folder = nullptr;
}

void ControlWalkFixture::SetUp()
{
    ControlFixture::SetUp();
    m_frame->SetSize(900, 640);
    ASSERT_NE(s_folder, nullptr);
    Database::Destroy();
    ASSERT_TRUE(LoadEverything(*Database::Get(), s_folder->Path())) << "the built folder did not load";
    MakeFieldsDistinct(*Database::Get());
    // Cleared last, so that neither loading nor spreading the values counts as a change made by
    // the test.
    Database::Get()->SetModified(false);
}

void ControlWalkFixture::TearDown()
{
    RecordPanelCache::Get().Clear();
    SetRecordSearchRunner(nullptr);
    ControlFixture::TearDown();
    Database::Destroy();
}

DatabaseRecordPanel* ControlWalkFixture::MakePanel(int recordType, uint32_t section)
{
    DatabaseRecordPanel* panel = RecordPanelCache::Get().CreatePanel(recordType, section, m_panel);
    if (panel == nullptr)
        return nullptr;
    m_panel->GetSizer()->Add(panel, 1, wxEXPAND);
    m_panel->Layout();
    return panel;
}
