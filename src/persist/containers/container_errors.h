// The errors of the file containers: compression, compound files and disk
// files.  Each carries a message built from the texts of container_text.h.
#pragma once

#include "persist/text/errors.h"

namespace vornak {

// Corrupt, truncated or oversized zlib data.
class ECompressionError : public Error {
 public:
  using Error::Error;
};

// A compound file that is missing, damaged, or lacks the stream asked for.
class ECompoundFileError : public Error {
 public:
  using Error::Error;
};

// A disk file that cannot be opened, read, written or replaced.
class EFileError : public Error {
 public:
  using Error::Error;
};

// A built-in resource the program does not have.
class EResourceNotFound : public Error {
 public:
  using Error::Error;
};

}  // namespace vornak
