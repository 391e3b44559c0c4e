// The project's namespaces. Each sees the ones below it, so game code writes Vec2 and not Base::Vec2.
#pragma once

namespace Base {}

namespace Engine {
using namespace Base;
}

namespace Tessel {
using namespace Base;
}

namespace Shared {
using namespace Base;
}

namespace VexelClient {
using namespace Shared;
using namespace Tessel;
}  // namespace VexelClient

namespace Vexel {
using namespace Engine;
using namespace VexelClient;
}  // namespace Vexel
