// Moved to persist/containers/compound_file.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/compound_file.h"
