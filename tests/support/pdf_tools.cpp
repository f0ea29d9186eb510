// poppler's tools run on a PDF file.
#include "support/pdf_tools.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "support/run_program.h"

namespace vornak::test {
namespace {

ProgramRun Poppler(const std::string& tool, const std::vector<std::string>& arguments) {
  return RunProgram("/usr/bin/" + tool, arguments, {.seconds = 60});
}

}  // namespace

int PdfPageCount(const std::string& path) {
  const ProgramRun run = Poppler("pdfinfo", {path});
  if (run.exitCode != 0) return -1;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Pages:")) return std::stoi(line.substr(6));
  }
  return -1;
}

std::string PdfPageText(const std::string& path, int page, bool layout) {
  std::vector<std::string> arguments = {"-f", std::to_string(page), "-l", std::to_string(page), "-enc", "UTF-8"};
  if (layout) arguments.push_back("-layout");
  arguments.insert(arguments.end(), {path, "-"});
  return Poppler("pdftotext", arguments).out;
}

std::string PdfFonts(const std::string& path) { return Poppler("pdffonts", {path}).out; }

int GreyPicture::DarkPixels(int left, int top, int right, int bottom) const {
  int dark = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, width); ++x) dark += At(x, y) < 128;
  }
  return dark;
}

// pdftoppm -gray writes a binary PGM: "P5", width, height, 255, then the bytes.
GreyPicture PdfPageGrey(const std::string& path, int page, int dpi) {
  const ProgramRun run = Poppler("pdftoppm", {"-gray", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                                              std::to_string(page), path});
  GreyPicture picture;
  std::istringstream in(run.out);
  std::string magic;
  int maxValue = 0;
  if (!(in >> magic >> picture.width >> picture.height >> maxValue) || magic != "P5" || maxValue != 255) return {};
  in.get();
  const size_t size = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  const size_t start = static_cast<size_t>(in.tellg());
  if (run.out.size() < start + size) return {};
  picture.pixels.assign(run.out.begin() + static_cast<std::ptrdiff_t>(start),
                        run.out.begin() + static_cast<std::ptrdiff_t>(start + size));
  return picture;
}

bool PdfPagePng(const std::string& path, int page, int dpi, const std::string& png) {
  std::string stem = png;
  if (stem.ends_with(".png")) stem.resize(stem.size() - 4);
  return Poppler("pdftoppm", {"-png", "-singlefile", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                              std::to_string(page), path, stem})
             .exitCode == 0;
}

std::string WithoutSpaces(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') out += c;
  }
  return out;
}

}  // namespace vornak::test
