// The designers' tools see the shared layer unqualified, as the game does.
#pragma once

#include "base/Namespaces.h"

namespace SheetTooling {
using namespace Shared;
}
