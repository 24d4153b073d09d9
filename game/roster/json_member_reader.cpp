/*
 * Reads the members of one top-level JSON object straight into bound fields, without building a
 * document tree. The parser's events drive MemberEvents: a key selects a binding, and the value
 * after it is converted and stored, or the binding is marked as a misfit. Once the parse is over,
 * Read turns the outcome into a failure text. Unbound members are ignored, and a bound member that
 * the text lacks leaves its field alone. Fields are written while parsing, so a failed read may
 * already have changed some of them.
 */
#include "game/roster/json_member_reader.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace furlong::roster {
namespace {

using nlohmann::json;

// One JSON value as the parser hands it over.
using Scalar = std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string*>;

// The parser delivers non-negative integers as unsigned and negative ones as signed, so both need
// a range test: 2147483648 is refused, -2147483648 fits. A number written with a fraction or
// exponent, such as 3.0, arrives as a double and is refused.
std::optional<int32_t> AsInt32(const Scalar& value) {
  if (const auto* number = std::get_if<uint64_t>(&value)) {
    if (*number > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(*number);
  }
  if (const auto* number = std::get_if<int64_t>(&value)) {
    if (*number < std::numeric_limits<int32_t>::min() ||
        *number > std::numeric_limits<int32_t>::max()) {
      return std::nullopt;
    }
    return static_cast<int32_t>(*number);
  }
  return std::nullopt;
}

// Whole numbers are accepted too, so a skill may be written as 20 or 20.0.
std::optional<float> AsFloat(const Scalar& value) {
  double number = 0;
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    number = static_cast<double>(*integer);
  } else if (const auto* natural = std::get_if<uint64_t>(&value)) {
    number = static_cast<double>(*natural);
  } else if (const auto* real = std::get_if<double>(&value)) {
    number = *real;
  } else {
    return std::nullopt;
  }
  // Tested before the cast, because converting a double beyond the float range is undefined. A
  // value such as 1e39 ends here; one within range is rounded to a float.
  if (std::abs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

// The numbers 0 and 1 do not count as booleans.
std::optional<bool> AsBool(const Scalar& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return std::nullopt;
}

// What each kind of field expects, for the failure text.
struct Expected {
  std::string_view operator()(int32_t*) const { return "a 32-bit integer"; }
  std::string_view operator()(float*) const { return "a 32-bit float"; }
  std::string_view operator()(bool*) const { return "true or false"; }
  std::string_view operator()(std::string*) const { return "a string"; }
  std::string_view operator()(std::vector<bool>*) const { return "an array of true and false"; }
  std::string_view operator()(std::vector<int32_t>*) const { return "an array of 32-bit integers"; }
};

// Follows the parser's events through the top object. Depth 1 is inside the top object; a member
// that is an array of a list field collects its entries at depth 2; everything deeper, and
// every member without a binding, is passed over.
class MemberEvents : public json::json_sax_t {
 public:
  explicit MemberEvents(std::vector<JsonMemberReader::Binding>& bindings) : _bindings(bindings) {}

  bool notAnObject() const { return _notAnObject; }

  // No field type accepts null, so a bound member set to null becomes a misfit.
  bool null() override { return Value(nullptr); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(number_integer_t value) override { return Value(int64_t{value}); }
  bool number_unsigned(number_unsigned_t value) override { return Value(uint64_t{value}); }
  bool number_float(number_float_t value, const string_t&) override { return Value(value); }
  bool string(string_t& value) override { return Value(&value); }
  bool binary(binary_t&) override { return Value(nullptr); }

  bool key(string_t& name) override {
    // Keys of nested objects are skipped, so an inner "price" cannot reach the field bound to the
    // outer one.
    if (_depth != 1) return true;
    _member = nullptr;
    for (auto& binding : _bindings)
      if (binding.name == name) _member = &binding;
    // When a key occurs twice, the later value decides whether the member is a misfit. If that
    // later value does not fit, the field keeps what the earlier one stored.
    if (_member) _member->misfit = false;
    return true;
  }

  bool start_object(std::size_t) override {
    if (_depth == 0 && !_notAnObject) {
      _depth = 1;
      return true;
    }
    return Open();
  }
  bool end_object() override { return Close(); }

  bool start_array(std::size_t) override {
    // A top-level array is noted here but still parsed to its end, so a syntax error inside it is
    // reported first.
    if (_depth == 0) _notAnObject = true;
    if (_depth == 1 && _member && IsList(*_member)) {
      _depth = 2;
      _collecting = true;
      // Leftovers must go: a list that turned out a misfit was never moved out of these buffers.
      _flags.clear();
      _ints.clear();
      return true;
    }
    return Open();
  }
  bool end_array() override {
    if (_depth == 2 && _collecting) {
      _collecting = false;
      // The field is replaced only by a complete, fitting list. One bad entry leaves its old
      // content in place.
      if (!_member->misfit) StoreList(*_member);
      _member = nullptr;
    }
    return Close();
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // Returning false makes the parse fail. The other handlers return true, so a wrong type never
    // stops the parse.
    return false;
  }

 private:
  static bool IsList(const JsonMemberReader::Binding& binding) {
    return std::holds_alternative<std::vector<bool>*>(binding.field) ||
           std::holds_alternative<std::vector<int32_t>*>(binding.field);
  }

  // An object or array where a member's value or a list entry was due: a misfit, passed over.
  bool Open() {
    if (_depth == 0) _notAnObject = true;
    // At depth 2 this catches a nested array or object among a list's entries, as in [1, [2]].
    if (_member && (_depth == 1 || (_depth == 2 && _collecting))) _member->misfit = true;
    // The member is finished with once its nested value is marked. While a list is being collected
    // it is kept, since end_array still needs it.
    if (_depth == 1) _member = nullptr;
    ++_depth;
    return true;
  }
  bool Close() {
    --_depth;
    return true;
  }

  bool Value(const Scalar& value) {
    // A lone scalar such as 5 is valid JSON but not an object.
    if (_depth == 0) _notAnObject = true;
    // No member is selected after an unbound key or inside a nested value that has already been
    // passed over.
    if (!_member) return true;
    if (_depth == 1) {
      StoreScalar(*_member, value);
      _member = nullptr;
    } else if (_depth == 2 && _collecting) {
      Collect(*_member, value);
    }
    return true;
  }

  void StoreScalar(JsonMemberReader::Binding& binding, const Scalar& value) {
    // Stores the converted value, or marks the misfit and leaves the field as it was.
    auto fit = [&](auto* field, auto converted) {
      if (converted)
        *field = std::move(*converted);
      else
        binding.misfit = true;
    };
    std::visit(
        [&](auto* field) {
          using Field = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<Field, int32_t>) {
            fit(field, AsInt32(value));
          } else if constexpr (std::is_same_v<Field, float>) {
            fit(field, AsFloat(value));
          } else if constexpr (std::is_same_v<Field, bool>) {
            fit(field, AsBool(value));
          } else if constexpr (std::is_same_v<Field, std::string>) {
            auto* const* text = std::get_if<std::string*>(&value);
            // The text is moved out of the parser's own string, which saves a copy.
            fit(field, text ? std::optional<std::string>(std::move(**text)) : std::nullopt);
          } else {
            // A list field that was given a single value, such as 5 in place of [5].
            binding.misfit = true;
          }
        },
        binding.field);
  }

  // Entries after a bad one are still collected, but end_array then discards the list because of
  // the mark.
  void Collect(JsonMemberReader::Binding& binding, const Scalar& value) {
    if (std::holds_alternative<std::vector<bool>*>(binding.field)) {
      if (const auto flag = AsBool(value))
        _flags.push_back(*flag);
      else
        binding.misfit = true;
    } else if (const auto number = AsInt32(value)) {
      _ints.push_back(*number);
    } else {
      binding.misfit = true;
    }
  }

  void StoreList(JsonMemberReader::Binding& binding) {
    if (auto* const* flags = std::get_if<std::vector<bool>*>(&binding.field))
      **flags = std::move(_flags);
    else
      *std::get<std::vector<int32_t>*>(binding.field) = std::move(_ints);
  }

  // Refers to the reader's own bindings, so the misfit marks set here are what Read checks
  // afterwards.
  std::vector<JsonMemberReader::Binding>& _bindings;
  JsonMemberReader::Binding* _member = nullptr;
  // Counts the open objects and arrays, so it is 0 before the top value and again after it.
  int _depth = 0;
  bool _collecting = false;
  bool _notAnObject = false;
  std::vector<bool> _flags;
  std::vector<int32_t> _ints;
};

}  // namespace

// Gives one failure at most: syntax first, then the top-level type, then the first misfit in
// binding order. With an integer field bound as "price", {"price": 3.5} yields "member price is
// not a 32-bit integer".
std::string JsonMemberReader::Read(std::string_view text) {
  MemberEvents events(_bindings);
  // Empty text and extra text after the closing brace also fail here.
  if (!json::sax_parse(text.begin(), text.end(), &events)) return "its text is not valid JSON";
  if (events.notAnObject()) return "its text is not a JSON object";
  for (const Binding& binding : _bindings) {
    if (binding.misfit) {
      return "member " + std::string(binding.name) + " is not " +
             std::string(std::visit(Expected{}, binding.field));
    }
  }
  return {};
}

}  // namespace furlong::roster
