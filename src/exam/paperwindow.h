#pragma once
// The written paper window: one class for every set, each set's design and content read from
// its paper set.
#include "exam/rules.h"
#include "forms/form.h"
#include "papers/paper.h"

namespace exam {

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

protected:
    void closeBox() override { goBack(); }
    void drawAhead() override;

private:
    static QJsonObject designOf(const papers::PaperSet &paper);
    void buildChoiceCard();
    void buildFillInCard();
    void showQuestion(int n);
    void cardRefresh(int except);
    void recolour(int n);
    bool answered(int n) const;
    void chooseOption(int q, int index);
    void stepQuestion(int index);
    void handIn();
    void goBack();
    void tickMinute();
    void tickSecond();
    void stopCountdown();
    void showHint(const QString &text);
    vb::TextArea *questionBox() const;

    const papers::PaperSet &m_paper;
    Countdown m_countdown;
    std::vector<vb::Label *> m_numbers;   // index n - 1
};

} // namespace exam
