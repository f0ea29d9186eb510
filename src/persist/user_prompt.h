// Moved to persist/object/user_prompt.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/user_prompt.h"
