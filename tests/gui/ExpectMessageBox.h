#ifndef VEX_TESTS_GUI_EXPECTMESSAGEBOX_H
#define VEX_TESTS_GUI_EXPECTMESSAGEBOX_H

#include <wx/msgdlg.h>
#include <wx/testing.h>

// A wxTEST_DIALOG expectation of a message box with exactly this text,
// caption and style flags (those given in mustHaveStyle, such as wxICON_ERROR),
// answered with answer.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    ExpectMessageBox(
        const wxString& message, const wxString& caption, long mustHaveStyle = 0, int answer = wxID_OK);

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;
    wxString GetDefaultDescription() const override;

private:
    wxString m_message;
    wxString m_caption;
    long m_style;
    int m_answer;
};

#endif
