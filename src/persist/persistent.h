// Moved to persist/object/persistent.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/persistent.h"
