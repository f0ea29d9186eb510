// Moved to persist/stream/value_stream.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/stream/value_stream.h"
