// Reward cells name a bundle of items by its id.
#pragma once

namespace Shared {
namespace ItemWrapperId {

// The id of the empty bundle, which stands for no reward.
inline constexpr char Invalid[] = "Invalid";

}  // namespace ItemWrapperId
}  // namespace Shared
