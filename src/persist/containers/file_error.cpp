// The system's reasons for failed file operations, in Chinese.
#include "persist/containers/file_error.h"

#include <cerrno>
#include <cstring>

namespace vornak {

std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC: return "磁盘已满";
    case EDQUOT: return "超出磁盘配额";
    case EACCES:
    case EPERM: return "没有权限";
    case EROFS: return "文件系统只读";
    case ENOENT: return "文件或文件夹不存在";
    case ENOTDIR: return "路径中有一项不是文件夹";
    case EISDIR: return "是文件夹";
    case EFBIG: return "超过了文件大小的限制";
    case ENAMETOOLONG: return "文件名太长";
    case EMFILE:
    case ENFILE: return "打开的文件太多";
    case EIO: return "输入输出错误";
    case ENXIO: return "没有程序在读这个管道，或设备不存在";
    case EBUSY: return "文件正被使用";
    case ETXTBSY: return "文件正被执行";
    case EXDEV: return "不能跨文件系统改名";
    default: return std::strerror(error);
  }
}

EFileError FileError(std::string_view message, std::string_view name, int error) {
  // Filled in order, so that a "%s" in the name stays as it is.
  std::string text(message);
  size_t at = text.find("%s");
  if (at != std::string::npos) {
    text.replace(at, 2, name);
    at = text.find("%s", at + name.size());
  }
  if (at != std::string::npos) text.replace(at, 2, SystemReason(error));
  return EFileError(text);
}

}  // namespace vornak
