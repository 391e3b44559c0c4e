// The service-wide settings, the subscriptions and the guilds, which the rules of stamina, harvest and guilds read
// together.
#pragma once

#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"
