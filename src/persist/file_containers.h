// Moved to persist/containers/file_containers.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/file_containers.h"
