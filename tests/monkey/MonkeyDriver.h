#ifndef VEX_TESTS_MONKEY_MONKEYDRIVER_H
#define VEX_TESTS_MONKEY_MONKEYDRIVER_H

#include "monkey/WindowKinds.h"

#include <wx/event.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <random>
#include <vector>

class MainFrame;
class wxDialog;

// Plays a careless user on the running editor: from a timer, one action at
// a time, chosen by a random generator from its seed (so a run can be
// played again): a key (alone, with a modifier or a short text), a click
// or double click somewhere in the window on top, a menu command of the
// main window, an answer to the dialog open (its OK or Cancel button, or
// a key for the toolkit's own message boxes), and now and then the window
// kind of the run brought up again. Keys and clicks are real input
// (RealInput). After the given time it closes the dialogs and the main
// window, which ends the program's loop.
//
// What a run may write stays in its work folder: the preferences and the
// user data folder are there, a folder chooser is never shown, and a user
// data folder typed outside the work folder is put back before anything
// else happens.
class MonkeyDriver : public wxEvtHandler, public wxModalDialogHook
{
public:
    // Actions after which the run's window kind is brought up again.
    static constexpr long kBringUpEvery = 40;

    MonkeyDriver(unsigned seed, const WindowKind& kind, int seconds, const wxString& workFolder);
    ~MonkeyDriver() override;

    void Start();
    long GetActions() const { return m_actions; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void OnTick(wxTimerEvent& event);
    void Act(MainFrame& frame);
    void PressKeys();
    void ClickSomewhere();
    void ChooseMenuCommand(MainFrame& frame);
    void AnswerDialog();
    bool Ending();
    void KeepUserFolderInside();
    void FocusTop();
    const wxWindow* Top() const;
    void Log(const wxString& text);
    int Roll(int below);

    std::mt19937 m_random;
    WindowKind m_kind;
    long long m_endAt;
    wxString m_workFolder;
    wxTimer m_timer;
    std::vector<wxDialog*> m_dialogs;
    long m_actions = 0;
    // The run starts by bringing its window kind up.
    long m_sinceBringUp = kBringUpEvery - 1;
};

#endif
