#ifndef VEX_TESTS_GUI_EXPECTDIALOG_H
#define VEX_TESTS_GUI_EXPECTDIALOG_H

#include <wx/testing.h>

#include <functional>
#include <typeinfo>
#include <utility>

// A wxTEST_DIALOG expectation of a dialog of class T, answered by a
// function that may set the dialog up as the user would (pick a colour,
// select a row) and gives ShowModal's result:
//     wxTEST_DIALOG(Click(button), ExpectDialog<wxColourDialog>([](wxColourDialog* d) { ...; return wxID_OK;
//     }));
template <class T> class ExpectDialog : public wxExpectModalBase<T, ExpectDialog<T>>
{
public:
    explicit ExpectDialog(std::function<int(T*)> answer)
        : m_answer(std::move(answer))
    {
    }

protected:
    int OnInvoked(T* dialog) const override { return m_answer(dialog); }
    wxString GetDefaultDescription() const override { return typeid(T).name(); }

private:
    std::function<int(T*)> m_answer;
};

#endif
