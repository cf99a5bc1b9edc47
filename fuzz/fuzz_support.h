// What the fuzz targets share: an input read front to back, a reseedable random source, the
// widget application on the offscreen platform, and a stop with a message when a check fails.
#pragma once

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "drills/random_source.h"

namespace numbario::fuzz {

// The input, consumed from the front; past its end every read gives zeros.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return pos_ >= size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
  std::uint32_t u32() { return u16() | (static_cast<std::uint32_t>(u16()) << 16); }
  // Up to `max` bytes, as many as the next byte asks for.
  std::string bytes(std::size_t max) {
    const std::size_t n = byte() % (max + 1);
    std::string out;
    for (std::size_t i = 0; i < n && !empty(); ++i) out.push_back(static_cast<char>(byte()));
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Uniform draws from a generator the input seeds, so that every run of an input is the same.
class SeededRandom final : public RandomSource {
 public:
  void reseed(std::uint32_t seed) { engine_.seed(seed); }
  std::int32_t Random(std::int32_t n) override {
    if (n <= 0) return 0;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

// The dialogs are real widgets: one application for the whole fuzzing run, without a screen, and
// quiet: text in scripts no installed face covers makes Qt talk about its fallback fonts.
inline void StartWidgets() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace numbario::fuzz
