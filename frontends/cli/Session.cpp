#include "frontends/cli/Session.h"
