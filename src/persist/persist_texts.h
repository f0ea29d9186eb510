// Moved to persist/text/persist_texts.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/persist_texts.h"
