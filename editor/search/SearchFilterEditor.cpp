/*
 * Holds the program's one pointer to the registered filter editor; Set replaces it without
 * deleting the old one.
 */
#include "editor/search/SearchFilterEditor.h"

namespace {

SearchFilterEditor*& Registered()
{
    static SearchFilterEditor* editor = nullptr;
    return editor;
}

} // namespace

SearchFilterEditor* SearchFilterEditor::Get()
{
    return Registered();
}

void SearchFilterEditor::Set(SearchFilterEditor* editor)
{
    Registered() = editor;
}
