#pragma once
// The designer's timer control.
#include <QObject>
#include <QTimer>
#include <functional>

namespace vb {

// A timer whose handler tests can run tick by tick.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr);
    void setInterval(int ms);
    int interval() const { return m_timer.interval(); }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Runs the handler once, as the timer would; a switched-off timer does nothing.
    void tick();
    // Stops the timer for good: its window has been unloaded.
    void retire();
    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }
    // With real time off (tests), enabled timers never fire on their own.
    static void setRealTime(bool on) { s_realTime = on; }
private:
    QTimer m_timer;
    std::function<void()> m_handler;
    bool m_enabled = false;
    bool m_retired = false;
    static inline bool s_realTime = true;
};

} // namespace vb
