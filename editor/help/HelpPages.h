#ifndef VEX_EDITOR_HELPPAGES_H
#define VEX_EDITOR_HELPPAGES_H

#include <wx/string.h>

#include <cstdint>

// The HTML of the editor's own pages, built afresh in the current
// translation: "edth" the introduction, "edtl" the legal notices, "edtd"
// the disclaimer, any other section code the About page. With Korean as
// the interface language (121) the content is set in the "dotum" face.
wxString WriteEditorPage(uint32_t sectionCode, int uiLanguage);

// The address of the editing forum the pages link to.
wxString GetEditingForumAddress();

#endif
