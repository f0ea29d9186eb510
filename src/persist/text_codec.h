// Moved to persist/text/text_codec.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/text_codec.h"
