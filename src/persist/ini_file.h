// Moved to persist/containers/ini_file.h; this forwarding header goes once every branch includes the new path.
#pragma once
#include "persist/containers/ini_file.h"
