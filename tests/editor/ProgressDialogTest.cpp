#include "database/Database.h"
#include "editor/base/ProgressDialog.h"
#include "gui/DisplayAccess.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/xrc/xmlres.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {
// Records the part gauge's value at every redraw a part's step asks for,
// and the message at every redraw a new message asks for. Its clock moves
// on by clockStep each time the dialog asks it (by default far enough that
// a redraw is always due).
class RecordingProgressDialog : public ProgressDialog
{
public:
    explicit RecordingProgressDialog(wxWindow* parent = nullptr)
        : ProgressDialog(parent)
    {
    }

    using ProgressDialog::GetFullGauge;
    using ProgressDialog::GetPartGauge;

    void BeginPart(int32_t count) override
    {
        ProgressDialog::BeginPart(count);
        parts.emplace_back();
    }

    void SetMessage(const wxString& text) override
    {
        m_inMessage = true;
        ProgressDialog::SetMessage(text);
        m_inMessage = false;
    }

    std::vector<int> repaints;
    std::vector<std::vector<int>> parts; // the repaints of each part
    std::vector<wxString> messages; // the messages drawn
    Clock::duration clockStep = std::chrono::seconds(1);

protected:
    Clock::time_point Now() const override
    {
        m_clock += clockStep;
        return m_clock;
    }

    void Redraw() override
    {
        if (m_inMessage) {
            messages.push_back(FindWindow(XRCID("ProgressMessage"))->GetLabel());
        } else {
            repaints.push_back(GetPartGauge()->GetValue());
            if (!parts.empty())
                parts.back().push_back(GetPartGauge()->GetValue());
        }
        ProgressDialog::Redraw();
    }

private:
    mutable Clock::time_point m_clock;
    bool m_inMessage = false;
};

class ProgressDialogTest : public EditorDataFixture
{
protected:
    void SetUp() override
    {
        EditorDataFixture::SetUp();
        ASSERT_TRUE(LoadResources());
    }
};

struct PartCase
{
    const char* name;
    std::function<void(ProgressDialog&)> run;
    std::vector<int> repaints;
    int gauge;
};

void StepPart(ProgressDialog& dialog, int32_t count, int32_t steps)
{
    dialog.BeginPart(count);
    for (int32_t i = 0; i < steps; ++i)
        dialog.StepPart();
}

int ColourDistance(const wxImage& image, int x, int y, const wxColour& colour)
{
    return std::abs(image.GetRed(x, y) - colour.Red()) + std::abs(image.GetGreen(x, y) - colour.Green())
        + std::abs(image.GetBlue(x, y) - colour.Blue());
}

// Drawn text on its background: mostly light pixels, and some dark ones.
// A window the display never drew shows the black screen behind it; an
// empty label shows no dark pixel.
bool ShowsText(const wxImage& image)
{
    int light = 0;
    int dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int sum = image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y);
            light += sum > 3 * 180 ? 1 : 0;
            dark += sum < 3 * 110 ? 1 : 0;
        }
    }
    const int total = image.GetWidth() * image.GetHeight();
    return total > 0 && light > total / 2 && dark >= 10;
}

// How a gauge looks filled and empty: its first and last columns along the
// row where they differ most (read while it is part full).
struct GaugeLook
{
    int row = -1;
    wxColour filled;
    wxColour empty;
};

GaugeLook ReadGaugeLook(const wxImage& gauge)
{
    GaugeLook look;
    const int first = gauge.GetWidth() / 20;
    const int last = gauge.GetWidth() - 1 - first;
    int widest = 60; // less is not two colours
    for (int y = 0; y < gauge.GetHeight(); ++y) {
        const wxColour end(gauge.GetRed(last, y), gauge.GetGreen(last, y), gauge.GetBlue(last, y));
        const int difference = ColourDistance(gauge, first, y, end);
        if (difference > widest) {
            widest = difference;
            look.row = y;
            look.filled = wxColour(gauge.GetRed(first, y), gauge.GetGreen(first, y), gauge.GetBlue(first, y));
            look.empty = end;
        }
    }
    return look;
}

