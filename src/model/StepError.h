#pragma once
// Stand-in for the program's step table until the reshaped tree is merged in.
#include <string>
#include <string_view>
namespace lumivane {
enum class StepError { TextDialog001, TextDialog002, FontDialog001, FontDialog002, FontDialog003, FontDialog004,
  FontDialog005, FontDialog006, FontDialog007, FontDialog008, FontDialog009, FontDialog010 };
inline std::string stepMessage(StepError e, std::string_view detail = {}) {
  static const char* names[] = {"frmText 001","frmText 002","frmFont 001","frmFont 002","frmFont 003","frmFont 004","frmFont 005","frmFont 006","frmFont 007","frmFont 008","frmFont 009","frmFont 010"};
  std::string s = std::string("Error at ") + names[static_cast<int>(e)];
  if (!detail.empty()) { s += "\r"; s += detail; }
  return s;
}
}
