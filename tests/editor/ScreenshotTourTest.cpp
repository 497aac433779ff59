// Pictures of the editor's main flows for docs/screenshots (run by
// scripts/screenshots, which sets VEX_SCREENSHOT_DIR; skipped otherwise).
// A flow whose panel is not there yet is left out, and says so.
#include "core/BaseDatabaseTable.h"
#include "core/ColourPair.h"
#include "core/DatabaseRecord.h"
#include "core/RecordTypes.h"
#include "core/SectionCodes.h"
#include "database/Database.h"
#include "editor/base/ProgressDialog.h"
#include "editor/database/SelectDatabaseDialog.h"
#include "editor/filterdialogs/FilterDialog.h"
#include "editor/filterdialogs/FilterDialogCache.h"
#include "editor/frame/MainFrame.h"
#include "editor/frame/SectionPanel.h"
#include "editor/kits/ColourConversion.h"
#include "editor/kits/SelectKitDialog.h"
#include "editor/search/SearchPanel.h"
#include "editor/search/SearchRecordPanel.h"
#include "filters/DefaultFilter.h"
#include "filters/SearchRecord.h"
#include "gui/DatabaseChooserFixture.h"
#include "gui/GuiTestHelpers.h"
#include "gui/StartedEditorFixture.h"
#include "panels/RecordWalk.h"
#include "people/ActualPerson.h"
#include "people/PersonTable.h"
#include "world/Club.h"
#include "world/ClubTable.h"
#include "world/Team.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The dialog of a load, pictured once the load is half way. Its clock
// moves on at every look, so that it is drawn at every fifth of a part
// however fast the small database loads.
class PicturedProgressDialog : public ProgressDialog
{
public:
    explicit PicturedProgressDialog(wxWindow* parent, const wxWindow* pictured)
        : ProgressDialog(parent)
        , m_pictured(pictured)
    {
    }

    void SetFullValue(int32_t value) override
    {
        m_full = value;
        ProgressDialog::SetFullValue(value);
    }
    void SetFullRange(int32_t steps) override
    {
        m_range = steps;
        ProgressDialog::SetFullRange(steps);
    }
    void StepFull() override
    {
        ++m_full;
        ProgressDialog::StepFull();
    }

protected:
    void Redraw() override
    {
        ProgressDialog::Redraw();
        if (!m_taken && m_range > 0 && 2 * m_full >= m_range) {
            m_taken = true;
            TakeWindowScreenshotIfAsked(wxS("progress-dialog-loading"), m_pictured);
        }
    }
    Clock::time_point Now() const override
    {
        m_now += std::chrono::milliseconds(60);
        return m_now;
    }

private:
    const wxWindow* m_pictured;
    int32_t m_full = 0;
    int32_t m_range = 0;
    bool m_taken = false;
    mutable Clock::time_point m_now;
};

class ScreenshotTourTest : public StartedEditorFixture
{
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("VEX_SCREENSHOT_DIR");
        if (folder == nullptr || *folder == '\0')
            GTEST_SKIP() << "pictures only for scripts/screenshots";
        StartedEditorFixture::SetUp();
        m_firstSize = m_frame->GetSize();
        m_frame->SetSize(1024, 720);
        m_frame->Centre();
        FlushEvents();
    }

    // The sample loaded as the main window's Load command does, under the
    // progress dialog, which is pictured half way.
    void LoadSample()
    {
        Database* database = Database::Get();
        database->SetLoadAllLanguages(true);
        database->SetLoadPlayingHistories(true);
        database->SetLoadNonPlayingHistories(true);
        {
            PicturedProgressDialog progress(m_frame, m_frame);
            progress.SetTitle(wxS("Loading Database"));
            progress.Show();
            ASSERT_TRUE(database->Load(wxFileName::DirName(SampleFolder()), 0, &progress));
        }
        SearchRecord::Get().SetDatabase(database);
        m_frame->ShowRecord(&SearchRecord::Get(), SearchRecord::Get().GetCurrentSection());
    }

    // The record in the section, pictured; a section without its panel
    // yet is left out.
    void Picture(DatabaseRecord* record, uint32_t section, const wxString& name)
    {
        if (record == nullptr || !HasPanel(record->GetRecordType(), section)) {
            std::fprintf(stderr, "No picture %s: its panel is not there yet.\n", static_cast<const char*>(name.utf8_str()));
            return;
        }
        m_frame->ShowRecord(record, section);
        TakeWindowScreenshotIfAsked(name, m_frame);
    }

    // The main window's size when it opened: what the roomiest section
    // needs on this screen.
    wxSize m_firstSize;
};

// The first record of the kind that offers the section; null for none.
DatabaseRecord* FirstWithSection(int recordType, uint32_t section)
{
    const BaseDatabaseTable* table = Database::Get()->GetTableOfType(recordType);
    for (uint32_t i = 0; table != nullptr && i < table->GetCount(); ++i) {
        DatabaseRecord* record = table->GetRecord(static_cast<int32_t>(i));
        for (uint32_t offered : OwnSections(record))
            if (offered == section)
                return record;
    }
    return nullptr;
}

