// Moved to persist/text/number_texts.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/number_texts.h"
