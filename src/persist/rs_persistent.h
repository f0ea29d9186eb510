// Moved to persist/object/rs_persistent.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/rs_persistent.h"
