#pragma once
// The code page lives with the wire format in core, where the name rules read it too.
#include "wire/cp1252.h"
