#ifndef VEX_CORE_TRANSLATE_H
#define VEX_CORE_TRANSLATE_H

#include <wx/string.h>

namespace vex {

// The translation of text (marked with wxTRANSLATE so the catalogue holds
// it). wxGetTranslation keeps state per thread that a short-lived helper
// thread would leave behind and looks at the log's per-thread settings, so
// code that may run on several threads at once (a record's names and
// properties, from which sort keys are fetched on every core) translates
// only through here. Inside an UntranslatedScope nothing is translated:
// the empty text is answered and the scope notes that a translation was
// wanted, so that its owner makes the value again on a thread that
// translates.
wxString Translate(const char* text);

// While it lives, Translate on this thread answers the empty text and
// notes the request. Scopes do not nest.
class UntranslatedScope
{
public:
    UntranslatedScope();
    ~UntranslatedScope();
    UntranslatedScope(const UntranslatedScope&) = delete;
    UntranslatedScope& operator=(const UntranslatedScope&) = delete;

    // Whether Translate was asked for since the scope began or since the
    // last call; forgets it.
    bool TakeRequest();
};

} // namespace vex

#endif
