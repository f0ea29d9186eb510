// Moved to persist/containers/byte_stream.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/byte_stream.h"
