// Moved to persist/stream/text_parser.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/stream/text_parser.h"
