// Moved to persist/text/rounding.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/rounding.h"
