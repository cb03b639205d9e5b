// Korvani Sudoku. Licensed under the MIT licence.
#include "cli/pdf_module.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace korvani::cli {
namespace {

constexpr char kModuleName[] = "korvani-cli-pdf.so";

// The places the module may be, most specific first.
std::vector<std::filesystem::path> ModuleCandidates() {
  std::vector<std::filesystem::path> places;
  if (const char* named = std::getenv("KORVANI_CLI_PDF_MODULE"); named != nullptr && *named) {
    places.emplace_back(named);
  }
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path folder = program.parent_path();
    places.push_back(folder / kModuleName);
    places.push_back(folder / KORVANI_PDF_MODULE_FROM_PROGRAM / kModuleName);
  }
  return places;
}

}  // namespace

PdfJobPrinter LoadPdfJobPrinter(std::string* why) {
  std::string reasons;
  for (const std::filesystem::path& place : ModuleCandidates()) {
    std::error_code error;
    if (!std::filesystem::exists(place, error)) continue;
    // Never closed: Qt leaves handlers behind that run at exit.
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* message = dlerror();
      reasons += (reasons.empty() ? "" : "; ") + std::string(message ? message : place.string());
      continue;
    }
    if (void* entry = dlsym(module, kPdfJobPrinterSymbol); entry != nullptr) {
      return reinterpret_cast<PdfJobPrinter>(entry);
    }
    reasons += (reasons.empty() ? "" : "; ") + place.string() + " has no PDF printer";
  }
  *why = reasons.empty() ? std::string("its PDF module ") + kModuleName + " is not installed"
                         : reasons;
  return nullptr;
}

}  // namespace korvani::cli
