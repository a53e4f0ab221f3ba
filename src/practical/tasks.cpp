/*
 * Turns JSON resources into the strings the practical windows show. One object holds the texts
 * common to all sets, and one object per set holds its pages and hints; both kinds are kept after
 * the first read. taskPage combines the two and fills a page up to a fixed number of lines.
 */
#include "practical/tasks.h"

#include "content/content.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

namespace practical {

namespace {

QJsonObject texts()
{
    static const QJsonObject t = content::object(QStringLiteral(":/practical/texts.json"));
    return t;
}


// The practical content of set s: its pages' questions and notes, and its reference answers.
QJsonObject setContent(int s)
{
    static QHash<int, QJsonObject> sets;
    auto it = sets.find(s);
    if (it == sets.end()) {
        // Set 3 reads set03.json. A set with no such resource is stored as an empty object, so its
        // pages come out with headings only.
        const QString resource = QStringLiteral(":/practical/set%1.json").arg(s, 2, 10, QLatin1Char('0'));
        it = sets.insert(s, QFile::exists(resource) ? content::object(resource) : QJsonObject());
    }
    return *it;
}

} // namespace

QString text(const char *key)
{
    return texts().value(QLatin1String(key)).toString();
}

QStringList textLines(const char *key)
{
    return content::strings(texts().value(QLatin1String(key)));
}

QString candidateFolder()
{
    const QString ticket = text("ticket");
    // Ticket 1234567890 gives the prefix and 12347890; taskPage cuts the number the same way in
    // its folder note.
    return text("folderPrefix") + ticket.left(4) + ticket.right(4);
}

QString taskPage(int s, int k, bool noticeCopy)
{
    const QJsonObject page = setContent(s).value(QLatin1String("pages")).toObject().value(QString::number(k)).toObject();
    QStringList questions = content::strings(page.value(noticeCopy && page.contains(QLatin1String("notice"))
                                                   ? QLatin1String("notice")
                                                   : QLatin1String("task")));
    const QString note = text("noteHead");
    QStringList lines;
    if (k == 1) {
        const QStringList heads = textLines("page1");
        const QString ticket = text("ticket");
        lines << heads.at(0) << text("folderNoteStart") + ticket.left(4) + ticket.right(4) + text("folderNoteEnd")
              << heads.at(1);
        // Three heading lines and these seven make the ten of page 1. With any other number of
        // questions none is shown, and the padding below supplies the seven.
        if (questions.size() == 4)
            lines << QString() << questions.at(0) << note << questions.at(1) << questions.at(2) << note << questions.at(3);
    } else {
        // Page 3 has its own first line but borrows the second from page2, which therefore needs
        // two entries.
        lines << textLines(k == 2 ? "page2" : "page3").value(0) << textLines("page2").at(1);
        if (k == 2 && questions.size() == 4)
            lines << questions.at(0) << note << questions.at(1) << questions.at(2) << note << questions.at(3);
        else if (k == 3 && questions.size() == 2)
            lines << questions.at(0) << note << questions.at(1) << QString() << QString() << QString();
    }
    // Pages 2 and 3 have eight lines: two headings and six from the branches above.
    while (lines.size() < (k == 1 ? 10 : 8))
        lines << QString();
    return lines.join(QLatin1String("\r\n"));
}

QStringList referenceAnswer(int s, int k)
{
    return content::strings(setContent(s).value(QLatin1String("hints")).toObject().value(QString::number(k)));
}

} // namespace practical
