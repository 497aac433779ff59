/*
 * Answers a string's translation, unless an UntranslatedScope lives on the calling thread; both
 * flags are thread_local, so a scope affects no other thread.
 */
#include "core/Translate.h"

#include <wx/intl.h>

namespace vex {

namespace {

thread_local bool t_untranslated = false;
thread_local bool t_requested = false;

} // namespace

wxString Translate(const char* text)
{
    if (t_untranslated) {
        t_requested = true;
        return wxString();
    }
    return wxGetTranslation(text);
}

UntranslatedScope::UntranslatedScope()
{
    t_untranslated = true;
    t_requested = false;
}

UntranslatedScope::~UntranslatedScope()
{
    // Set to false rather than to a saved value, so an inner scope would end the outer one early.
    t_untranslated = false;
    t_requested = false;
}

bool UntranslatedScope::TakeRequest()
{
    const bool requested = t_requested;
    t_requested = false;
    return requested;
}

} // namespace vex
