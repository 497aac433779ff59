#ifndef VEX_EDITOR_EDITORHTML_H
#define VEX_EDITOR_EDITORHTML_H

#include <wx/html/htmlwin.h>

// The HTML view of the editor's pages. Page locations are relative to the
// "editor data" folder; a clicked link opens in the desktop's browser (web
// addresses only) and the view keeps its page. XRC creates it as the
// subclass "EditorHtml" of a wxHtmlWindow.
class EditorHtml : public wxHtmlWindow
{
public:
    EditorHtml() = default;

    // Lays the page out twice. The first layout, made for the view without
    // scroll bars, shows those a long page needs, and GTK takes their room
    // from the view: the page laid out for the wider view then scrolled
    // sideways for nothing. Laid out again with them, it fits.
    bool SetPage(const wxString& source) override;
    bool LoadPage(const wxString& location) override;
    void OnLinkClicked(const wxHtmlLinkInfo& link) override;

private:
    wxDECLARE_DYNAMIC_CLASS(EditorHtml);
};

#endif
