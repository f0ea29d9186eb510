// Moved to persist/object/undo_save_list.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/object/undo_save_list.h"
