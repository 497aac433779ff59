#ifndef VEX_PANELS_LANGUAGEPANEL_H
#define VEX_PANELS_LANGUAGEPANEL_H

#include "panels/binding/RecordPanel.h"
#include "world/Language.h"

// A spoken language: its name, influence, difficulty and nation.
class LanguagePanel : public RecordPanel<Language>
{
public:
    explicit LanguagePanel(wxWindow* parent);
};

#endif
