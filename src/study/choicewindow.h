#pragma once
// The multiple-choice exercise window: one for the Visual Basic chapters, one for the
// public-basics chapters.
#include "forms/form.h"
#include "study/exercises.h"

namespace study {

class ChoiceWindow : public vb::Form {
    Q_OBJECT
public:
    explicit ChoiceWindow(const QString &group);
    void load() override;
    // What the chapter window writes before showing it.
    void open(const QString &chapter, const QString &section);
    // Entry from another exercise window: shows the window `form` on the section with its one set named `set`.
    static void enterFromExercise(const QString &form, const QString &chapter, const QString &section,
                                  const QString &set);
protected:
    void closeBox() override { goBack(); }
private:
    void enterSection(const QString &chapter, const QString &section, const QString &set);
    void showSectionStart(const QString &chapter, const QString &section);
    void showOptionPlaceholders();
    bool isVb() const { return m_group == QLatin1String("vb"); }
    const std::vector<Exercise> *section() const;
    void setQuestion(const QString &text);
    void setQuestionLook(vb::Align a, double points);
    void turnQuestion(bool forward);
    void judgeAnswer();
    void showCommentary();
    void goBack();
    void notice(const char *key);
    const QString m_group;
};

} // namespace study
