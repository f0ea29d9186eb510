// The project file lifecycle's user-visible texts: the questions, errors and
// captions of opening, saving, closing and the password, the save dialog's
// settings and the file names around a project, in one place.  "%s" marks
// where FormatText puts its argument.
#pragma once

#include <string_view>

namespace vornak::project_file_texts {

// ---- File names: the project, its backup, its auto-backup and the other
// files a project window can be opened on (stored on disk: never change).
inline constexpr std::string_view kProjectExtension = ".GJW";
inline constexpr std::string_view kBackupExtension = ".~JW";
inline constexpr std::string_view kAutoBackupExtension = ".$$$";
inline constexpr std::string_view kTextExtension = ".txt";
inline constexpr std::string_view kSysExtension = ".sys";
inline constexpr std::string_view kBinExtension = ".bin";
inline constexpr std::string_view kCuttingListExtension = ".GXW";
inline constexpr std::string_view kCuttingListBackupExtension = ".~XW";
// A new project's name: this and a number.
inline constexpr std::string_view kNewFileName = "新文件";

// ---- Opening.
inline constexpr std::string_view kWrongFileType = "文件类型不对！";
inline constexpr std::string_view kNewerVersionQuestion =
    "要打开文件的版本比本程序使用的版本高，若强制打开可能会丢失一些数据，建议使用高版本的软件!!!   是否继续?";
inline constexpr std::string_view kOlderMinorQuestion =
    "要打开文件的是%s版的文件，软件保证数据的兼容性，但可能需要修改一些设置，计算结果可能也会和以前稍有出入，"
    "打开后再保存将转化为新版本的文件，是否继续?";
inline constexpr std::string_view kOlderMajorQuestion =
    "要打开文件的是%s版的文件，可能存在数据不兼容的问题，打开后再保存将转化为新版本的文件，是否继续?";
inline constexpr std::string_view kPasswordCaption = "安全系统";
inline constexpr std::string_view kPasswordPrompt = "请输入口令:";
inline constexpr std::string_view kWrongPassword = "口令不对！";
inline constexpr std::string_view kRecoverQuestion =
    "您上次使用软件时遗留下了一个同名临时文件,可能是非正常退出造成的. 若需要立即抢救,请按OK; "
    "若不需要,请按Cancel,临时文件将在下一次自动备份时被覆盖,在文件关闭时被删除.";
// A load that failed: the file and the reader's message.  Nothing is opened.
inline constexpr std::string_view kLoadFailed = "读入文件%s失败: %s";
// A project file cut short or damaged: the file and the reader's message,
// then, when there is one, its backup.
inline constexpr std::string_view kFileDamaged = "文件%s已损坏: %s";
inline constexpr std::string_view kBackupRemains = "。它的备份文件%s还在，可以打开它";

// ---- Status line.
inline constexpr std::string_view kStatusReading = "正读入...";
inline constexpr std::string_view kStatusSaving = "正保存...";
inline constexpr std::string_view kStatusDone = "完成";

// ---- Saving.
inline constexpr std::string_view kSaveDialogTitle = "保存文件";
inline constexpr std::string_view kSaveDialogDefaultExtension = "GJW";
inline constexpr std::string_view kSaveDialogFilter = "工程文件(*.GJW)|*.GJW|所有文件(*.*)|*.*";
inline constexpr std::string_view kOverwriteQuestion = "文件名%s已存在,确实要覆盖?";
// Saving onto a file that another open project window is showing.
inline constexpr std::string_view kOpenInAnotherWindow = "文件%s已在另一个窗口中打开,不能覆盖!";

// ---- Closing.
inline constexpr std::string_view kSaveNewQuestion = "将修改部分保存吗?";
inline constexpr std::string_view kSaveChangesQuestion =
    "将修改部分保存在文件 %s 中吗?\r\n特别提醒：如果是在程序出错的情况下出现本窗口，最好按Cancel，"
    "然后在文件菜单中选择\"另存为\"！";

// ---- The password dialog.
inline constexpr std::string_view kChangePasswordCaption = "设置口令";
inline constexpr std::string_view kOldPasswordLabel = "原口令";
inline constexpr std::string_view kNewPasswordLabel = "新口令";
inline constexpr std::string_view kRepeatPasswordLabel = "重复新口令";
inline constexpr std::string_view kPasswordNotChanged = "口令不对,修改不成功！";
inline constexpr std::string_view kRemovePasswordQuestion = "是否取消口令?";
inline constexpr std::string_view kPasswordChanged = "口令已修改!";
inline constexpr std::string_view kDoneTitle = "完成";

// ---- Settings in "sysdata.ini": section "系统参数" and the recent files.
inline constexpr std::string_view kKeyAutoBackupInterval = "自动备份间隔";
inline constexpr std::string_view kKeyKeepBackup = "保留备份文件";
inline constexpr std::string_view kSectionRecentFiles = "最近的文件";
// The recent-file keys: this and 1 to 5, 1 the most recent.
inline constexpr std::string_view kKeyRecentFile = "文件";

}  // namespace vornak::project_file_texts
