#include "core/FileFaultInjector.h"

long FileFaultInjector::s_count = 0;
long FileFaultInjector::s_failAt = 0;
