#pragma once

// The failures that end an event handler: the error barrier (barrier.h)
// catches them, shows Error and IoError in the error box and ends the
// handler; SilentAbort ends it without a word.

#include <QString>

#include <stdexcept>
#include <string>

namespace tk {

// Ends the running event handler without any message: the program goes on
// with its next event.
struct SilentAbort {};

// An error after a file was opened (short read, failed write, ...).
class IoError : public std::runtime_error {
public:
    explicit IoError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Any other failure that ends a handler with the error box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace tk
