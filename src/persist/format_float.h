// Moved to persist/text/format_float.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/format_float.h"
