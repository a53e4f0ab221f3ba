#include "content/content.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace content {

QJsonObject object(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("content resource %s is missing", qPrintable(resource));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("content resource %s is malformed: %s at %d", qPrintable(resource),
               qPrintable(error.errorString()), error.offset);
    return doc.object();
}

QStringList strings(const QJsonValue &array)
{
    QStringList out;
    for (const QJsonValue &x : array.toArray())
        out << x.toString();
    return out;
}

Colour parseColour(const QString &text, bool *ok)
{
    bool good = false;
    Colour value = 0;
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = text.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        value = digits.toUInt(&good, 16);
    } else {
        value = text.toUInt(&good, 10);
    }
    if (ok)
        *ok = good;
    return good ? value : 0;
}

} // namespace content
