#ifndef VEX_TESTS_GUI_EXPECTDIALOG_H
#define VEX_TESTS_GUI_EXPECTDIALOG_H

#include <wx/testing.h>

#include <functional>
#include <typeinfo>
#include <utility>

// A wxTEST_DIALOG expectation of a dialog of class T (the editor's own
// dialogs): answer fills or reads the dialog and returns what ShowModal
// returns. The dialog is not shown modally, so its OK button's work is the
// test's: PressOk.
template <class T> class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>>
{
public:
    explicit ExpectDialog(std::function<int(T&)> answer)
        : m_answer(std::move(answer))
    {
    }

protected:
    int OnInvoked(T* dialog) const override { return m_answer(*dialog); }
    wxString GetDefaultDescription() const override { return typeid(T).name(); }

private:
    std::function<int(T&)> m_answer;
};

// What the OK button does: wxID_OK when the dialog accepts its fields;
// otherwise the dialog would stay open, and the test cancels it.
template <class T> int PressOk(T& dialog)
{
    return dialog.Validate() && dialog.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
}

#endif
