// Moved to persist/object/string_list.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/string_list.h"
