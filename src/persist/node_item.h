// Moved to persist/object/node_item.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/node_item.h"
