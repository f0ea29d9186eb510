// The exceptions of the persistence core.  Each carries the system's own
// message (UTF-8), which the boundary that catches it shows or prints.
#pragma once

#include <stdexcept>
#include <string>

namespace vornak {

// Base of every error that Vornak reports to the user in its own words.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stream ended early or a length points past its end: "Stream read error".
class EReadError : public Error {
 public:
  using Error::Error;
};

// Objects or lists nested deeper than kMaxNestingDepth (value_stream.h):
// "Stream nesting too deep".  Writing such a document fails with it too.
class ENestingTooDeep : public EReadError {
 public:
  using EReadError::EReadError;
};

// The bytes are not an object stream: "Invalid stream format" and the like.
class EFilerError : public Error {
 public:
  using Error::Error;
};

// A class name that the registry does not know: "Class %s not found".
class EClassNotFound : public Error {
 public:
  using Error::Error;
};

// A list index outside the list: "List index out of bounds (%d)".
class EListError : public Error {
 public:
  using Error::Error;
};

}  // namespace vornak
