/*
 * Keeps one process-wide function that opens the record search dialog, so code calling
 * RunRecordSearch needs no knowledge of SearchDialog.
 */
#include "editor/search/RecordSearchRunner.h"

#include "editor/search/SearchDialog.h"

#include <utility>

namespace {
RecordSearchRunner& Runner()
{
    // Built on first use, so a runner can be set even during another file's static initialisation.
    static RecordSearchRunner runner;
    return runner;
}
}

void SetRecordSearchRunner(RecordSearchRunner runner)
{
    Runner() = std::move(runner);
}

bool RunRecordSearch(wxWindow* parent, SearchData& search)
{
    // A copy, so a runner that replaces itself keeps running to its end.
    const RecordSearchRunner runner = Runner();
    return runner && runner(parent, search);
}

bool ShowRecordSearchDialog(wxWindow* parent, SearchData& search)
{
    SearchDialog dialog(parent);
    dialog.SetSearchData(search);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    search = dialog.GetSearchData();
    return true;
}
