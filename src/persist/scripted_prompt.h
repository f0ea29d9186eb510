// Moved to persist/object/scripted_prompt.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/scripted_prompt.h"
