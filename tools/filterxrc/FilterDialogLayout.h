#ifndef VEX_TOOLS_FILTERXRC_FILTERDIALOGLAYOUT_H
#define VEX_TOOLS_FILTERXRC_FILTERDIALOGLAYOUT_H

#include <memory>
#include <vector>

class Filter;

// The rules from first to last (by label, both included), in filter order.
struct RuleRun
{
    const char* first;
    const char* last;
};

// One notebook page of a dialog whose rules do not fit on one screen.
struct FilterDialogPage
{
    const char* title;
    std::vector<RuleRun> runs;
};

// One filter dialog resource: its XRC name, its title, the filter whose
// rules it shows, and how they are laid out. Without pages every rule is
// shown, in order, in columns of at most rowsPerColumn rows.
struct FilterDialogLayout
{
    const char* resource;
    const char* title;
    std::unique_ptr<Filter> (*makeFilter)();
    std::vector<FilterDialogPage> pages;
    int rowsPerColumn = 13;
};

// Every filter dialog of the editor, the plain one last.
const std::vector<FilterDialogLayout>& GetFilterDialogLayouts();

#endif
