/*
 * Checks a message box against the expected text, caption and style, then returns the prepared
 * answer.
 */
#include "gui/ExpectMessageBox.h"

#include <gtest/gtest.h>

ExpectMessageBox::ExpectMessageBox(
    const wxString& message, const wxString& caption, long mustHaveStyle, int answer)
    : m_message(message)
    , m_caption(caption)
    , m_style(mustHaveStyle)
    , m_answer(answer)
{
}

int ExpectMessageBox::OnInvoked(wxMessageDialog* dialog) const
{
    EXPECT_EQ(dialog->GetMessage(), m_message);
    EXPECT_EQ(dialog->GetCaption(), m_caption);
    // Only the bits of m_style count: extra flags pass, and 0 accepts every style.
    EXPECT_EQ(dialog->GetMessageDialogStyle() & m_style, m_style) << "style flags missing";
    return m_answer;
}

wxString ExpectMessageBox::GetDefaultDescription() const
{
    return wxS("message box \"") + m_message + wxS("\"");
}
