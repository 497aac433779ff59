/*
 * Declares one build function for each entry of BuildSteps.def.
 */
#ifndef VEX_TOOLS_BUILDER_BUILDSTEPS_H
#define VEX_TOOLS_BUILDER_BUILDSTEPS_H

class BuildContext;

#define VEX_BUILD_STEP(Name) bool Build##Name(BuildContext& context);
#include "tools/builder/BuildSteps.def"
#undef VEX_BUILD_STEP

#endif
