// Moved to persist/text/extended_text.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/extended_text.h"
