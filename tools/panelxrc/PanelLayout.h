#ifndef VEX_TOOLS_PANELXRC_PANELLAYOUT_H
#define VEX_TOOLS_PANELXRC_PANELLAYOUT_H

#include <wx/arrstr.h>
#include <wx/string.h>

// Writes the XRC resource of a panel from its compact field list
// (panels/<kind>/<Panel>.fields, beside the panel's code), one item per line:
//
//   panel CityPanel                 the resource panel's name (first line)
//   layoutonly Pages Other          named windows that no code binds
//   box "Details" [COLUMNS]         a titled group (1 to 6 columns of fields)
//   row / endrow                    the boxes between them stand side by side
//   notebook Pages                  a wxNotebook taking the rest of its level;
//                                   without pages the panel adds them in code
//   page [NAME] "Title"             a page of the notebook above (named when
//                                   code enables it); boxes and rows follow
//   endnotebook                     what follows goes under the notebook
//
// Fields (a label, the control, and an Edit button or nothing), inside a box:
//
//   uid UniqueID "Unique ID"        read-only text of the unique ID
//   shown Name "Name"               read-only text of a value edited elsewhere
//   text Name "Name"                EditorTextCtrl
//   langtext Name "Name"            read-only text and its button "EditName"
//                                   (the read-only texts have the window's
//                                   ground: they take no typing)
//   spin Altitude "Altitude" MIN MAX             EditorSpinCtrl
//   spins MIN MAX Crossing AerialAbility ...     one spin per name, labelled
//                                                from it ("Aerial Ability")
//   spinpanel Age "Age" MIN MAX INVALID          SpinCtrlPanel
//   double Latitude "Latitude" MIN MAX           DoubleSpinCtrl
//   check Active "Active"           wxCheckBox
//   combo Size "Size"               read-only wxComboBox
//   picker Nation "Nation"          RecordPicker
//   date Born "Born"                DatePanel
//   label Total "Total"             wxStaticText the panel fills
//   recordlist Nations "Nations"    RecordListPanel
//   relationships Liked "Liked" TYPE             RelationshipPanel of a type
//   colour ForegroundColour "Foreground"         ColourEditPanel
//
// Items across their box, which then grows with the panel:
//
//   scrolled Moves                  wxScrolledWindow (rows or boxes made in code)
//   table Debts                     TablePanel
//   buttons AddBan "Add" DeleteBan "Delete"      a row of buttons (not growing)
//   kit HomeKit                     KitEditPanel (not growing)
//   list Lines "Year|Club" "year,club" "60,200"  PropertiedListCtrl with its
//                                                headers, properties, widths
//   draglist Lines ...                           the same, its rows dragged
//                                                to another row
//   sortedlist Changes "Date" "date" "120"       DBRecordListCtrl, the same
//
// '#' starts a comment line. listPath is where the list is in the source
// tree ("panels/clubs/ClubDetailsPanel.fields"), which the resource's
// comment names. Answers false, with the line and what is wrong in error,
// for a list it cannot read. boundNames, when given, gets every named
// control the resource holds except the layout-only ones: the names some
// panel must bind.
bool WritePanelXrc(const wxString& fieldList, const wxString& listPath, wxString& xrc, wxString& error,
    wxArrayString* boundNames = nullptr);

#endif
