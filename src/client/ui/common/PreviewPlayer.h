// Signs a sample player in for as long as a screen's preview lasts, so that the badges, which ask the cached player
// data and not the screen, light as they would for that player. It puts back what the cache held when its scene ends.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class PreviewPlayer final : public Node {
public:
    explicit PreviewPlayer(const Shared::UserGameData& data);
    ~PreviewPlayer() override;

private:
    std::unique_ptr<Shared::UserGameData> _previous;
    bool _signedIn = false;
};

// Adds it to the preview's scene; nothing happens without a running client.
void SignInPreviewPlayer(Scene& scene, const Shared::UserGameData& data);

}  // namespace Vexel
