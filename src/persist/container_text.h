// Moved to persist/containers/container_text.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/container_text.h"
