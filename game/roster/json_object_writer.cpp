/*
 * Text grows by appending to one string that starts as an open brace. Each public method calls
 * BeginMember for the comma, quoted name and colon, appends its value through the matching helper,
 * and returns the writer so that calls can be chained. Names are not checked for repeats, so a
 * name added twice is written twice. Adding id 7 and then owned true gives {"id":7,"owned":true}
 * once Finish has supplied the closing brace.
 */
#include "game/roster/json_object_writer.h"

#include <charconv>
#include <cmath>

namespace furlong::roster {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscaped(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out.push_back(kHex[(c >> 4) & 0xF]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void AppendInt(std::string& out, int32_t value) {
  out += std::to_string(value);
}

// Shortest fixed-point form that reads back to the same float, with ".0" added to whole values.
void AppendFloat(std::string& out, float value) {
  // JSON has no form for these; no stored skill is ever one of them.
  if (!std::isfinite(value)) value = 0.0f;
  // Enough for the longest fixed form of any float (the smallest subnormal).
  char buffer[64];
  // Without a precision the float overload picks the shortest digits: 0.1f gives 0.1, where
  // widening to double first would give 0.10000000149011612. Fixed format rules out exponents.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  // to_chars writes no terminating null, so the length has to come from result.ptr.
  const std::string_view digits(buffer, result.ptr);
  out += digits;
  if (digits.find('.') == std::string_view::npos) out += ".0";
}

void AppendBool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

template <typename T, typename AppendOne>
void AppendArray(std::string& out, const std::vector<T>& values, AppendOne appendOne) {
  out.push_back('[');
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out.push_back(',');
    appendOne(out, values[i]);
  }
  out.push_back(']');
}

}  // namespace

void JsonObjectWriter::BeginMember(std::string_view name) {
  // A size of 1 means only the opening brace is there, so the first member gets no comma.
  if (_text.size() > 1) _text.push_back(',');
  AppendEscaped(_text, name);
  _text.push_back(':');
}

JsonObjectWriter& JsonObjectWriter::Int(std::string_view name, int32_t value) {
  BeginMember(name);
  AppendInt(_text, value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Float(std::string_view name, float value) {
  BeginMember(name);
  AppendFloat(_text, value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Bool(std::string_view name, bool value) {
  BeginMember(name);
  AppendBool(_text, value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Text(std::string_view name, std::string_view value) {
  BeginMember(name);
  AppendEscaped(_text, value);
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Flags(std::string_view name, const std::vector<bool>& values) {
  BeginMember(name);
  AppendArray(_text, values, [](std::string& out, bool value) { AppendBool(out, value); });
  return *this;
}

JsonObjectWriter& JsonObjectWriter::Ints(std::string_view name,
                                         const std::vector<int32_t>& values) {
  BeginMember(name);
  AppendArray(_text, values, AppendInt);
  return *this;
}

}  // namespace furlong::roster
