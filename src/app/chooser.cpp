#include "app/chooser.h"

#include "content/content.h"
#include "papers/paper.h"

#include <QJsonArray>

namespace app {

QString chooserExplanation()
{
    QStringList paragraphs;
    for (const QJsonValue &v : content::object(QStringLiteral(":/app/chooser.json")).value(QLatin1String("explanation")).toArray())
        paragraphs << v.toString();
    if (paragraphs.size() != 5)
        qFatal("the paper chooser's explanation is malformed");
    return paragraphs.join(QLatin1Char('\n'));
}

const QStringList &paperSetNames()
{
    static const QStringList names = [] {
        QStringList n;
        for (int s = 1; s <= papers::setCount(); ++s)
            n << papers::setName(s);
        return n;
    }();
    return names;
}

} // namespace app
