#include "calc/batch_line.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr const char* kWrongShape = "not an array of 13 strings";

// Takes the parser's events for exactly [ "…", … 13 times … ] and stops the
// parse at the first other event, so that no other value, and no nesting
// however deep, is ever built.
class ThirteenStrings : public nlohmann::json_sax<Json> {
 public:
  InputTexts texts;
  std::string problem;

  bool null() override { return Wrong("null"); }
  bool boolean(bool) override { return Wrong("true or false"); }
  bool number_integer(number_integer_t) override { return Wrong("a number"); }
  bool number_unsigned(number_unsigned_t) override { return Wrong("a number"); }
  bool number_float(number_float_t, const string_t&) override { return Wrong("a number"); }
  bool binary(binary_t&) override { return Wrong("binary data"); }
  bool start_object(std::size_t) override { return Wrong("an object"); }
  bool key(string_t&) override { return Wrong("an object"); }
  bool end_object() override { return Wrong("an object"); }

  bool start_array(std::size_t) override {
    if (insideArray_) {
      return Wrong("an array");
    }
    insideArray_ = true;
    return true;
  }

  bool string(string_t& text) override {
    if (!insideArray_) {
      return Wrong("a string");
    }
    if (count_ == kInputCount) {
      return WrongCount("more than 13 elements");
    }
    texts[static_cast<size_t>(count_++)] = std::move(text);
    return true;
  }

  bool end_array() override {
    if (count_ != kInputCount) {
      return WrongCount(count_ == 1 ? "1 element" : std::to_string(count_) + " elements");
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // "[json.exception.parse_error.101] parse error at line 1, column 4: …":
    // the column and the message say where and what; the tag and the line
    // (always 1 here) say nothing.
    std::string message = error.what();
    const std::string_view tagEnd = "] ";
    if (const size_t at = message.find(tagEnd); at != std::string::npos) {
      message.erase(0, at + tagEnd.size());
    }
    const std::string_view firstLine = "line 1, ";
    if (const size_t at = message.find(firstLine); at != std::string::npos) {
      message.erase(at, firstLine.size());
    }
    problem = "not JSON: " + message;
    return false;
  }

 private:
  // A value of the wrong kind, e.g. "a number", as an element or as the line.
  bool Wrong(const char* kind) {
    problem =
        std::string(kWrongShape) + (insideArray_ ? ": an element is " : ": the line is ") + kind;
    return false;
  }
  bool WrongCount(const std::string& elements) {
    problem = std::string(kWrongShape) + ": " + elements;
    return false;
  }

  bool insideArray_ = false;
  int count_ = 0;
};

}  // namespace

BatchCase ReadBatchCase(std::string_view line) {
  ThirteenStrings events;
  BatchCase result;
  if (Json::sax_parse(line, &events)) {
    result.texts = std::move(events.texts);
  } else {
    result.problem = events.problem;
  }
  return result;
}
