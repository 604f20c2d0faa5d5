#include "engine/core/time.h"
