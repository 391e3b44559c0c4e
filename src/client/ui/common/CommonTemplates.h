// Registers the templates of the popups and widgets that every scene shares.
#pragma once

namespace Vexel {

class ResourcePool;

void RegisterCommonTemplates(ResourcePool& pool);

}  // namespace Vexel
