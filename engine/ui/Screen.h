#pragma once
// The screen size lives in engine/platform; this name stays for code written against the old
// place. Never include it from render or below.
#include "engine/platform/Screen.h"
