#include "forms/timer.h"

namespace vb {

Timer::Timer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
}

void Timer::setInterval(int ms)
{
    m_timer.setInterval(ms);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on && !m_retired;
    if (m_enabled && s_realTime && m_timer.interval() > 0)
        m_timer.start();
    else
        m_timer.stop();
}

void Timer::retire()
{
    m_retired = true;
    setEnabled(false);
}

void Timer::tick()
{
    if (m_enabled && m_handler)
        m_handler();
}

} // namespace vb