// The first player with a club, as a person worth showing.
ActualPerson* PlayerWithClub()
{
    const PersonTable* people = Database::Get()->GetPersonTable();
    for (uint32_t i = 0; i < people->GetCount(); ++i) {
        auto* person = dynamic_cast<ActualPerson*>(people->GetAt(static_cast<int32_t>(i)));
        if (person != nullptr && person->IsPlayer(true) && person->GetPlayer() != nullptr
            && person->GetContractedTeam() != nullptr)
            return person;
    }
    return nullptr;
}

} // namespace

TEST_F(ScreenshotTourTest, TheMainFlows)
{
    {
        SelectDatabaseDialog chooser(m_frame, false, false, wxString());
        ASSERT_TRUE(ChooseDatabase(chooser, wxS("Sample Database")));
        chooser.Show();
        TakeWindowScreenshotIfAsked(wxS("chooser"), m_frame);
    }
    LoadSample();

    auto* search = dynamic_cast<SearchRecordPanel*>(m_frame->GetSectionPanel()->GetCurrentPanel());
    ASSERT_NE(search, nullptr);
    wxTextCtrl* box = search->GetSearchPanel()->GetSearchBox();
    box->ChangeValue(wxS("berg"));
    SendCommand(box, wxEVT_TEXT_ENTER, 0, box->GetValue());
    TakeWindowScreenshotIfAsked(wxS("search"), m_frame);

    ActualPerson* player = PlayerWithClub();
    ASSERT_NE(player, nullptr);
    Picture(player, vex::Section::kPersonDetails, wxS("person-details"));
    Picture(player, vex::Section::kPersonPlayerData, wxS("person-player-data"));
    Club* club = player->GetContractedTeam()->GetClub();
    Picture(club, vex::Section::kClubDetails, wxS("club-details"));
    Picture(club, vex::Section::kClubFinances, wxS("club-finance"));
    Picture(Database::Get()->GetTableOfType(vex::RecordType::kNation)->GetRecord(0), vex::Section::kNationDetails,
        wxS("nation"));
    Picture(Database::Get()->GetTableOfType(vex::RecordType::kCompetition)->GetRecord(0),
        vex::Section::kCompetitionDetails, wxS("competition"));

    // The sections that need the most room, at the size the main window
    // opens at.
    m_frame->SetSize(m_firstSize);
    m_frame->Centre();
    FlushEvents();
    Picture(club, vex::Section::kClubAffiliatedClubs, wxS("club-affiliated-clubs"));
    Picture(club, vex::Section::kClubStaffAndPlayers, wxS("club-staff-and-players"));
    Picture(FirstWithSection(vex::RecordType::kPerson, vex::Section::kPersonNonPlayerData),
        vex::Section::kPersonNonPlayerData, wxS("person-non-player-data"));
    Picture(FirstWithSection(vex::RecordType::kPerson, vex::Section::kPersonOfficialData),
        vex::Section::kPersonOfficialData, wxS("person-official-data"));
    Picture(FirstWithSection(vex::RecordType::kAward, vex::Section::kAwardRules), vex::Section::kAwardRules,
        wxS("award-rules"));
    m_frame->SetSize(1024, 720);
    m_frame->Centre();
    FlushEvents();

    // A club's first kit; the builder gives none, and then a kit in
    // colours of the chooser's own.
    ColourPair shown;
    shown.SetKitDesign(5);
    shown.SetBackground(vex::ToColour(wxColour(200, 20, 40)));
    shown.SetForeground(vex::ToColour(wxColour(250, 250, 250)));
    shown.SetTrim(vex::ToColour(wxColour(20, 20, 120)));
    const ColourPair* kit = &shown;
    const ClubTable* clubs = Database::Get()->GetClubTable();
    for (uint32_t i = 0; kit == &shown && i < clubs->GetCount(); ++i)
        if (const ColourPair* own = clubs->GetAt(static_cast<int32_t>(i))->GetKit(0))
            kit = own;
    {
        SelectKitDialog chooser(m_frame, static_cast<uint8_t>(kit->GetKitDesign()),
            vex::ToWxColour(kit->GetBackground()), vex::ToWxColour(kit->GetForeground()),
            vex::ToWxColour(kit->GetTrim()));
        chooser.Show();
        TakeWindowScreenshotIfAsked(wxS("kit-chooser"), m_frame);
    }
    {
        std::unique_ptr<FilterDialog> filter(
            FilterDialogCache::Get().CreateDialog(vex::DefaultFilterOf(*Database::Get()->GetPersonTable())));
        ASSERT_NE(filter, nullptr);
        filter->CentreOnParent();
        filter->Show();
        TakeWindowScreenshotIfAsked(wxS("filter-dialog"), filter.get());
    }
}
