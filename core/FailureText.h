#ifndef VEX_CORE_FAILURETEXT_H
#define VEX_CORE_FAILURETEXT_H

#include <wx/string.h>

class BufferedDataInputStream;
class CompressedBodyReader;

// The words a failed load or save gives the user: which file, where in the
// work it happened and what was wrong ("server_db.dat, Loading Awards: the
// data ends too early."). Every text goes through the catalogue.
namespace vex {

// "file: reason." or, with a step, "file, step: reason."
wxString FileFailure(const wxString& file, const wxString& reason, const wxString& step = wxString());

// Why a read from stream failed: a text too long, the data or the compressed
// data cut short or damaged, a read error, or else a value the format does
// not allow. body is the compressed body the stream reads, or null.
wxString ReadFailureReason(const BufferedDataInputStream& stream, const CompressedBodyReader* body);

// Why a compressed body whose values all read did not end cleanly.
wxString UnfinishedBodyReason(CompressedBodyReader& body);

// Why a body whose values all read is refused for what follows them.
wxString BytesLeftReason();

// Why a file whose compressed data ended cleanly is refused for bytes after
// it.
wxString BytesAfterCompressedDataReason();

// The system's words for an error number.
wxString SystemErrorText(int error);

// "cannot be written (reason)" for a write that failed with error, or, with
// error 0 (nothing failed on the disk), the data did not fit the format.
wxString WriteFailureReason(int error);

} // namespace vex

#endif
