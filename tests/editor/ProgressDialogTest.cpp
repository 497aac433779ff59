#include "editor/frame/ProgressDialog.h"
#include "core/Database.h"
#include "gui/EditorDataFixture.h"
#include "gui/GuiTestHelpers.h"
#include "support/BuiltFolder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/gauge.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {
// Records the part gauge's value at every forced repaint. Its clock moves
// on by clockStep each time the dialog asks it (by default far enough that
// a redraw is always due).
class RecordingProgressDialog : public ProgressDialog
{
public:
    RecordingProgressDialog()
        : ProgressDialog(nullptr)
    {
    }

    using ProgressDialog::GetFullGauge;
    using ProgressDialog::GetPartGauge;

    void BeginPart(int32_t count) override
    {
        ProgressDialog::BeginPart(count);
        parts.emplace_back();
    }

    std::vector<int> repaints;
    std::vector<std::vector<int>> parts; // the repaints of each part
    Clock::duration clockStep = std::chrono::seconds(1);

protected:
    Clock::time_point Now() const override
    {
        m_clock += clockStep;
        return m_clock;
    }

    void RepaintPartGauge() override
    {
        repaints.push_back(GetPartGauge()->GetValue());
        if (!parts.empty())
            parts.back().push_back(GetPartGauge()->GetValue());
        ProgressDialog::RepaintPartGauge();
    }

private:
    mutable Clock::time_point m_clock;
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
    for (const std::vector<int>& part : dialog.parts) {
        EXPECT_LE(part.size(), 5u);
        for (size_t i = 0; i < part.size(); ++i) {
            EXPECT_EQ(part[i] % 20, 0);
            EXPECT_GT(part[i], i > 0 ? part[i - 1] : 0);
        }
    }
    EXPECT_EQ(dialog.GetFullGauge()->GetValue(), dialog.GetFullGauge()->GetRange());
}
