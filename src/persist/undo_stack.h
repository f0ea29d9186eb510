// Moved to persist/object/undo_stack.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/undo_stack.h"
