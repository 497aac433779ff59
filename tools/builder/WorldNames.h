#ifndef VEX_TOOLS_BUILDER_WORLDNAMES_H
#define VEX_TOOLS_BUILDER_WORLDNAMES_H

#include <wx/string.h>

#include <cstddef>

class BuildContext;
class Language;

// Names for the world records the builder makes, different in every
// language of the database, so that a mix-up of languages shows.
namespace worldnames {

// The languages of the built database's lang_db.dat index, in index order.
size_t GetLanguageCount(const BuildContext& context);
Language* GetLanguageAt(const BuildContext& context, size_t index);

// A name for the record in a language: the base, marked for every language
// but the first. Accented letters come in so that searches fold them.
wxString InLanguage(const wxString& base, size_t languageIndex);

// A made-up place name from the random source.
wxString PlaceName(BuildContext& context);

} // namespace worldnames

#endif
