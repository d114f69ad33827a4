#pragma once
// The error classes of the run-time library. The message is Windows-1251 text, as shown to the
// user.

#include <exception>

#include "platform/text.h"

class Exception : public std::exception {
 public:
  explicit Exception(AnsiString message) : message_(std::move(message)) {}
  const AnsiString& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  AnsiString message_;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A routine called with an argument it has no meaning for: a fault of the program, not of what
// the user entered. Raised where going on would be undefined behaviour.
class EArgumentException : public Exception {
 public:
  using Exception::Exception;
};

class EArgumentOutOfRangeException : public EArgumentException {
 public:
  using EArgumentException::EArgumentException;
};
