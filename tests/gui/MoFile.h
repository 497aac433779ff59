#ifndef VEX_TESTS_GUI_MOFILE_H
#define VEX_TESTS_GUI_MOFILE_H

#include <string>
#include <utility>
#include <vector>

// Writes a UTF-8 message catalogue (the compiled gettext form) holding the
// given translations, original first; false when the file could not be
// written.
bool WriteMoFile(const std::string& path, std::vector<std::pair<std::string, std::string>> translations);

#endif
