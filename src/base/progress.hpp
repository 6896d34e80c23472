#pragma once
#include <atomic>
#include <stdexcept>
#include <string_view>

namespace amplora::base {

// Where a long analysis reports how far it has come, and how it learns that the user wants it
// to stop. The analysis sets a maximum, advances the value, may describe the current step,
// and checks `Cancelled()` between units of work. Implementations may be called from a worker
// thread.
class Progress {
  public:
    virtual ~Progress() = default;

    // The value that means "done"; the value goes back to 0.
    virtual void SetMaximum(int maximum) = 0;

    // Units of work done so far, 0..maximum.
    virtual void SetValue(int value) = 0;

    // A short text of what is being done ("Testing primer 3 of 40").
    virtual void SetStatus(std::string_view text) = 0;

    // True once the user has asked the analysis to stop.
    virtual bool Cancelled() const = 0;
};

// Thrown by an analysis that stopped because its progress reported a cancel; it leaves no
// report behind.
class OperationCancelled : public std::runtime_error {
  public:
    OperationCancelled() : std::runtime_error("Cancelled.") {}
};

// Throws OperationCancelled when `progress` has been cancelled: the check between units.
inline void ThrowIfCancelled(const Progress& progress) {
    if (progress.Cancelled()) throw OperationCancelled();
}

// A progress that shows nothing and is never cancelled, unless `Cancel()` is called (from any
// thread).
class NullProgress final : public Progress {
  public:
    void SetMaximum(int) override {}
    void SetValue(int) override {}
    void SetStatus(std::string_view) override {}
    bool Cancelled() const override { return cancelled_.load(); }
    void Cancel() { cancelled_.store(true); }

  private:
    std::atomic<bool> cancelled_{false};
};

}  // namespace amplora::base
