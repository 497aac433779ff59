/*
 * Turns the state left by a failed read or write into a translated reason, which FileFailure joins
 * with the file and the step. The reasons carry no full stop, since FileFailure adds it. For a
 * compressed body, damage is reported ahead of a plain early end.
 */
#include "core/FailureText.h"

#include "core/BodyInflater.h"
#include "core/BufferedDataInputStream.h"
#include "core/CompressedBodyReader.h"
#include "core/TextLimits.h"

#include <wx/intl.h>
#include <wx/log.h>

namespace vex {

namespace {

wxString DamageReason(const BodyInflater& inflater)
{
    const std::string damage = inflater.GetDamage();
    // Damage without a text of its own reads as data that ended too early.
    if (damage.empty())
        return _("the compressed data ends too early");
    return wxString::Format(_("the compressed data is damaged (%s)"), wxString(damage.c_str(), wxConvUTF8));
}

} // namespace

wxString FileFailure(const wxString& file, const wxString& reason, const wxString& step)
{
    if (step.empty())
        return wxString::Format(_("%s: %s."), file, reason);
    return wxString::Format(_("%s, %s: %s."), file, step, reason);
}

wxString ReadFailureReason(const BufferedDataInputStream& stream, const CompressedBodyReader* body)
{
    switch (stream.GetFailure()) {
    case BufferedDataInputStream::Failure::TextTooLong:
        return wxString::Format(_("a text claims %u characters, more than the %u a text may hold"),
            stream.GetRefusedTextLength(), vex::kMaxTextLength);
    case BufferedDataInputStream::Failure::InputEnded:
        // The stream sees only that its bytes ran out; the inflater can tell whether damage was
        // the cause.
        if (body != nullptr && body->Inflater().IsDamaged())
            return DamageReason(body->Inflater());
        // Asked only without a body: an undamaged compressed body gets the plain early end,
        // whatever the parent's last error.
        if (body == nullptr && stream.GetParent().GetLastError() == wxSTREAM_READ_ERROR)
            return _("the file cannot be read");
        return _("the data ends too early");
    // The stream itself did not fail, so the reason is a value that was read and then refused.
    case BufferedDataInputStream::Failure::None:
        break;
    }
    return _("it holds a value the file format does not allow");
}

wxString UnfinishedBodyReason(CompressedBodyReader& body)
{
    if (body.Inflater().IsDamaged())
        return DamageReason(body.Inflater());
    // Leftover bytes are looked for only in an undamaged body, so damage is never reported as
    // extra data.
    if (body.HasBytesLeft())
        return BytesLeftReason();
    return _("the compressed data ends too early");
}

wxString BytesLeftReason()
{
    return _("more data follows its last table");
}

wxString BytesAfterCompressedDataReason()
{
    return _("more data follows the end of its compressed data");
}

wxString SystemErrorText(int error)
{
    return wxSysErrorMsgStr(static_cast<unsigned long>(error));
}

wxString WriteFailureReason(int error)
{
    if (error == 0)
        return _("it holds a value the file format cannot store");
    return wxString::Format(_("it cannot be written (%s)"), SystemErrorText(error));
}

} // namespace vex
