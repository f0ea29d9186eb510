// File errors with the system's reason: the message of container_text.h
// filled with the file's name and, in Chinese, why the system refused
// ("磁盘已满", "没有权限", "文件系统只读" ...), so a user can act on it.
#pragma once

#include <string>
#include <string_view>

#include "persist/containers/container_errors.h"

namespace vornak {

// The reason for the errno value error, in the user's words.
std::string SystemReason(int error);

// message ("...%s...: %s") filled with the name and SystemReason(error).
EFileError FileError(std::string_view message, std::string_view name, int error);

}  // namespace vornak
