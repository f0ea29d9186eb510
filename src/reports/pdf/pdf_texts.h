// The PDF writer's user-visible texts.
#pragma once

namespace vornak::pdf_texts {

// cairo refused the document ("%s": cairo's reason, as cairo words it).
inline constexpr const char* kPdfFailed = "不能生成PDF文件: %s";
inline constexpr const char* kPdfCreator = "Vornak";

}  // namespace vornak::pdf_texts
