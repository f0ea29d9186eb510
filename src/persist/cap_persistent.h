// Moved to persist/object/cap_persistent.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/cap_persistent.h"
