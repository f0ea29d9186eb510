// Moved to persist/object/level_item.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/level_item.h"
