// Moved to persist/stream/ident_maps.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/stream/ident_maps.h"
