// The lifecycle tests' files: a temporary folder, projects told apart by
// their caption, and reading back what a file on disk holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "project/file_layer.h"
#include "project/gj_project.h"

namespace vornak::test {

// A project with the shipped system data and two records, its caption,
// data version and password as given.
std::unique_ptr<TGjProjectFile> MakeProject(const std::string& caption, const std::string& docVersion = "7.2",
                                            const std::string& password = "");
// Writes it in the format the name calls for, without a backup.
void WriteProject(const std::filesystem::path& path, const TGjProjectFile& file);
// The caption of the project a file holds ("" when it holds none).
std::string CaptionIn(const std::filesystem::path& path);
// The password of the "Info" header of a compound project file.
std::string PasswordIn(const std::filesystem::path& path);
std::string FileBytes(const std::filesystem::path& path);
// The names of the files in a folder.
std::set<std::string> FilesIn(const std::filesystem::path& folder);

// The disk, every operation passed on: the base of layers that make one of
// them fail.
class DiskForwarder : public FileLayer {
 public:
  bool IsFile(const std::filesystem::path& path) override { return DiskFiles().IsFile(path); }
  std::string ReadFile(const std::filesystem::path& path) override { return DiskFiles().ReadFile(path); }
  std::filesystem::path WriteBeside(const std::filesystem::path& path, std::string_view bytes,
                                    const std::filesystem::path& permissionsOf) override {
    return DiskFiles().WriteBeside(path, bytes, permissionsOf);
  }
  bool WriteInto(const std::filesystem::path& path, std::string_view bytes) override {
    return DiskFiles().WriteInto(path, bytes);
  }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    DiskFiles().Rename(from, to);
  }
  void Remove(const std::filesystem::path& path) override { DiskFiles().Remove(path); }
  void CreateFolder(const std::filesystem::path& path) override { DiskFiles().CreateFolder(path); }
};

// A fresh temporary folder per test.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }

  std::filesystem::path dir_;
};

}  // namespace vornak::test
