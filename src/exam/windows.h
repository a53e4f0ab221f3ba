#pragma once
// The written paper window (one class for all ten sets) and the results window.
#include "exam/rules.h"
#include "forms/form.h"
#include "papers/paper.h"

namespace exam {

// Makes the paper windows of the sets the program holds, and the results window, known to the
// registry.
void defineForms();

class PaperWindow : public vb::Form {
    Q_OBJECT
public:
    explicit PaperWindow(int set);
    void load() override;

    const papers::PaperSet &paper() const { return m_paper; }
    // The number label of question n (1..LastQuestion) on the answer card.
    vb::Label *numberLabel(int n) const;
    // The option label i (1..4) of the row of question q.
    vb::Label *optionLabel(int q, int i) const;
    // The box of blank b (1..15).
    vb::TextBox *blankBox(int b) const;

    // Timer handlers, callable tick by tick.
    void timer1Tick();
    void timer2Tick();

protected:
    void closeBox() override { command3Click(); }
    void drawAhead() override;

private:
    static QJsonObject designOf(const papers::PaperSet &paper);
    void buildChoiceCard();
    void buildFillInCard();
    void showQuestion(int n);
    void cardRefresh(int except);
    void recolour(int n);
    bool answered(int n) const;
    void optionClick(int q, int index);
    void command1Click(int index);
    void command2Click();
    void command3Click();
    void showHint(const QString &text);
    vb::TextArea *questionBox() const { return textArea(QStringLiteral("Text18")); }

    const papers::PaperSet &m_paper;
    Countdown m_countdown;
    std::vector<vb::Label *> m_numbers;   // index n - 1
};

class ResultsWindow : public vb::Form {
    Q_OBJECT
public:
    ResultsWindow();
    // The verdict label of item i: 1..35 the multiple-choice questions, 36..50 blanks [1]..[15].
    static QString verdictLabel(int i);
protected:
    void closeBox() override { command1Click(); }
private:
    void showAnswer(int i);
    void command1Click();
};

} // namespace exam
