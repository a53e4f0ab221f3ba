#pragma once
// The paper chooser's content: the explanation of the exam and the names of the paper sets.
#include <QString>
#include <QStringList>

namespace app {

// The explanation of the exam: five paragraphs joined by a lone line feed.
QString chooserExplanation();

// The paper sets' names ("第一套", ...), in order.
const QStringList &paperSetNames();

} // namespace app
