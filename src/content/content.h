#pragma once
// The program's fixed data: the JSON files compiled in as Qt resources (texts, question banks,
// paper sets, window designs) and the designer's colour values they hold. Below the content
// models and the window layer alike; it knows nothing of windows.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace content {

// Reads a JSON resource compiled into the program; a missing or malformed resource stops the
// program with a message naming it.
QJsonObject object(const QString &resource);
// The texts of a content array, in order.
QStringList strings(const QJsonValue &array);

// A designer colour, blue in the high byte (0x00BBGGRR); values with the top bit set name a
// colour of the desktop scheme.
using Colour = std::uint32_t;
// Parses "&H00C0FFFF" (the designer's notation) or a plain decimal number.
Colour parseColour(const QString &text, bool *ok = nullptr);

} // namespace content
