#ifndef VEX_PANELS_PANELLAYOUT_H
#define VEX_PANELS_PANELLAYOUT_H

#include <wx/string.h>

// Writes the XRC resource of a panel with many plain fields from its
// compact field list (panels/layouts/<Panel>.fields), one line per item:
//
//   panel CityPanel                 the resource panel's name (first line)
//   box "Details"                   a titled group of rows (label, control,
//                                   Edit button): the rows that follow
//   row / endrow                    the boxes between them stand side by side
//   uid UniqueID "Unique ID"        read-only text of the unique ID
//   text Name "Name"                EditorTextCtrl
//   langtext Name "Name"            read-only text and its button "EditName"
//   spin Altitude "Altitude" MIN MAX             EditorSpinCtrl
//   spinpanel Age "Age" MIN MAX INVALID          SpinCtrlPanel
//   double Latitude "Latitude" MIN MAX           DoubleSpinCtrl
//   check Active "Active"           wxCheckBox
//   combo Size "Size"               read-only wxComboBox
//   picker Nation "Nation"          DBRecordPanel
//   date Born "Born"                DatePanel
//   label Total "Total"             wxStaticText the panel fills
//   notebook Pages                  a wxNotebook that takes the rest of the panel
//
// '#' starts a comment line. Answers false, with the line and what is
// wrong in error, for a list it cannot read.
bool WritePanelXrc(const wxString& fieldList, wxString& xrc, wxString& error);

#endif
