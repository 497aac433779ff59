#ifndef VEX_EDITOR_RECORDSEARCHRUNNER_H
#define VEX_EDITOR_RECORDSEARCHRUNNER_H

#include <functional>

class SearchData;
class wxWindow;

// How the controls that pick records by a search (the record picker, the
// record lists) open the record search dialog: a function that runs the
// dialog, a child of parent, over search and answers true when the user
// confirmed it; search then holds the dialog's search, with the record
// picked as its selected record. The program sets the function that shows
// the search dialog; tests set their own.
using RecordSearchRunner = std::function<bool(wxWindow* parent, SearchData& search)>;

void SetRecordSearchRunner(RecordSearchRunner runner);
// False, with search untouched, while no runner is set.
bool RunRecordSearch(wxWindow* parent, SearchData& search);

// The program's runner: the modal SearchDialog over a copy of search; on
// wxID_OK search becomes the dialog's search. The dialog is gone when it
// returns.
bool ShowRecordSearchDialog(wxWindow* parent, SearchData& search);

#endif
