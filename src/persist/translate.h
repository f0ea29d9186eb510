// Moved to persist/text/translate.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/text/translate.h"
