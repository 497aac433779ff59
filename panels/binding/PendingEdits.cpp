/*
 * Hands the window on to PendingReport, which does the reporting within it.
 */
#include "panels/binding/PendingEdits.h"

#include "editor/controls/PendingReport.h"

void CommitPendingEdits(wxWindow* window)
{
    PendingReport::ReportWithin(window);
}