// The share of the gauge's width drawn filled along the look's row.
double FilledShare(const wxImage& gauge, const GaugeLook& look)
{
    if (look.row < 0 || look.row >= gauge.GetHeight())
        return -1;
    int filled = 0;
    for (int x = 0; x < gauge.GetWidth(); ++x) {
        if (ColourDistance(gauge, x, look.row, look.filled) < ColourDistance(gauge, x, look.row, look.empty))
            ++filled;
    }
    return static_cast<double>(filled) / gauge.GetWidth();
}

std::vector<unsigned char> Pixels(const wxImage& image)
{
    const unsigned char* data = image.GetData();
    return std::vector<unsigned char>(data, data + image.GetWidth() * image.GetHeight() * 3);
}

bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

wxImage GrabWindow(const wxWindow& window)
{
    return GrabScreen(window.GetScreenRect());
}

// A frame the dialogs open over, its panel in the theme's light colour.
struct ParentFrame
{
    ParentFrame()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Progress parent"), wxPoint(40, 40), wxSize(800, 600));
        new wxPanel(frame);
        frame->Show();
        FlushEvents();
    }
    wxFrame* frame;
};
}

TEST_F(ProgressDialogTest, ThePartGaugeIsRedrawnOnlyAtEachFifth)
{
    const PartCase cases[] = {
        { "ten items", [](ProgressDialog& d) { StepPart(d, 10, 10); }, { 20, 40, 60, 80, 100 }, 100 },
        // 14, 28, 42, 57, 71, 85 and 100 %: only the last is a fifth.
        { "seven items", [](ProgressDialog& d) { StepPart(d, 7, 7); }, { 100 }, 100 },
        { "no items",
            [](ProgressDialog& d) {
                d.BeginPart(0);
                d.SetPartValue(1);
                d.StepPart();
            },
            {}, 0 },
        { "set directly",
            [](ProgressDialog& d) {
                d.BeginPart(1000);
                d.SetPartValue(399);
                d.SetPartValue(400);
                d.SetPartValue(401);
                d.SetPartValue(400);
            },
            { 40 }, 40 },
        { "a second part starts again",
            [](ProgressDialog& d) {
                StepPart(d, 5, 1);
                StepPart(d, 5, 1);
            },
            { 20, 20 }, 20 },
        { "more steps than items", [](ProgressDialog& d) { StepPart(d, 2, 5); }, { 100 }, 100 },
    };
    for (const PartCase& test : cases) {
        RecordingProgressDialog dialog;
        dialog.Show();
        test.run(dialog);
        EXPECT_EQ(dialog.repaints, test.repaints) << test.name;
        EXPECT_EQ(dialog.GetPartGauge()->GetValue(), test.gauge) << test.name;
        EXPECT_EQ(dialog.GetPartGauge()->GetRange(), 100) << test.name;
    }
}

// A fifth reached soon after the last redraw is not drawn, in this part or
// the next; the gauge still holds the latest value for the next redraw.
TEST_F(ProgressDialogTest, FifthsReachedSoonAfterARedrawWaitForTheNext)
{
    using std::chrono::milliseconds;
    const milliseconds interval = ProgressDialog::kRepaintInterval;
    struct ClockCase
    {
        const char* name;
        ProgressDialog::Clock::duration step; // between two fifths
        int parts;
        std::vector<int> repaints;
    };
    const ClockCase cases[] = {
        { "a clock standing still", milliseconds(0), 2, { 20 } },
        { "fifths just under the interval apart", interval - milliseconds(1), 1, { 20, 60, 100 } },
        { "fifths 0.6 intervals apart, over two parts", interval * 6 / 10, 2, { 20, 60, 100, 40, 80 } },
        { "fifths the interval apart", interval, 2, { 20, 40, 60, 80, 100, 20, 40, 60, 80, 100 } },
    };
    for (const ClockCase& test : cases) {
        RecordingProgressDialog dialog;
        dialog.clockStep = test.step;
        dialog.Show();
        for (int part = 0; part < test.parts; ++part)
            StepPart(dialog, 10, 10);
        EXPECT_EQ(dialog.repaints, test.repaints) << test.name;
        EXPECT_EQ(dialog.GetPartGauge()->GetValue(), 100) << test.name;
    }
}

