// The program's entry: the toolkit creates the EditorApplication and runs it.
#include "editor/app/EditorApplication.h"

wxIMPLEMENT_APP(EditorApplication);
