#pragma once
// The weak handle lives in engine/core; this name stays for code written against the old place.
#include "engine/core/Object.h"