TEST_F(ProgressDialogTest, TheOverallGaugeFollowsItsStepsAndStopsFull)
{
    RecordingProgressDialog dialog;
    dialog.SetFullRange(4);
    dialog.StepFull();
    EXPECT_EQ(dialog.GetFullGauge()->GetRange(), 4);
    EXPECT_EQ(dialog.GetFullGauge()->GetValue(), 1);
    dialog.SetFullValue(3);
    EXPECT_EQ(dialog.GetFullGauge()->GetValue(), 3);
    dialog.StepFull();
    dialog.StepFull();
    EXPECT_EQ(dialog.GetFullGauge()->GetValue(), 4);
    dialog.SetFullRange(2);
    EXPECT_EQ(dialog.GetFullGauge()->GetValue(), 0);

    dialog.ShowFullProgress(false);
    EXPECT_FALSE(dialog.GetFullGauge()->IsShown());
    dialog.ShowFullProgress(true);
    EXPECT_TRUE(dialog.GetFullGauge()->IsShown());

    dialog.SetTitle(wxS("Loading Database"));
    dialog.SetMessage(wxS("Loading people..."));
    dialog.Show();
    FlushEvents();
    dialog.StepFull();
    StepPart(dialog, 10, 6);
    TakeScreenshotIfAsked(wxS("progress-dialog"));
}

// A whole load reports through the dialog: every part is drawn at fifths
// only, rising, and the overall gauge ends full.
TEST_F(ProgressDialogTest, ALoadUnderTheDialogRedrawsEachPartAtMostFiveTimes)
{
    std::unique_ptr<TempFolder> folder(MakeBuiltFolder(40, 23));
    ASSERT_NE(folder, nullptr);
    RecordingProgressDialog dialog;
    dialog.SetTitle(wxS("Loading Database"));
    dialog.Show();
    Database database;
    database.SetLoadAllLanguages(true);
    ASSERT_TRUE(database.Load(wxFileName::DirName(folder->Path()), 0, &dialog));

    ASSERT_FALSE(dialog.repaints.empty());
    EXPECT_FALSE(dialog.messages.empty());
    for (const std::vector<int>& part : dialog.parts) {
        EXPECT_LE(part.size(), 5u);
        for (size_t i = 0; i < part.size(); ++i) {
            EXPECT_EQ(part[i] % 20, 0);
            EXPECT_GT(part[i], i > 0 ? part[i - 1] : 0);
        }
    }
    EXPECT_EQ(dialog.GetFullGauge()->GetValue(), dialog.GetFullGauge()->GetRange());
}

