// The messages and captions of the cutting plan, in one place.  Their "%s"
// fields are filled by FormatMessage, in order.
#pragma once

namespace vornak::cutting::texts {

inline constexpr const char* kPieceTooLong = "断料长度 %s mm 超过最长定尺 %s mm，%s 根未排料";
inline constexpr const char* kBadPieceLength = "断料长度 %s mm 无效，%s 根未排料";
inline constexpr const char* kStockExhausted = "可用定尺钢筋数量不足，断料长度 %s mm 有 %s 根未排料";
inline constexpr const char* kNoStock = "未给出定尺长度";
inline constexpr const char* kBadStock = "定尺长度无效: %s";
inline constexpr const char* kBadKerf = "锯缝宽度无效: %s";
inline constexpr const char* kBadMinOffcut = "最小可用余料长度无效: %s";

}  // namespace vornak::cutting::texts
