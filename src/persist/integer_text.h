// Moved to persist/text/integer_text.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/integer_text.h"
