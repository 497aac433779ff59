#ifndef VEX_EDITOR_COLUMNTEXTS_H
#define VEX_EDITOR_COLUMNTEXTS_H

#include "editor/search/PropertyColumnList.h"

#include <wx/string.h>

// The columns of a list as its XRC node gives them in three texts: headers
// split at "|", four-character property codes and widths split at ",".
// They pair up in order while all three have a token left; a width token
// that is no unsigned whole number is dropped on its own, so the next one
// pairs with the same header and property.
PropertyColumnList ColumnsFromTexts(
    const wxString& headers, const wxString& properties, const wxString& widths);

#endif
