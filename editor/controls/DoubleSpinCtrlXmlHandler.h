#ifndef VEX_EDITOR_DOUBLESPINCTRLXMLHANDLER_H
#define VEX_EDITOR_DOUBLESPINCTRLXMLHANDLER_H

#include <wx/xrc/xmlres.h>

// Builds the "DoubleSpinCtrl" objects of a resource. Their range comes from
// the properties "MinimumValue" (0 when missing or no number) and
// "MaximumValue" (100 likewise), written with a point whatever the locale.
class DoubleSpinCtrlXmlHandler : public wxXmlResourceHandler
{
public:
    DoubleSpinCtrlXmlHandler();

    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    double GetDecimal(const wxString& param, double defaultValue);

    wxDECLARE_DYNAMIC_CLASS(DoubleSpinCtrlXmlHandler);
};

#endif
