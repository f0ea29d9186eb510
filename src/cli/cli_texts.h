// Every message of vornak-cli's own, in one place.  "%s" and "%zu" are
// filled by FormatMessage; the messages of the layers below pass unchanged.
#pragma once

namespace vornak::cli::texts {

inline constexpr const char* kStreamOptionError = "选项--stream要跟数据流的名称";
inline constexpr const char* kFileIsEmpty = "文件%s是空的";
inline constexpr const char* kDamagedInfo = "%s的\"Info\"数据流已损坏: %s";
inline constexpr const char* kOutOfMemory = "内存不足，请关闭其他程序后再试";
// report: its options, a node path that names no node, a node without
// records, an alarm line of the calculation it ran.
inline constexpr const char* kUnknownTable = "没有表格%s（可用: 配筋表 重量表 统计表1 统计表2 接头表 套定额表，"
                                             "或 bars weights summary1 summary2 joints quota）";
// The formats of report; summary takes all but bvbs.
inline constexpr const char* kUnknownFormat = "没有格式%s（可用: text、csv、xlsx、pdf或bvbs）";
inline constexpr const char* kUnknownSummaryFormat = "没有格式%s（可用: text、csv、xlsx或pdf）";
inline constexpr const char* kUnknownCutplanFormat = "没有格式%s（可用: text、csv或xlsx）";
// BVBS records are the cutting list's bars only.
inline constexpr const char* kBvbsTableOnly = "bvbs格式只能输出配筋表（--table bars），不能输出%s";
inline constexpr const char* kXlsxNeedsOut = "xlsx格式要用--out FILE指定输出文件";
inline constexpr const char* kPdfNeedsOut = "pdf格式要用--out FILE指定输出文件";
inline constexpr const char* kNodeNotFound = "工程树中没有节点%s，请用vornak-cli tree查看节点";
inline constexpr const char* kNoRecords = "节点%s下没有构件数据";
inline constexpr const char* kAlarm = "报警: %s";
inline constexpr const char* kCalculatedPending = "已计算%s个没有结果的构件";
// The node of the empty path in messages.
inline constexpr const char* kWholeProject = "/";
// An error the tolerant reader dropped (the property or item was skipped).
inline constexpr const char* kWarning = "警告: %s";

// vornak-cli calc (and kNodeNotFound above).
inline constexpr const char* kCalcCancelled = "计算已取消";
// calc --explain: a selector that names no row, or more than one.
inline constexpr const char* kNoSuchRow = "配筋表中没有第%s行（共%d行）";
inline constexpr const char* kBadRowSelector = "行选择%s不对: 要用行号，或\"构件路径:图号\"、\"构件路径:图号:备注\"";
inline constexpr const char* kRowNotFound = "没有%s这一行";
inline constexpr const char* kAmbiguousRow = "%s选中了不止一行（第%s行）: 请加上备注，或用行号";
inline constexpr const char* kExplainNeedsProject = "--explain只用于工程，不用于料单文件(.GXW)";
inline constexpr const char* kRowNotTraced =
    "第%d行不是这次计算的某一根钢筋（如图形板筋按平均长度合并的行），无法说明其长度";
// Saving a project the reader had to skip data of (--out): refused unless
// --force; a backup that holds such data is never replaced.
inline constexpr const char* kLossySave =
    "读%s时跳过了一些数据（见上面的警告）: 保存会丢失这些数据。"
    "一定要保存，请加--force";
inline constexpr const char* kBackupKept = "警告: %s中有本程序跳过的数据: 保留它，不做新的备份";
inline constexpr const char* kBackupInTheWay = "没有保存: 保存%s就没有了备份，而它的备份%s中有本程序跳过的数据";

// vornak-cli table.
inline constexpr const char* kUnknownTableAction = "没有表格操作%s（可用: export或import）";
inline constexpr const char* kUnknownSeparator =
    "没有分隔符%s（可用: comma、semicolon、blank、tab、quoted或special）";
inline constexpr const char* kTableNotImported = "没有导入，工程没有保存: %s";

// vornak-cli project (a password, a project the user chose not to open).
inline constexpr const char* kPasswordNeeded = "工程%s有密码: 请在终端输入，或设置环境变量VORNAK_PASSWORD";
inline constexpr const char* kOpenRefused = "工程%s没有打开";

// vornak-cli script: its parameters and limits.
inline constexpr const char* kBadParameter = "参数%s有误: 应写成NAME=VALUE";
inline constexpr const char* kBadLimit = "%s的值有误: %s";

// The command line: an argument CLI11 did not take, and where to read more.
inline constexpr const char* kUnexpectedArgument = "不认识的参数: %s";
inline constexpr const char* kUnknownCommand = "没有命令%s";
inline constexpr const char* kBadCommandLine = "命令行有误: %s";
inline constexpr const char* kArgumentMissing = "缺少参数%s";
inline constexpr const char* kCommandMissing = "缺少命令";
inline constexpr const char* kOptionValueCount = "选项%s缺少值，或值的个数不对";
inline constexpr const char* kScriptNeedsKey = "--script要跟模板的编号KEY";
inline constexpr const char* kTooManyFiles = "文件太多";
inline constexpr const char* kAreasOrBars = "要用--areas或--bars";
inline constexpr const char* kFileRequired = "缺少文件FILE";
inline constexpr const char* kMoreHelp = "运行'vornak-cli %s --help'查看说明。\n";

// vornak-cli summary.
inline constexpr const char* kTargetIsSource = "目标文件%s是要汇总的工程之一，请另选一个文件";
inline constexpr const char* kSummaryNotSaved = "没有汇总，%s没有保存";
inline constexpr const char* kNothingSummed = "没有汇总";
inline constexpr const char* kSummaryFormatNeedsTable = "--format和--out要与--table一起用: 请用--table指明要输出的报表";

}  // namespace vornak::cli::texts