// The display shows the dialog's message and gauges from the moment it is
// shown, and whatever the job sets next while it still runs.
TEST_F(ProgressDialogTest, TheScreenShowsTheMessageAndGaugesWhileTheJobRuns)
{
    ParentFrame parent;
    RecordingProgressDialog dialog(parent.frame);
    dialog.SetTitle(wxS("Loading Database"));
    dialog.Show();
    dialog.SetMessage(wxS("Loading People"));
    const wxWindow* message = dialog.FindWindow(XRCID("ProgressMessage"));
    ASSERT_NE(message, nullptr);
    const wxImage people = GrabWindow(*message);
    EXPECT_TRUE(ShowsText(people)) << "the first message is not on the screen";

    // The display draws a gauge's new fill at its next frame, every
    // sixtieth of a second or so; redraws are at least kRepaintInterval
    // apart.
    StepPart(dialog, 10, 3);
    wxMilliSleep(ProgressDialog::kRepaintInterval.count());
    dialog.StepPart();
    const GaugeLook look = ReadGaugeLook(GrabWindow(*dialog.GetPartGauge()));
    ASSERT_GE(look.row, 0) << "the part gauge at 40 % is not on the screen";
    const double part = FilledShare(GrabWindow(*dialog.GetPartGauge()), look);
    EXPECT_GT(part, 0.3);
    EXPECT_LT(part, 0.5);

    dialog.SetFullRange(4);
    dialog.StepFull();
    wxMilliSleep(ProgressDialog::kRepaintInterval.count());
    dialog.SetMessage(wxS("Saving Awards and Competitions"));
    const wxImage awards = GrabWindow(*message);
    EXPECT_TRUE(ShowsText(awards));
    EXPECT_NE(Pixels(people), Pixels(awards)) << "the second message is not on the screen";
    const double full = FilledShare(GrabWindow(*dialog.GetFullGauge()), look);
    EXPECT_GT(full, 0.15);
    EXPECT_LT(full, 0.35);

    StepPart(dialog, 10, 9);
    wxMilliSleep(ProgressDialog::kRepaintInterval.count());
    dialog.StepPart();
    EXPECT_GT(FilledShare(GrabWindow(*dialog.GetPartGauge()), look), 0.9);
}

// The chooser closes just before the job starts: once the dialog is shown,
// the screen shows the window beneath where the chooser was, not the
// chooser.
TEST_F(ProgressDialogTest, TheDialogClosedBeforeTheJobLeavesTheScreen)
{
    ParentFrame parent;
    wxRect chooserArea;
    {
        wxDialog chooser(parent.frame, wxID_ANY, wxS("Chooser"), wxDefaultPosition, wxSize(600, 400));
        chooser.SetBackgroundColour(*wxRED);
        chooser.CentreOnParent();
        chooser.Show();
        FlushEvents();
        chooserArea = chooser.GetScreenRect();
    }
    const auto redPixels = [&chooserArea]() {
        const wxImage shown = GrabScreen(chooserArea);
        int red = 0;
        for (int y = 0; y < shown.GetHeight(); ++y) {
            for (int x = 0; x < shown.GetWidth(); ++x)
                red += IsRed(shown, x, y) ? 1 : 0;
        }
        return red;
    };
    ASSERT_GT(redPixels(), 0) << "the chooser was never on the screen";

    ProgressDialog dialog(parent.frame);
    dialog.SetTitle(wxS("Loading Database"));
    dialog.Show();
    EXPECT_EQ(redPixels(), 0);
}

// Showing the dialog lets the display draw, but nothing that acts: a
// window manager's request to close the main window, and a delayed-report
// timer, reach their windows only once the job is over.
TEST_F(ProgressDialogTest, CloseRequestsAndTimersWaitUntilTheJobEnds)
{
    ParentFrame parent;
    int closes = 0;
    int timers = 0;
    parent.frame->Bind(wxEVT_CLOSE_WINDOW, [&closes](wxCloseEvent& event) {
        ++closes;
        event.Veto();
    });
    wxTimer timer(parent.frame);
    parent.frame->Bind(wxEVT_TIMER, [&timers](wxTimerEvent&) { ++timers; });
    {
        RecordingProgressDialog dialog(parent.frame);
        dialog.SetTitle(wxS("Saving Database"));
        dialog.Show();
        ASSERT_TRUE(RequestWindowClose(wxS("Progress parent")));
        timer.StartOnce(1);
        // The job draws for a while: both come in meanwhile (the timer
        // stops when it fires) and wait in their window's queue.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        dialog.BeginPart(1000);
        for (int32_t step = 1; std::chrono::steady_clock::now() < end; ++step) {
            dialog.SetPartValue(step % 1000);
            dialog.SetMessage(wxString::Format(wxS("Saving %d"), step));
            wxMilliSleep(5);
        }
        EXPECT_EQ(closes, 0);
        EXPECT_EQ(timers, 0);
        EXPECT_FALSE(timer.IsRunning());
        dialog.Hide();
    }
    FlushEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(timers, 1);
}
