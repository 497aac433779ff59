#include "world/FutureRegenArray.h"
#include "world/InternationalFriendlyArray.h"
#include "world/NationLangArray.h"
#include "world/NationLanguageArray.h"
#include "world/NationTransferPreferenceArray.h"
#include "world/NationWorldclassPlayerArray.h"
#include "world/QualificationHistoryArray.h"

// The pools of a nation's lists.
VEX_IMPLEMENT_POOLED(NationLangArray, 240)
VEX_IMPLEMENT_POOLED(NationLanguageArray, 1024)
VEX_IMPLEMENT_POOLED(NationWorldclassPlayerArray, 1024)
VEX_IMPLEMENT_POOLED(FutureRegenArray, 1024)
VEX_IMPLEMENT_POOLED(NationTransferPreferenceArray, 1024)
VEX_IMPLEMENT_POOLED(QualificationHistoryArray, 1024)
VEX_IMPLEMENT_POOLED(InternationalFriendlyArray, 1024)
