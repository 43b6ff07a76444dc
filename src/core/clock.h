#pragma once
// The one clock of the program. Every "now" comes from here so that tests can freeze it
// and so that the program can follow the time server without touching the system clock.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace drav::Clock {

QDateTime now();
QDate today();
QTime time();

// "yyyy-MM-dd" and "hh:mm:ss" of now, as dates and times travel in the database.
QString todayText();
QString timeText();

// Tests: freeze the clock at a moment (an invalid QDateTime unfreezes it).
void freeze(const QDateTime &at);
void unfreeze();
bool isFrozen();

// Offset in milliseconds added to the system clock (clock synchronisation).
void setOffsetMs(qint64 ms);
qint64 offsetMs();

}  // namespace drav::Clock
