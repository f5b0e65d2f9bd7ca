// Where time comes from: the real clock in the window, a virtual clock in tests and
// headless runs (advanced by exact steps, so runs are repeatable).
#pragma once

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the clock was created.
    virtual double Now() const = 0;
};

class RealClock : public Clock {
  public:
    RealClock();
    double Now() const override;

  private:
    double start_;
};

class VirtualClock : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0.0;
};
