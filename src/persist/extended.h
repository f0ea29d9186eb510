// Moved to persist/text/extended.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/extended.h"
