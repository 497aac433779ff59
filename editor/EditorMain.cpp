// The program's entry: the toolkit creates the EditorApplication and runs it.
#include "editor/EditorApplication.h"

wxIMPLEMENT_APP(EditorApplication);
