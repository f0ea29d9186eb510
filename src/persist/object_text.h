// Moved to persist/stream/object_text.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/stream/object_text.h"
