#pragma once
// Chapter study: the chapter window with its chapters, sections and overviews, and the exercise windows.
#include "forms/form.h"

#include <array>
#include <vector>

namespace study {

void defineForms();

struct Chapter {
    QString caption;
    QStringList sections;
    QStringList overviews;   // one per section
};
// The 18 chapters in the order of the chapter window's options.
const std::vector<Chapter> &chapters();

class ChapterWindow : public vb::Form {
    Q_OBJECT
public:
    ChapterWindow();
    void load() override;
    // The index of the chosen chapter (the first option that is on), or -1.
    int chosenChapter() const;
protected:
    void closeBox() override { command3Click(); }
    void drawAhead() override;
private:
    void chapterHandling();
    void sectionHandling();
    void command1Click();
    void command3Click();
};

// One multiple-choice question of chapter study.
struct Exercise {
    QStringList lines;
    std::array<QStringList, 4> options;
    int key = 0;                 // 0..3
    QString commentary;          // empty: none
};
// The questions of a section of a group ("vb" or "basics"), or nullptr.
const std::vector<Exercise> *exercises(const QString &group, const QString &chapter, const QString &section);

// The multiple-choice exercise window: Form6 for the Visual Basic chapters, Form47 for the
// public-basics chapters.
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
    void closeBox() override { command5Click(); }
private:
    void enterSection(const QString &chapter, const QString &section, const QString &set);
    bool isVb() const { return m_group == QLatin1String("vb"); }
    const std::vector<Exercise> *section() const;
    void setQuestion(const QString &text);
    void setQuestionLook(vb::Align a, double points);
    void cmdClick(int index);
    void optbuttonClick();
    void command1Click();
    void combo3Click();
    void command5Click();
    void notice(const char *key);
    const QString m_group;
};

struct FillIn {
    QString text;
    QString answer;
};
// The fill-in exercises of a section, or nullptr.
const std::vector<FillIn> *fillIns(const QString &chapter, const QString &section);

// The fill-in exercise window Form5.
class FillInWindow : public vb::Form {
    Q_OBJECT
public:
    FillInWindow();
    void load() override;
    // Enters the window from another exercise window, for a chapter and section.
    static void enter(const QString &chapter, const QString &section);
protected:
    void closeBox() override { command3Click(); }
private:
    const std::vector<FillIn> *section() const;
    void command1Click(int index);
    void command2Click();
    void combo3Click();
    void command3Click();
};

// The operation exercise window Form7.
class OperationWindow : public vb::Form {
    Q_OBJECT
public:
    OperationWindow();
    void load() override;
    // Enters the window from another exercise window, for a chapter and section.
    static void enter(const QString &chapter, const QString &section);
protected:
    void closeBox() override { command8Click(); }
private:
    int currentSet() const;   // index into the operation sets, or -1
    void list1Click();
    void command1Click(int k);
    void combo3Click();
    void command8Click();
};

// The application exercise window Form8.
class ApplicationWindow : public vb::Form {
    Q_OBJECT
public:
    ApplicationWindow();
    void load() override;
    // Enters the window from another exercise window, for a chapter and section.
    static void enter(const QString &chapter, const QString &section);
protected:
    void closeBox() override { command5Click(); }
private:
    int currentSet() const;   // index into the application sets, or -1
    void list1Click();
    void command1Click();
    void command3Click();
    void combo3Click();
    void command5Click();
};

} // namespace study
